#pragma once

#include <string>
#include <string_view>

#include "race/state/car_state.h"

// The tags and names of the race's scene objects and of their bodies. A car's body has its index in RaceState::field as
// its id; a wall's id is negative.
namespace corvane {

inline constexpr std::string_view playerTag = "Player";  // also its name
inline constexpr std::string_view aiCarTag = "AICar";
inline constexpr std::string_view outerWallName = "OuterWall";
inline constexpr std::string_view trackLimitName = "TrackLimit";

inline std::string carObjectName(const CarState& car) {
    return car.isPlayer ? std::string(playerTag) : "AICar0" + std::to_string(car.carNum);
}

}  // namespace corvane
