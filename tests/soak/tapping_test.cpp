/*
 * Lets a Monkey loose on the whole game and checks after each turn that it still found something
 * to tap and that no balance has fallen below zero. The save is given random wealth at the start
 * and now and then at the main menu, so that both rich and poor states come up. Along the way the
 * game is restarted on the same data folder, which carries the save into a new game.
 */
#include <map>

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/resources.h"
#include "monkey.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

constexpr std::string_view carsets[] = {"cup26", "cup25", "cup24", "xfi25", "cts25", "arc25", "irl24", "cup20"};
// Sets the least distance between restarts: with 400 taps it is 400 / 4 = 100, so the first can
// come at tap 101 and the next no sooner than 202.
constexpr int restarts = 4;
constexpr int homeTapsPerFortune = 15;
constexpr int fewestTapsOfALongRun = 5000;
constexpr int tapsPerReport = 1000;
// No screen has so many controls that chance misses its way out for this long.
constexpr int mostTapsFromHome = 5000;

class Tapping : public Play {
protected:
    // Chance alone would take too long to earn the way into the later series, and would mostly be broke.
    void changeFortune(Random& random) {
        const bool rich = random.range(0, 2) == 0;
        settings().set(keys::level, random.range(1, 60));
        settings().set(keys::gears, random.range(0, rich ? 5000 : 80));
        settings().set(keys::prizeMoney, random.range(0, rich ? 5'000'000 : 30'000));
        for (const CarId& car : game->game().services().cars.getCars(random.pick(carsets))) {
            // Only missing keys are written, so a car that already has an unlock or a class keeps
            // it; a new class is 1 to 6.
            settings().setIfMissing(keys::carUnlocked(car), 1);
            settings().setIfMissing(keys::carClass(car), random.range(1, 7));
        }
    }

    std::vector<std::string> negativeBalances() const {
        std::vector<std::string> names;
        for (const IntKey key : {keys::gears, keys::prizeMoney, keys::altPaintVouchers, keys::transferTokens,
                                 keys::transfersLeft, keys::gameFuel, keys::exp}) {
            if (settings().get(key) < 0) names.emplace_back(key.name);
        }
        return names;
    }

    std::vector<std::string> carsShortOfParts() const {
        std::vector<std::string> names;
        for (const auto& [name, value] : settings().all()) {
            if (name.ends_with("Gears") && settings().get(IntKey{name}) < 0) names.push_back(name);
        }
        return names;
    }

    // Decoding the same pictures for every screen would take most of a long run's time.
    void holdAllPictures() {
        for (const auto& root : std::filesystem::directory_iterator(buildFolder() / "generated")) {
            if (!root.is_directory()) continue;
            for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
                // The path below its root, without the extension, names the texture:
                // generated/a/b/c.png is asked for as b/c.
                const auto name = file.path().lexically_relative(root).replace_extension();
                pictures.push_back(game->engine().resources().texture(name.string()));
            }
        }
    }

    // Released before the game when the test ends, as members of a derived class are destroyed
    // before those of its base.
    std::vector<TexturePtr> pictures;
};

// CORVANE_SOAK_TAPS makes it long, and CORVANE_SOAK_SEED another.
TEST_F(Tapping, AtRandomMeetsNoCrashNoDeadEndAndNoDebt) {
    const int taps = fromEnvironment("CORVANE_SOAK_TAPS", 400);
    options.seed = fromEnvironment("CORVANE_SOAK_SEED", 1);
    Monkey monkey(options.seed);
    // A generator of its own, seeded differently, so that changes of fortune do not shift the
    // monkey's draws.
    Random random(~options.seed);
    std::map<std::string, int> tapsByScene;
    changeFortune(random);

    for (int tap = 1, lastAtHome = 0, lastStart = 0; tap <= taps; ++tap) {
        if (taps >= fewestTapsOfALongRun && pictures.empty()) holdAllPictures();
        // Where the turn begins. The checks for the main menu further down still mean this scene,
        // wherever the tap has led.
        const std::string scene = game->scene();
        SCOPED_TRACE(fmt::format("tap {} in {}", tap, scene));
        ++tapsByScene[game->inRace() ? "a race" : scene];
        if (scene == scenes::mainMenu) lastAtHome = tap;

        ASSERT_TRUE(monkey.play(*game)) << "a dead end in " << game->scene();
        ASSERT_LT(tap - lastAtHome, mostTapsFromHome) << "no way back to the main menu";
        ASSERT_THAT(negativeBalances(), testing::IsEmpty());
        if (game->scene() != scene) {
            game->engine().draw();
            // This goes through every stored setting, so it is kept for changes of scene, and a
            // shortage shows up only at the next one.
            ASSERT_THAT(carsShortOfParts(), testing::IsEmpty());
        }

        // Only from home, or a restart would be the way out of every trap.
        if (scene == scenes::mainMenu && tap - lastStart > taps / restarts) {
            lastStart = tap;
            ++options.seed;
            // Must come before the restart, as these pictures came from the old game's engine. The
            // empty list also makes the next turn of a long run load them from the new one.
            pictures.clear();
            restart();
        }
        if (scene == scenes::mainMenu && random.range(0, homeTapsPerFortune) == 0) changeFortune(random);
        if (tap % tapsPerReport == 0) logLine("Soak: {} taps", tap);
    }
    for (const auto& [scene, count] : tapsByScene) logLine("Soak: {} taps in {}", count, scene);
}

}  // namespace
}  // namespace corvane::test
