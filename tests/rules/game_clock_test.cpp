/*
 * Checks how the time between two runs of the game turns into fuel, days and weeks. Building a
 * Clock makes the first step at a fixed start, which fills an empty save; a test then changes some
 * settings and steps again with returnAfter. The elapsed time is counted from the LastTimeCheck
 * that the first step stored. Results go to the settings and partly to GameData as well, and the
 * fuel in both must agree.
 */
#include "rules/game_clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "rules/game_data.h"
#include "save/keys/player.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

// A return after more than 647 seconds passes 2'147'483'647, the largest signed 32-bit number, so
// longer cases also prove that the time is kept in a wider type.
constexpr std::int64_t start = 2'147'483'000;  // ten minutes before 32 bits run out
constexpr int day = 86'400;

struct Clock {
    Clock() { stepGameClock(settings, gameData, start); }
    void returnAfter(std::int64_t seconds) { stepGameClock(settings, gameData, start + seconds); }

    Settings settings;
    GameData gameData;
};

TEST(GameClock, TheFirstRunStoresTheStartingValues) {
    const Clock clock;
    // The stored MaxFuel of 30 is not the cap in force: gameData has 40 after this first step and
    // 42 after the next one.
    const Settings::Values expected = {{"Level", 1},
                                       {"MaxFuel", 30},
                                       {"Gears", 0},
                                       {"AltPaintVouchers", 0},
                                       {"TransferTokens", 1},
                                       {"TransfersLeft", 1},
                                       {"LastTimeCheck", "2147483000"},
                                       {"SpareTime", 0},
                                       {"GameDay", 1},
                                       {"GameWeek", 1},
                                       {"GameFuel", 20},
                                       {"SpareFuel", 0.0F}};
    EXPECT_EQ(clock.settings.all(), expected);
    EXPECT_EQ(clock.gameData.maxFuel, 40);
}

TEST(GameClock, FuelRefillsUpToTheCap) {
    struct Case {
        int fuel;
        float carried;
        int elapsed;
        int fuelAfter;
        float carriedAfter;
    };
    // One fuel takes 300 seconds, and fuel is added only while more than 1 is carried. So 600
    // seconds are worth 2, of which one is added and 1 stays carried. From 41, 750 seconds are
    // worth 2.5: one fills up to 42 and the 1.5 left over is dropped to 0. Fuel already above the
    // cap, such as 60, is kept. A negative carry counts as 0 before time is added, but time
    // running backwards can make it negative.
    const Case cases[] = {
        {20, 0, 600, 21, 1},     {20, 0, 150, 20, 0.5F}, {20, 0.75F, 150, 21, 0.25F},
        {20, -9, 450, 21, 0.5F}, {42, 0, 3600, 42, 0},   {41, 0, 450, 42, 0.5F},
        {41, 0, 750, 42, 0},     {60, 0, 750, 60, 0},    {20, 0.5F, -600, 20, -1.5F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fuel << " fuel, " << c.elapsed << " s");
        Clock clock;
        clock.settings.set(keys::gameFuel, c.fuel);
        clock.settings.set(keys::spareFuel, c.carried);
        clock.returnAfter(c.elapsed);
        EXPECT_EQ(clock.gameData.maxFuel, 42);
        EXPECT_EQ(clock.gameData.gameFuel, c.fuelAfter);
        EXPECT_EQ(clock.settings.get(keys::gameFuel), c.fuelAfter);
        // Exact comparison of floats works here because the carried quarters and halves have exact
        // binary forms.
        EXPECT_EQ(clock.settings.get(keys::spareFuel), c.carriedAfter);
    }
}

TEST(GameClock, DaysPassFromTheEndOfTheCycleAndRenewTheStore) {
    struct Case {
        int carried, elapsed;
        int day, week, carriedAfter;
    };
    // Every row starts on day 7 of week 13, so the next day is day 1 of week 1. Exactly one day
    // does not yet move the date, and exactly two days move it by one. Eight days and 5 seconds
    // pass eight days: one to reach week 1 and seven more to reach week 2, with 5 seconds carried.
    // A negative carry counts as 0, and negative elapsed time changes nothing.
    const Case cases[] = {
        {0, 90'000, 1, 1, 3600}, {80'000, 10'000, 1, 1, 0}, {50'000, 10'000, 7, 13, 60'000}, {0, day, 7, 13, 0},
        {0, 2 * day, 1, 1, 0},   {0, 8 * day + 5, 1, 2, 5}, {500, -1000, 7, 13, 500},        {-70, 100, 7, 13, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carried << " s carried, " << c.elapsed << " s elapsed");
        Clock clock;
        Settings& settings = clock.settings;
        settings.set(keys::gameDay, 7);
        settings.set(keys::gameWeek, 13);
        settings.set(keys::spareTime, c.carried);
        settings.set(keys::dailyGarage, 1);
        settings.set(keys::dailyRandoms, "cup251");
        clock.returnAfter(c.elapsed);

        EXPECT_EQ(settings.get(keys::gameDay), c.day);
        EXPECT_EQ(settings.get(keys::gameWeek), c.week);
        EXPECT_EQ(settings.get(keys::spareTime), c.carriedAfter);
        // No row goes all the way round to day 7 again, so finding day 7 means that no day has
        // passed and the daily offers must still be there.
        const bool sameDay = c.day == 7;
        EXPECT_EQ(settings.get(keys::dailyGarage) == 1, sameDay);
        EXPECT_EQ(settings.has(keys::dailyRandoms), sameDay);
    }
}

TEST(GameClock, AnUnreadableLastRunCountsAsNow) {
    Clock clock;
    // Three days would refill fuel and move the date if they were counted. The new time is stored
    // all the same, so the next run can count from it.
    clock.settings.set(keys::lastTimeCheck, "yesterday");
    clock.returnAfter(3 * day);
    EXPECT_EQ(clock.gameData.gameFuel, 20);
    EXPECT_EQ(clock.settings.get(keys::gameDay), 1);
    EXPECT_EQ(clock.settings.get(keys::lastTimeCheck), std::to_string(start + 3 * day));
}

TEST(GameClock, AnAbsurdSaveEndsUpInRange) {
    using Floats = std::numeric_limits<float>;
    // Subtracting the lowest 64-bit time from start would overflow, and comparisons with NaN are
    // false, so limits written carelessly would let such values through.
    for (const char* last : {"-9223372036854775808", "9223372036854775807", "0"}) {
        for (const auto& [number, spare] : {std::pair{INT_MIN, Floats::quiet_NaN()}, {INT_MAX, Floats::infinity()}}) {
            Settings settings({{"LastTimeCheck", last}, {"SpareFuel", spare}, {"GameFuel", INT_MIN}, {"MaxFuel", 1}});
            for (const IntKey key : {keys::level, keys::gameDay, keys::gameWeek, keys::spareTime}) {
                settings.set(key, number);
            }
            GameData gameData;
            stepGameClock(settings, gameData, start);

            // EXPECT_PRED3 prints the three arguments on failure, which a plain EXPECT_TRUE on the
            // comparison would not.
            const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
            EXPECT_PRED3(within, gameData.maxFuel, 40, 140);
            EXPECT_PRED3(within, gameData.gameFuel, 0, gameData.maxFuel);
            EXPECT_PRED3(within, settings.get(keys::gameDay), 1, 7);
            EXPECT_PRED3(within, settings.get(keys::gameWeek), 1, 13);
            EXPECT_PRED3(within, settings.get(keys::spareTime), 0, day - 1);
        }
    }
}

}  // namespace
}  // namespace corvane
