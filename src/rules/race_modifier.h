#pragma once

#include <string_view>

namespace corvane {

// The special rule of an event or a challenge moment.
enum class RaceModifier {
    None,
    Delicate,    // every contact wrecks
    Invincible,  // the player cannot wreck
    Bulldozer,
    SuddenShower,
    Sparks,    // the player's car drags and loses speed
    Wallride,  // the player can ride the wall round a corner
};

// One of six words in lower case; any other means none.
RaceModifier parseModifier(std::string_view word);

}  // namespace corvane
