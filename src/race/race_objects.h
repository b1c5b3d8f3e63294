#pragma once

#include <string_view>

// The tags and names of the race's scene objects and of their bodies. A car's body has its index in RaceState::field as
// its id; a wall's id is negative.
namespace corvane {

inline constexpr std::string_view playerTag = "Player";  // also its name
inline constexpr std::string_view aiCarTag = "AICar";
inline constexpr std::string_view aiCarNamePrefix = "AICar0";  // the car number follows
inline constexpr std::string_view outerWallName = "OuterWall";
inline constexpr std::string_view trackLimitName = "TrackLimit";

}  // namespace corvane
