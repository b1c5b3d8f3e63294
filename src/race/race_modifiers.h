#pragma once

#include "rules/race_modifier.h"

namespace corvane {

class Settings;

// The special rules of this race.
struct RaceModifiers {
    RaceModifier modifier = RaceModifier::None;
    bool noCautionMod = false;

    // A word that names no modifier means none.
    static RaceModifiers checkModifiers(const Settings& settings);
};

}  // namespace corvane
