#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/car_names.h"

// The live values that the backend's operator publishes, read as the game reads them. The operator's tool refuses a
// value that the game could not use, and the game passes over one that reaches it all the same.
namespace corvane {

class DriverNames;
class Settings;

// The title data that the game reads under other names than it stores, or does not store. The rest is published under
// the names of its stored keys.
inline constexpr std::string_view targetVersionKey = "TargetVersion";
inline constexpr std::string_view visibilityKey = "MomentVisibility";
inline constexpr std::string_view gridOrderKey = "MomentCustomField";
inline constexpr std::string_view modifierKey = "MomentMods";

// Compares number by number for as long as both versions have one. An empty or unreadable `latest` outdates nothing.
bool isUpToDate(std::string_view version, std::string_view latest);

// The parts of the live moment. Each answers none for a value that its race could not be run with.
std::optional<int> readAILevel(std::string_view text);
std::optional<int> readStartingLap(std::string_view text);
// A circuit that can be raced.
std::optional<int> readCircuitId(std::string_view text);
// A paint of a car that exists.
std::optional<PaintId> readLivery(const DriverNames& cars, std::string_view text);

// Title values by key; none for a key that has none.
using TitleValues = std::function<std::optional<std::string>(std::string_view key)>;

// None when the game can use the value beside those in `with`. Otherwise what is wrong, in one of two ways:
// - its form, which the value alone decides, says what the key takes: `MomentAILevel takes a whole number from 0 to
//   15, not "16"`. A text that is only shown takes anything; a key that the game does not read takes nothing.
// - its fit with the values in `with` that go with it, such as a moment's car with its carset, says why it does not
//   go with them. A value in `with` that is missing or cannot be used itself rules nothing out.
std::optional<std::string> titleValueFault(const DriverNames& cars, std::string_view key, std::string_view value,
                                           const TitleValues& with);

// None when a live moment of these values can be raced: each of the values that its race cannot go without, a missing
// one as empty, and each of those that it can go without that is there and not empty, has its form and fits the
// others. Otherwise what is wrong with the first that cannot be used.
std::optional<std::string> liveMomentFault(const DriverNames& cars, const TitleValues& moment);

// The key that the game stores a value of the live moment under, which is mostly the one it is published under.
std::string_view storedMomentKey(std::string_view published);
// The live moment as the game has stored it, by the keys that it is published under.
TitleValues storedMoment(const Settings& settings);

}  // namespace corvane
