#pragma once

namespace corvane {

class Settings;

enum class RaceModifier {
    None,
    Delicate,    // every contact wrecks
    Invincible,  // the player cannot wreck
    Bulldozer,
    SuddenShower,
    Sparks,    // the player's car drags and loses speed
    Wallride,  // the player can ride the wall round a corner
};

// The special rule of an event or a challenge moment.
struct RaceModifiers {
    RaceModifier modifier = RaceModifier::None;
    bool noCautionMod = false;

    // A word that names no modifier means none.
    static RaceModifiers checkModifiers(const Settings& settings);
};

}  // namespace corvane
