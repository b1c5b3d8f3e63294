/*
 * Reads the race's modifier and caution switch from the settings. The live moment's modifier
 * applies only if its series is current and one is stored; cautions stay on unless stored as 0.
 */
#include "race/race_modifiers.h"

#include "rules/series_index.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {

RaceModifiers RaceModifiers::checkModifiers(const Settings& settings) {
    const bool live = SeriesIndex::current(settings) == SeriesIndex::liveMoment() && settings.has(keys::liveMomentMods);
    return {.modifier = parseModifier(settings.get(live ? keys::liveMomentMods : keys::raceModifier)),
            .noCautionMod = settings.get(keys::raceCautions, 1) == 0};
}

}  // namespace corvane
