#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "race/race_buttons.h"
#include "race/state/race_state.h"

namespace corvane::playtest {

enum class Style { Idle, Racer, Reckless };

std::optional<Style> parseStyle(std::string_view name);

// Holds the controls of the player's car, and has nothing else: it sees what is on screen and presses buttons.
class Pilot {
public:
    virtual ~Pilot() = default;

    // Before each physics step.
    virtual void drive(const RaceState& race, RaceButtons& buttons) = 0;
};

// Null for Idle.
std::unique_ptr<Pilot> makePilot(Style style, std::uint64_t seed);

}  // namespace corvane::playtest
