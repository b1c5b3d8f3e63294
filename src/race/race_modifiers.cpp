#include "race/race_modifiers.h"

#include <string_view>

#include "rules/series_index.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

RaceModifier parseModifier(std::string_view word) {
    if (word == "delicate") return RaceModifier::Delicate;
    if (word == "invincible") return RaceModifier::Invincible;
    if (word == "bulldozer") return RaceModifier::Bulldozer;
    if (word == "suddenshower") return RaceModifier::SuddenShower;
    if (word == "sparks") return RaceModifier::Sparks;
    if (word == "wallride") return RaceModifier::Wallride;
    return RaceModifier::None;
}

}  // namespace

RaceModifiers RaceModifiers::checkModifiers(const Settings& settings) {
    const bool live = SeriesIndex::current(settings) == SeriesIndex::liveMoment() && settings.has(keys::liveMomentMods);
    return {.modifier = parseModifier(settings.get(live ? keys::liveMomentMods : keys::raceModifier)),
            .noCautionMod = settings.get(keys::raceCautions, 1) == 0};
}

}  // namespace corvane
