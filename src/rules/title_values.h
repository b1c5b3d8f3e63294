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

// Compares number by number for as long as both versions have one. An empty or unreadable `latest` outdates nothing.
bool isUpToDate(std::string_view version, std::string_view latest);

// The parts of the live moment. Each answers none for a value that its race could not be run with.
std::optional<int> readAILevel(std::string_view text);
std::optional<int> readStartingLap(std::string_view text);
// A circuit that can be raced.
std::optional<int> readCircuitId(std::string_view text);
// A paint of a car that exists.
std::optional<PaintId> readLivery(const DriverNames& cars, std::string_view text);

// None when the game can use the value. Otherwise says what the key takes:
// `MomentAILevel takes a whole number from 0 to 15, not "16"`. A text that is only shown takes anything; a key that
// the game does not read takes nothing.
std::optional<std::string> titleValueFault(const DriverNames& cars, std::string_view key, std::string_view value);

// The title values that a value is judged with, by key; none for a key that has none.
using TitleValues = std::function<std::optional<std::string>(std::string_view key)>;

// The same, and a value of the live moment must also suit the others in `with`: its car must have a number that its
// carset has, and its starting lap must come before the last lap of its race at its circuit and AI level. A value in
// `with` that is missing or cannot be used itself rules nothing out.
std::optional<std::string> titleValueFault(const DriverNames& cars, std::string_view key, std::string_view value,
                                           const TitleValues& with);

// None when a live moment of these values can be raced: each of the values that its race cannot go without is judged
// as above, a missing one as empty. Otherwise what is wrong with the first that cannot be used.
std::optional<std::string> liveMomentFault(const DriverNames& cars, const TitleValues& moment);

}  // namespace corvane
