/*
 * Builds a stereo loop of a grandstand out of single synthetic sounds. Calls, claps and whistles
 * are made one by one and scattered over two looped signals at random times, places and distances;
 * then each side gets its own roar and echoes, a shared surge and a final level. The draws come
 * from one `random` in a fixed order, so changing a count or a step alters the sounds made after
 * it.
 */
#include "crowd.h"

#include <array>
#include <cmath>

namespace corvane::content {
namespace {

constexpr int rate = 22050;
constexpr float loopSeconds = 8;

struct Vowel {
    float firstFormant;
    float secondFormant;
};
constexpr std::array<Vowel, 5> vowels{{{760, 1200}, {680, 1700}, {540, 1850}, {560, 900}, {380, 900}}};

struct Habits {
    int calls;
    float shortestCall;
    float longestCall;
    float lowestPitch;
    float highestPitch;
    int claps;
    int whistles;
    float brightestHertz;
};
// People who wait talk in syllables; people who cheer hold a shout.
constexpr Habits waiting{.calls = 1500,
                         .shortestCall = 0.12F,
                         .longestCall = 0.45F,
                         .lowestPitch = 100,
                         .highestPitch = 280,
                         .claps = 90,
                         .whistles = 2,
                         .brightestHertz = 3000};
constexpr Habits cheering{.calls = 320,
                          .shortestCall = 0.6F,
                          .longestCall = 2,
                          .lowestPitch = 190,
                          .highestPitch = 520,
                          .claps = 900,
                          .whistles = 7,
                          .brightestHertz = 5000};

float arch(float share) {
    return std::sin(tau / 2 * share);
}

Signal call(const Habits& habits, Random& random) {
    const float seconds = random.range(habits.shortestCall, habits.longestCall);
    const float pitch = random.range(habits.lowestPitch, habits.highestPitch);
    const auto quaver = wander(random, seconds, 18);
    float phase = 0;
    Signal throat = Signal::of(rate, seconds, [&](float time) {
        const float swell = arch(time / seconds);
        // Pitch is summed into a phase rather than multiplied by the time, so that it can glide
        // without jumps. A 200 Hz call starts near 160 and reaches about 200 halfway.
        phase += pitch * (0.8F + 0.2F * swell + 0.025F * quaver(time)) / rate;
        return (phase - std::floor(phase) - 0.5F + random.range(-0.25F, 0.25F)) * swell;
    });
    const Vowel vowel = random.pick(vowels);
    const float mouth = random.range(0.88F, 1.25F);
    // Filters change a signal in place, so the first two resonances work on copies and the last
    // uses up the original.
    Signal voice = Signal(throat).bandPass(vowel.firstFormant * mouth, 5);
    voice.mix(Signal(throat).bandPass(vowel.secondFormant * mouth, 7), 0.9F);
    return voice.mix(throat.bandPass(2700 * mouth, 8), 0.5F).withLevel(1);
}

Signal clap(Random& random) {
    const float hertz = random.range(900.0F, 2600.0F);
    Signal burst = Signal::noise(rate, 0.04F, random).bandPass(hertz, 1.5F);
    return burst.shape([](float time) { return std::exp(-time / 0.006F); }).withPeak(9);
}

Signal whistle(Random& random) {
    const float seconds = random.range(0.4F, 0.9F);
    const float pitch = random.range(2100.0F, 2900.0F);
    float phase = 0;
    return Signal::of(rate, seconds, [&](float time) {
        const float swell = arch(time / seconds);
        // Rounding can take the arch just below 0 at the end, where the square root would give
        // NaN.
        phase += pitch * (0.75F + 0.25F * std::sqrt(std::max(swell, 0.0F))) / rate;
        return 2.5F * std::sin(tau * phase) * swell;
    });
}

}  // namespace

std::vector<Signal> crowd(CrowdMood mood, Random& random) {
    const Habits& habits = mood == CrowdMood::Waiting ? waiting : cheering;
    std::vector<Signal> sides(2, Signal(rate, loopSeconds, Signal::Ends::Looped));
    const auto seat = [&](const Signal& sound, float nearness) {
        const float at = random.range(0.0F, loopSeconds);
        // The squares of cosine and sine sum to 1, so a sound is equally strong wherever it sits;
        // in the middle each side gets 0.71 of it.
        const float pan = random.range(0.0F, tau / 4);
        sides[0].mix(sound, nearness * std::cos(pan), at);
        sides[1].mix(sound, nearness * std::sin(pan), at);
    };
    // Most of them are far away.
    const auto anyNearness = [&] { return 0.25F + std::pow(random.value(), 4.0F); };
    for (int count = 0; count < habits.calls; ++count) {
        // Drawn in a statement of its own because C++ leaves the order of a call's arguments open,
        // and both draw from `random`.
        const float nearness = anyNearness();
        seat(call(habits, random), nearness);
    }
    for (int count = 0; count < habits.claps; ++count) {
        const float nearness = anyNearness();
        seat(clap(random), nearness);
    }
    for (int count = 0; count < habits.whistles; ++count) seat(whistle(random), 0.6F);

    // One curve for both sides makes the stand swell as a whole. It repeats after the loop's 8
    // seconds, so it adds no seam.
    const auto surge = wander(random, loopSeconds, 0.6F);
    for (Signal& side : sides) {
        // The far stands are a roar in which no voice can be made out.
        Signal roar = Signal::noise(rate, loopSeconds, random, Signal::Ends::Looped).bandPass(650, 0.7F);
        side.withLevel(1).mix(roar.lowPass(2200).withLevel(0.7F));
        for (const float wall : {0.043F, 0.071F, 0.113F}) side.echo(wall * random.range(0.9F, 1.1F), 0.3F, 2500);
        side.shape([&](float time) { return 1 + 0.2F * surge(time); });
        // The clip comes last and keeps every sample within the range that writeWav accepts.
        side.lowPass(habits.brightestHertz).highPass(90).withLevel(0.26F).softClip();
    }
    return sides;
}

}  // namespace corvane::content
