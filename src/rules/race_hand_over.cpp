/*
 * Decides which carset the player's car and the rest of the field come from, and deletes from the
 * settings what earlier races left there. Both fieldCarset functions end at racedCarset when
 * nothing more specific is stored. The erasing functions widen step by step: clearRaceSetup runs
 * clearRaceHandOver first and then drops the kind of race, its mod and the event's choices too.
 */
#include "rules/race_hand_over.h"

#include "rules/race_type.h"
#include "rules/series_index.h"
#include "save/car_id.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {

std::string racedCarset(const Settings& settings) {
    return settings.get(settings.has(keys::fixedSeries) ? keys::fixedSeries : keys::carSeries);
}

std::string fieldCarset(const Settings& settings) {
    // A championship whose stored index does not parse falls through and is treated like any other
    // race.
    if (readRaceType(settings) == RaceType::Championship) {
        if (const std::optional<SeriesIndex> season = SeriesIndex::current(settings)) {
            return fieldCarset(settings, *season);
        }
    }
    return settings.has(keys::currentModSeries) ? settings.get(keys::currentModSeries) : racedCarset(settings);
}

// A season's keys are named after its mod, so a mod's season cannot change carsets half way.
std::string fieldCarset(const Settings& settings, const SeriesIndex& season) {
    // A mod season with an empty key goes on to the frozen carset, as a built-in one does.
    if (season.kind == SeriesIndex::Kind::Mod && !season.modKey.empty()) return season.modKey;
    const auto frozen = keys::seasonCarSeries(season.storageName());
    return settings.has(frozen) ? settings.get(frozen) : racedCarset(settings);
}

void eraseClassification(Settings& settings) {
    for (int place = 0; place < storedPlaces; ++place) {
        settings.erase(keys::finishPosition(place), keys::dnfPosition(place), keys::dnfLap(place));
    }
}

void eraseRestart(Settings& settings) {
    settings.erase(keys::spawnFromCaution, keys::cautionLap);
    for (int place = 0; place < storedPlaces; ++place) settings.erase(keys::cautionPosition(place));
}

void clearRaceHandOver(Settings& settings) {
    settings.erase(keys::midRaceLoading, keys::activePath, keys::raceMoment, keys::startingLap, keys::customRaceLaps,
                   keys::raceModifier, keys::customFieldOrder, keys::momentComplete, keys::raceAILevel,
                   keys::spawnFromCaution, keys::raceAltPaintsChosen, keys::seriesPrizeAmt);
    // Finishing positions are left alone here; eraseClassification deletes those.
    for (int index = 0; index < carNumberCount; ++index) {
        settings.erase(keys::raceAltPaint(index), keys::cautionPosition(index), keys::dnfPosition(index),
                       keys::dnfLap(index));
    }
}

void clearRaceSetup(Settings& settings) {
    clearRaceHandOver(settings);
    settings.erase(keys::raceType, keys::currentModSeries, keys::raceCautions, keys::raceEntries, keys::fixedSeries,
                   keys::customCar, keys::customField, keys::eventReplay);
    // Set to zero rather than erased, so the key exists afterwards.
    settings.set(keys::expAdded, 0);
}

}  // namespace corvane
