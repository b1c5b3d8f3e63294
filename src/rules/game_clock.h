#pragma once

#include <cstdint>

namespace corvane {

class GameData;
class Settings;

inline constexpr int gameWeeksPerCycle = 13;

// Turns the real time since its last run into fuel, game days and weeks, and renews the store's daily offers when a
// day begins. Also stores the player's counters that are still missing. Game time moves nowhere else; the main menu
// runs this each time it opens. `now` is in seconds since 1970.
void stepGameClock(Settings& settings, GameData& gameData, std::int64_t now);

}  // namespace corvane
