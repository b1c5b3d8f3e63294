/*
 * Registers the recipe for each generated sound with a Generator and then lets it run. The add
 * functions synthesize nothing themselves: each hands over a file name and a closure that makes
 * the samples and writes them once it is called with a path. All of them go through addSound,
 * which ties the random stream to the name.
 */
#include <fmt/core.h>

#include <cmath>
#include <numeric>

#include "commentator.h"
#include "common/generator.h"
#include "crowd.h"
#include "foley.h"
#include "race/effects/sound_names.h"
#include "v8.h"

namespace corvane::content {
namespace {

using Channels = std::vector<Signal>;

// Each sound has a random stream of its own, seeded by its name, so that adding one changes no other.
void addSound(Generator& generator, std::string_view name, std::function<Channels(Random&)> make) {
    // A polynomial hash in base 131 that wraps modulo 2^64: "ab" gives 97 * 131 + 98 = 12805.
    // Renaming a sound therefore changes how it comes out.
    const auto seed = std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                                      [](std::uint64_t sum, char letter) { return sum * 131 + letter; });
    // The Random is built inside the closure, so writing the same sound again starts from the same
    // seed.
    generator.add(fmt::format("{}.wav", name), [seed, make = std::move(make)](const std::filesystem::path& path) {
        Random random(seed);
        writeWav(path, make(random));
    });
}

void addTakes(Generator& generator, std::string_view name, int takes, Signal (*make)(Random&)) {
    for (int take = 1; take <= takes; ++take) {
        // The number is part of the name and so of the seed, which is what makes the takes differ
        // although they share one function.
        addSound(generator, fmt::format("{}{}", name, take), [make](Random& random) { return Channels{make(random)}; });
    }
}

void addEngine(Generator& generator) {
    constexpr auto topRpm = static_cast<float>(sounds::engineLayerRpms.back());
    for (const int layerRpm : sounds::engineLayerRpms) {
        // The file is named for layerRpm but sounds at rpm. The top layer keeps its speed whatever
        // the exponent; with an exponent of 1.5, a layer at a quarter of the top speed would sound
        // at an eighth.
        const float rpm = topRpm * std::pow(static_cast<float>(layerRpm) / topRpm, sounds::enginePitchExaggeration);
        for (const Throttle throttle : {Throttle::On, Throttle::Off}) {
            const auto bank = throttle == Throttle::On ? sounds::engineOn : sounds::engineOff;
            addSound(generator, fmt::format("{}{}", bank, layerRpm),
                     [=](Random& random) { return Channels{engineLoop(rpm, throttle, random)}; });
        }
    }
    addSound(generator, sounds::engineStart, [](Random& random) { return Channels{engineStart(random)}; });
    addTakes(generator, sounds::engineShift, 3, engineShift);
    constexpr float plainLoopRpm = 5000;
    addSound(generator, sounds::carEngine,
             [](Random& random) { return Channels{engineLoop(plainLoopRpm, Throttle::On, random)}; });
}

void addEffects(Generator& generator) {
    addTakes(generator, sounds::skid, 3, skid);
    addTakes(generator, sounds::scrape, 3, scrape);
    addTakes(generator, sounds::impact, 5, impact);
    addTakes(generator, sounds::gearShift, 3, gearShift);
    addTakes(generator, sounds::grass, 3, grass);
}

void addCrowds(Generator& generator) {
    addSound(generator, sounds::raceCrowd, [](Random& random) { return crowd(CrowdMood::Cheering, random); });
    addSound(generator, "Sounds/menuCrowd", [](Random& random) { return crowd(CrowdMood::Waiting, random); });
}

void addCommentary(Generator& generator, Commentator& commentator) {
    for (const CommentaryScript& script : commentaryScripts()) {
        int number = 0;
        for (const char* line : script.lines) {
            addSound(generator, fmt::format("{}{}{}", sounds::commentary, script.list, ++number),
                     [&commentator, line, excitement = script.excitement](Random& random) {
                         return Channels{commentator.say(line, excitement, random)};
                     });
        }
    }
}

}  // namespace
}  // namespace corvane::content

int main(int argc, char** argv) {
    using namespace corvane::content;
    Generator generator(argc, argv);
    // The commentary closures hold this by reference, so it must outlive run().
    Commentator commentator;
    addCrowds(generator);
    addEngine(generator);
    addEffects(generator);
    addCommentary(generator, commentator);
    return generator.run();
}
