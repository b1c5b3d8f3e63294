#pragma once

#include <cstdint>
#include <optional>

#include "rules/game_data.h"

namespace corvane {

class DriverNames;

// What the player is to be told.
struct StartUp {
    std::optional<LevelUp> levelUp;
    bool firstRun = false;
};

// What each opening of the main menu does to the save: game time passes, the last race is forgotten, the player may
// rise a level, and a new player is set up. `now` is in seconds since 1970.
StartUp runStartUp(const DriverNames& cars, GameData& gameData, std::int64_t now);

}  // namespace corvane
