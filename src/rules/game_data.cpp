/*
 * Answers costs and level rewards from fixed tables and applies a level-up to the player's
 * settings. The four cost lookups share one bounds check, entryOr. levelUp takes the experience,
 * stores the new level and then has levelUpReward credit the gears or tokens for it.
 */
#include "rules/game_data.h"

#include <span>

#include "engine/core/log.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int unpayableParts = 999;
constexpr int unpayableMoney = 99'999'999;
constexpr int unreachableExp = 9'999'999;

// Indexed by class from 0, so the seven entries serve classes 0 to 6.
constexpr int partsToLeaveClass[] = {10, 20, 35, 50, 70, 100, 150};
constexpr int partsToUnlockRarity[] = {0, 10, 30, 65, 115, 185, 285};
constexpr int moneyForClass[] = {0, 10'000, 50'000, 100'000, 250'000, 500'000, 1'000'000};

// clang-format off
constexpr int expToPassLevel[topLevel + 1] = {
    unreachableExp,  // there is no level 0
    100,   125,   150,   175,   200,   225,   250,   275,   300,   350,
    400,   450,   500,   550,   650,   750,   850,   950,   1050,  1250,
    1450,  1650,  1850,  2050,  2300,  2550,  2800,  3050,  3300,  3600,
    3900,  4200,  4500,  4800,  5300,  5800,  6500,  7200,  8000,  9000,
    10000, 11200, 12500, 14000, 16000, 20000, 25000, 32500, 41000, 50000,
};
// clang-format on

// Levels come in tiers of five: the last of a tier grants transfer tokens, the others Gears.
struct RewardTier {
    int gears;
    int tokens;
};

constexpr int levelsPerTier = 5;
// Levels 1 to 5 read entry 0, and levels 46 to 50 read entry 9.
constexpr RewardTier rewardTiers[topLevel / levelsPerTier] = {
    {.gears = 10, .tokens = 1},   {.gears = 20, .tokens = 2},   {.gears = 35, .tokens = 3},
    {.gears = 50, .tokens = 4},   {.gears = 75, .tokens = 5},   {.gears = 100, .tokens = 7},
    {.gears = 150, .tokens = 8},  {.gears = 200, .tokens = 10}, {.gears = 250, .tokens = 15},
    {.gears = 400, .tokens = 20},
};

int entryOr(std::span<const int> table, int index, int fallback) {
    return index >= 0 && index < std::ssize(table) ? table[index] : fallback;
}

}  // namespace

int GameData::classMax(int carClass) {
    return entryOr(partsToLeaveClass, carClass, unpayableParts);
}

int GameData::unlockGears(int rarity) {
    return entryOr(partsToUnlockRarity, rarity, unpayableParts);
}

int GameData::upgradeCost(int carClass) {
    return entryOr(moneyForClass, carClass, unpayableMoney);
}

int GameData::levelExp(int level) {
    return entryOr(expToPassLevel, level, unreachableExp);
}

int GameData::minTransferTokensFromLevel(int level) {
    if (level < 1 || level > topLevel) return 1;
    int tokens = 0;
    // Only a completed tier has granted its tokens, so the division rounds down: level 12 has
    // completed two tiers and answers 1 + 2 = 3, while levels 1 to 4 answer 0.
    for (const RewardTier& tier : std::span(rewardTiers).first(level / levelsPerTier)) tokens += tier.tokens;
    return tokens;
}

std::string GameData::levelUpReward(Settings& settings, int level) {
    if (level < 2 || level > topLevel) return {};
    logLine("Loaded level up: {}", level);

    // Subtracting one keeps a tier's last level inside it: level 5 reads entry 0 and grants 1
    // token, level 6 reads entry 1 and grants 20 gears.
    const RewardTier& tier = rewardTiers[(level - 1) / levelsPerTier];
    if (level % levelsPerTier != 0) {
        settings.add(keys::gears, tier.gears);
        return fmt::format("{} Gears", tier.gears);
    }
    settings.add(keys::transferTokens, tier.tokens);
    settings.add(keys::transfersLeft, tier.tokens);
    return fmt::format("{} {}", tier.tokens, tier.tokens == 1 ? "Transfer Token" : "Transfer Tokens");
}

std::optional<LevelUp> GameData::levelUp(Settings& settings) {
    const int level = settings.get(keys::level);
    // The experience must exceed the need: at level 1, 100 is not enough, while 101 gives level 2
    // and leaves 1. One call passes one level, so a larger surplus takes further calls. The top
    // level stops here although the table has an entry for it.
    if (level < 1 || level >= topLevel || settings.get(keys::exp) <= levelExp(level)) return std::nullopt;

    settings.add(keys::exp, -levelExp(level));
    settings.set(keys::level, level + 1);
    return LevelUp{.level = level + 1, .reward = levelUpReward(settings, level + 1)};
}

}  // namespace corvane
