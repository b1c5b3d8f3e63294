/*
 * Brings the save up to date when the main menu opens. runStartUp moves the game clock on, clears
 * the race setup, looks for a level-up, and then fills in what the save lacks, from a new player's
 * first values to the starter cars. All steps work on the one Settings object that DriverNames
 * gives out, so each sees what the steps before it stored.
 */
#include "menus/main_menu/start_up.h"

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/version.h"
#include "menus/settings/options.h"
#include "rules/car_progress.h"
#include "rules/game_clock.h"
#include "rules/race_hand_over.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int standardFpsLimit = 2;

// Each key must be one that parseCarKey accepts: starterCars takes the value with no fallback.
constexpr std::string_view starterCarKeys[] = {
    "cup2610", "cup2666", "cup2667",  "cup2540", "cup2560", "xfi255",  "xfi2510", "cts2533", "cts2544",
    "arc2530", "arc2551", "arc25101", "cup2477", "cup2497", "cup2342", "cup2367", "cup2278", "cup2291",
    "cup2016", "cup2052", "irl2351",  "irl244",  "irl2441", "qzc150",  "qzc151",  "qzc152",
};

// The one starter that is given at a higher class.
constexpr std::string_view championsCarKey = "irc008";
// A floor, not a fixed class: an unlocked car at class 2 is given again at 3, one at class 4 is
// left alone.
constexpr int championsCarClass = 3;

void clearOnlineData(Settings& settings) {
    settings.set(keys::storeDailySelects, "");
    settings.set(keys::liveTimeTrial, "");
}

void firstTimeInit(Settings& settings) {
    logLine("New User Setup");
    settings.set(keys::prizeMoney, startingMoney);
    settings.set(keys::gears, startingGears);
    storeFirstRunOptions(settings);
    settings.set(keys::transferTokens, 1);
    settings.set(keys::transfersLeft, 1);
    settings.set(keys::latestVersion, applicationVersion());
    // runStartUp looks for this key, not for its value. Once it is there, later visits no longer
    // reset the money and gears.
    settings.set(keys::newUser, 1);
}

void storeMissingValues(Settings& settings) {
    settings.setIfMissing(keys::fpsLimit, standardFpsLimit);
    // Leaves exactly 0 or 1: a missing value becomes 1, and so does a stored 5.
    settings.set(keys::audioOn, settings.get(keys::audioOn, 1) == 0 ? 0 : 1);
    // totalStarts answers for all four totals, so that a save with a history is not set back to 0.
    if (settings.has(keys::totalStarts)) return;
    for (const IntKey total : {keys::totalStarts, keys::totalWins, keys::totalLaps, keys::totalTop5s}) {
        settings.set(total, 0);
    }
}

// On every visit, so that an older save gets the starters that were added since.
void starterCars(const DriverNames& cars) {
    Settings& settings = cars.settings();
    const auto isLocked = [&](const CarId& car) { return settings.get(keys::carUnlocked(car)) == 0; };

    for (const std::string_view key : starterCarKeys) {
        const CarId car = parseCarKey(key).value();
        if (isLocked(car)) giveCar(settings, car, 1);
    }
    for (const std::string_view key : DriverNames::storeRetiredCars) {
        const CarId car = parseCarKey(key).value();
        if (isLocked(car)) settings.set(keys::carUnlocked(car), 1);
        // Tested apart from the lock, so an unlocked car with class 0 gets its rarity as class,
        // while a class already stored is kept.
        if (settings.get(keys::carClass(car)) == 0) settings.set(keys::carClass(car), cars.getRarity(car));
    }
    const CarId championsCar = parseCarKey(championsCarKey).value();
    if (isLocked(championsCar) || settings.get(keys::carClass(championsCar)) < championsCarClass) {
        giveCar(settings, championsCar, championsCarClass);
    }
}

}  // namespace

StartUp runStartUp(const DriverNames& cars, GameData& gameData, std::int64_t now) {
    Settings& settings = cars.settings();
    stepGameClock(settings, gameData, now);
    clearRaceSetup(settings);

    // firstRun has to be read before firstTimeInit, which stores the key that it tests.
    StartUp outcome{.levelUp = GameData::levelUp(settings), .firstRun = !settings.has(keys::newUser)};
    if (outcome.levelUp) logLine("Level Up -> {}", outcome.levelUp->level);
    if (!settings.has(keys::playerUsername)) clearOnlineData(settings);
    if (outcome.firstRun) firstTimeInit(settings);
    storeMissingValues(settings);
    starterCars(cars);
    return outcome;
}

}  // namespace corvane
