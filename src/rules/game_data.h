#pragma once

#include <optional>
#include <string>

namespace corvane {

class Settings;

inline constexpr int topLevel = 50;

// What a new player is given.
inline constexpr int startingMoney = 10000;
inline constexpr int startingGears = 10;

struct LevelUp {
    int level = 0;       // the level reached
    std::string reward;  // "10 Gears"
};

// The economy's tables, and the fuel gauge as the clock last set it. Game owns the one instance.
// A class, rarity or level outside a table answers a cost that nobody can pay.
class GameData {
public:
    int gameFuel = 0;
    int maxFuel = 0;

    // Car parts needed to leave a class.
    static int classMax(int carClass);
    // Car parts needed to unlock a car.
    static int unlockGears(int rarity);
    // What a class is worth in money.
    static int upgradeCost(int carClass);
    // Experience needed to pass a level.
    static int levelExp(int level);
    // All the tokens that the levels up to this one grant; 1 for a level that does not exist.
    static int minTransferTokensFromLevel(int level);

    // Grants the reward for reaching a level and answers it in words; the empty text for a level without one.
    static std::string levelUpReward(Settings& settings, int level);
    // Raises the player by one level, reward included, if their experience exceeds what the level needs.
    static std::optional<LevelUp> levelUp(Settings& settings);
};

}  // namespace corvane
