/*
 * Checks the tables for costs, prizes and points at and past their ends, then the two ways of
 * spending: experience on player levels and parts on car classes. Both kinds of spending keep
 * their state in a settings object, so a test fills it, makes the call and reads the keys back.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/car_progress.h"
#include "rules/game_data.h"
#include "rules/scoring.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

TEST(Economy, TablesEndWhereTheyShould) {
    EXPECT_EQ(GameData::classMax(6), 150);
    EXPECT_EQ(GameData::classMax(7), 999);
    EXPECT_EQ(GameData::unlockGears(6), 285);
    EXPECT_EQ(GameData::unlockGears(-1), 999);
    EXPECT_EQ(GameData::upgradeCost(7), 99'999'999);
    EXPECT_EQ(GameData::levelExp(0), 9'999'999);
    EXPECT_EQ(GameData::levelExp(50), 50'000);
    EXPECT_EQ(GameData::levelExp(51), 9'999'999);
    EXPECT_EQ(GameData::minTransferTokensFromLevel(0), 1);
    EXPECT_EQ(GameData::minTransferTokensFromLevel(51), 1);
    EXPECT_EQ(PrizeMoney::getPrizeMoney(INT_MIN), 10'000);
    EXPECT_EQ(PrizeMoney::getPrizeMoney(41), 200);
    EXPECT_EQ(PrizeMoney::getPrizeMoney(INT_MAX), 100);
    EXPECT_EQ(RacePoints::placePoints(39), 1);
    EXPECT_EQ(RacePoints::legacyPoints(49), 13);
    // Points drop to 0 on both sides of the table, unlike prize money, which still pays 100 at
    // INT_MAX.
    for (const int place : {-1, 40, 50}) EXPECT_EQ(RacePoints::placePoints(place), 0);
}

TEST(Economy, APlayerClimbsOneLevelAtATimeAndStopsAtFifty) {
    Settings settings({{"Level", 1}, {"Exp", 100}});
    EXPECT_FALSE(GameData::levelUp(settings)) << "the requirement must be exceeded";

    settings.set(keys::exp, 1'000'000);
    std::map<int, std::string> rewards;
    while (const auto levelUp = GameData::levelUp(settings)) {
        rewards[levelUp->level] = levelUp->reward;
        EXPECT_EQ(settings.get(keys::transferTokens), GameData::minTransferTokensFromLevel(levelUp->level));
    }
    // Checked before the lookups below, as operator[] would add an entry for a missing level.
    // Going from 1 to 50 takes 49 steps.
    EXPECT_EQ(rewards.size(), 49);
    EXPECT_EQ(rewards[2], "10 Gears");
    EXPECT_EQ(rewards[5], "1 Transfer Token");
    EXPECT_EQ(rewards[6], "20 Gears");
    EXPECT_EQ(rewards[50], "20 Transfer Tokens");
    EXPECT_EQ(settings.get(keys::level), 50);
    // The 724,450 left is more than the 50,000 listed for level 50, so it is the level cap that
    // stops the loop, not a lack of experience.
    EXPECT_EQ(settings.get(keys::exp), 1'000'000 - 275'550);
    EXPECT_EQ(settings.get(keys::gears), 5150);
    EXPECT_EQ(settings.get(keys::transfersLeft), 75);
    EXPECT_EQ(GameData::levelUpReward(settings, 51), "");
}

TEST(CarProgress, PartsAreSpentOnEveryStepTheyPayFor) {
    struct Case {
        int unlocked, carClass, parts, rarity;
        int unlockedAfter, classAfter, partsAfter;
    };
    // With rarity 2 the unlock takes 30 parts and lands on class 2, so 66 parts also buy class 3
    // for 35 and leave 1. Class 6 is the top: 300 of 400 parts stay unspent, and a stored INT_MAX
    // is brought down to 6 at no cost.
    const Case cases[] = {
        {0, 0, 29, 2, 0, 0, 29},  {0, 0, 30, 2, 1, 2, 0},    {0, 0, 66, 2, 1, 3, 1},
        {1, 1, 100, 1, 1, 3, 45}, {1, 5, 400, 1, 1, 6, 300}, {1, INT_MAX, INT_MAX, 1, 1, 6, INT_MAX},
    };
    const CarId car{"cup25", 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        Settings settings({{"cup259Unlocked", c.unlocked}, {"cup259Class", c.carClass}, {"cup259Gears", c.parts}});
        spendParts(settings, car, c.rarity);
        EXPECT_EQ(settings.get(keys::carUnlocked(car)), c.unlockedAfter);
        EXPECT_EQ(settings.get(keys::carClass(car)), c.classAfter);
        EXPECT_EQ(settings.get(keys::carGears(car)), c.partsAfter);
    }
}

TEST(CarProgress, AClassUpIsOneStepAndSaysWhich) {
    Settings settings;
    const CarId car{"cup25", 9};
    settings.set(keys::carGears(car), 35);
    // The 35 parts cover two steps, yet each call takes just one, unlike spendParts above.
    EXPECT_EQ(classUp(settings, car, 1), ClassUp::Unlocked);
    EXPECT_EQ(classUp(settings, car, 1), ClassUp::Raised);
    EXPECT_EQ(classUp(settings, car, 1), ClassUp::None);
}

}  // namespace
}  // namespace corvane
