/*
 * Gets a race ready and sends the player into it. prepareRace first makes sure that the circuit
 * loads, then stores its length and names, counts the start and clears the last race's remains;
 * startRace adds the change of scene. The length is the circuit's base laps times a multiplier,
 * taken from the player's choice for the series or else from the AI difficulty, and the public
 * calcRaceLaps uses the same path as the stored value.
 */
#include "championship/race_start.h"

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "rules/race_hand_over.h"
#include "rules/race_laps.h"
#include "rules/race_type.h"
#include "rules/track_data.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

struct LapMultiplier {
    int value = 1;
    std::string_view custom;  // what the log calls it, when the player has chosen it
};

// The player's choice is looked up by race type, so an event goes by the AI difficulty. The value
// is returned as stored, and lapMultiple raises it to at least 1.
LapMultiplier lapMultiplier(const Settings& settings, const LapsSetup& setup) {
    if (setup.raceType == RaceType::Single && settings.has(keys::customLaps(setup.series))) {
        return {settings.get(keys::customLaps(setup.series)), "Custom Laps Multi"};
    }
    if (setup.raceType == RaceType::Championship && settings.has(keys::seasonRaceLength(setup.series))) {
        return {settings.get(keys::seasonRaceLength(setup.series)), "Custom Season Laps Multi"};
    }
    return {lapMultipleAt(setup.aiDifficulty)};
}

void setRaceLaps(Settings& settings, int trackId) {
    const LapsSetup setup = LapsSetup::current(settings);
    const LapMultiplier multiplier = lapMultiplier(settings, setup);
    if (!multiplier.custom.empty()) logLine("{}: {}", multiplier.custom, multiplier.value);
    settings.set(keys::raceLaps, calcRaceLaps(settings, setup, TrackData::getTrackLaps(trackId)));
}

void countStart(Settings& settings, const DriverNames& cars) {
    settings.add(keys::totalStarts, 1);
    const std::optional<CarId> car = cars.fromRaceNumber(settings.get(keys::carSeries), settings.get(keys::carChoice));
    if (!car) return;
    const int starts = settings.add(keys::carStarts(*car), 1);
    // Starts are lifted to the car's top fives if they lag behind: 3 starts beside 5 top fives
    // become 5. A car that cannot be resolved has already returned, with only the total counted.
    settings.set(keys::carStarts(*car), std::max(starts, settings.get(keys::carTop5s(*car))));
}

}  // namespace

LapsSetup LapsSetup::current(const Settings& settings) {
    return {.raceType = readRaceType(settings),
            .series = settings.get(keys::currentModSeries) + settings.get(keys::currentSeriesIndex),
            .aiDifficulty = settings.get(keys::aiDifficulty)};
}

int lapMultiple(const Settings& settings, const LapsSetup& setup) {
    return std::max(lapMultiplier(settings, setup).value, 1);
}

int calcRaceLaps(const Settings& settings, const LapsSetup& setup, int baseLaps) {
    return lapsToRace(baseLaps, lapMultiple(settings, setup));
}

int calcRaceLaps(const Settings& settings, int baseLaps) {
    return calcRaceLaps(settings, LapsSetup::current(settings), baseLaps);
}

bool prepareRace(Settings& settings, const DriverNames& cars, int trackId, int position) {
    const std::string_view code = TrackData::getTrackCodeName(trackId);
    // This check stays ahead of the writes, so a refused circuit changes neither the laps nor the
    // start counts.
    if (!TrackData::loadTrackData(settings, code)) return false;
    setRaceLaps(settings, trackId);
    settings.set(keys::trackLocation, code);
    settings.set(keys::currentCircuit, code);
    // keepBestFinish later files the result under this text.
    settings.set(keys::currentTrack, std::to_string(position));
    countStart(settings, cars);

    // readClassification accepts whatever places are stored, so old ones must not mix with the new
    // race's.
    eraseClassification(settings);
    eraseRestart(settings);
    settings.erase(keys::raceAltPaintsChosen);
    return true;
}

bool startRace(Engine& engine, Settings& settings, const DriverNames& cars, int trackId, int position) {
    // The scene loads only after a successful preparation. If the loading itself fails, the answer
    // is false but the start stays counted.
    return prepareRace(settings, cars, trackId, position) && engine.loadScene(TrackData::getTrackCodeName(trackId));
}

}  // namespace corvane
