#pragma once

#include <array>
#include <string_view>

// What the race and the generator of its sounds agree on.
namespace corvane::sounds {

// The engine is recorded at each of these speeds, on and off the throttle: "Sounds/Engine/on5200", ".../off5200".
inline constexpr std::array engineLayerRpms{2400, 3800, 5200, 6500, 7800, 9000};
inline constexpr std::string_view engineOn = "Sounds/Engine/on";
inline constexpr std::string_view engineOff = "Sounds/Engine/off";
// The note rises with the engine speed to this power, which makes more of the narrow rev range of an oval. The
// recordings follow the same curve, so that two layers that sound together are in tune.
inline constexpr float enginePitchExaggeration = 1.5F;

inline constexpr std::string_view engineStart = "Sounds/Engine/start";
inline constexpr std::string_view carEngine = "Sounds/carEngine";
inline constexpr std::string_view raceCrowd = "Sounds/raceCrowd";

// These are followed by a number, from 1.
inline constexpr std::string_view engineShift = "Sounds/Engine/shift";
inline constexpr std::string_view skid = "Sounds/Effects/skid";
inline constexpr std::string_view scrape = "Sounds/Effects/scrape";
inline constexpr std::string_view impact = "Sounds/Effects/impact";
inline constexpr std::string_view gearShift = "Sounds/Effects/gearShift";
inline constexpr std::string_view grass = "Sounds/Effects/grass";

// This is followed by a list's name and a number: "Sounds/Commentary/whiteFlag2".
inline constexpr std::string_view commentary = "Sounds/Commentary/";

}  // namespace corvane::sounds
