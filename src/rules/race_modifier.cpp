/*
 * Maps a word to its race modifier by exact comparison, so "Sparks" with a capital gives None, and
 * a new rule needs a line here besides its enumerator.
 */
#include "rules/race_modifier.h"

namespace corvane {

RaceModifier parseModifier(std::string_view word) {
    if (word == "delicate") return RaceModifier::Delicate;
    if (word == "invincible") return RaceModifier::Invincible;
    if (word == "bulldozer") return RaceModifier::Bulldozer;
    if (word == "suddenshower") return RaceModifier::SuddenShower;
    if (word == "sparks") return RaceModifier::Sparks;
    if (word == "wallride") return RaceModifier::Wallride;
    return RaceModifier::None;
}

}  // namespace corvane
