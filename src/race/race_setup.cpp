/*
 * Turns stored settings into the setup and the circuit layout that a race computes with. Numbers
 * used in arithmetic are clamped on the way in, so that a damaged or extreme stored value can't
 * reach the race. The AI levels depend on the kind of race, which is why that is settled before
 * they are read.
 */
#include "race/race_setup.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "rules/event_data.h"
#include "rules/race_hand_over.h"
#include "rules/race_type.h"
#include "rules/series_data.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Far beyond anything the game stores, and near enough for the race's arithmetic.
constexpr int highestLevel = 100;
constexpr int longestStraight = 100000;
constexpr int mostStepsPerDegree = 100;
constexpr int mostLanes = 10;
constexpr int largestSpeedOffset = 100;

// Finds two levels, one for the race and one for the grid. Both start from the listed level, which
// is the stored one for an event and the series' own otherwise; a custom difficulty can replace
// them outside events.
void readAILevels(const RaceServices& services, RaceSetup& setup) {
    const Settings& settings = services.settings;
    const int menu = settings.get(keys::currentSeries);
    const int subseries = settings.get(keys::currentSubseries);
    // Menu 3 and subseries 1 append "31" to the mod series. The difficulty keys below are looked
    // up by this string, so its form must match that used where they are stored.
    const std::string series = settings.get(keys::currentModSeries) + std::to_string(menu) + std::to_string(subseries);

    // An event's chapter is read once, as it is set up: the backend may withdraw a live moment while it is raced.
    const int listed = setup.event ? settings.get(keys::aiDifficulty) : SeriesData::offlineAILevel(menu, subseries);
    int gridLevel = listed;
    int level = listed;
    // Say the listed level is 3, the custom one 8 and the season's 5. A championship puts the grid
    // at 8 and races at 5, or at 3 if no season level is stored; a single race uses 8 for both.
    if (!setup.event && settings.has(keys::customDifficulty(series))) {
        gridLevel = settings.get(keys::customDifficulty(series));
        level = setup.championship ? settings.get(keys::seasonDifficulty(series), listed) : gridLevel;
    }
    // The two levels have different ceilings, so each is clamped on its own.
    setup.aiLevel = std::clamp(level, 0, highestLevel);
    setup.gridAILevel = std::clamp(gridLevel, 0, maxAILevel);
}

// An official carset is its own physics model; for any other the mod data is asked.
std::string physicsModelOf(const RaceServices& services, const std::string& carset) {
    return DriverNames::isOfficialSeries(carset) ? carset : services.cars.mods().getPhysicsModel(carset);
}

}  // namespace

RaceSetup RaceSetup::read(const RaceServices& services) {
    const Settings& settings = services.settings;
    RaceSetup setup;
    setup.seriesPrefix = racedCarset(settings);
    setup.physicsModel = physicsModelOf(services, setup.seriesPrefix);
    setup.fieldCarset = corvane::fieldCarset(settings);
    setup.fieldPhysicsModel = physicsModelOf(services, setup.fieldCarset);
    // If the name can't be parsed, the player's number and alt stay 0 and playerCarKnown stays
    // false, which keeps Race from overwriting the stored car number.
    if (const std::optional<PaintId> paint = parseLiveryName(settings.get(keys::carTexture))) {
        setup.playerCarKnown = true;
        setup.playerCarNum = paint->car.number;
        setup.playerAlt = paint->alt;
    }

    const RaceType raceType = readRaceType(settings);
    setup.event = raceType == RaceType::Event;
    setup.championship = raceType == RaceType::Championship;
    // What counts is that the key exists, not its value.
    setup.restart = settings.has(keys::spawnFromCaution);

    // Needs event and championship, so it must stay below the lines that set them.
    readAILevels(services, setup);
    setup.aiCarClass = std::clamp(settings.get(keys::subseriesMinClass), 0, highestLevel);
    setup.wreckFreq = settings.get(keys::wreckFreq);
    setup.modifiers = RaceModifiers::checkModifiers(settings);
    return setup;
}

// Values out of range are pulled to the nearest limit instead of being rejected: 0 turns become 1,
// and 2 lanes become 3. Turns can't exceed the number of section slots, so a section counted from
// 1 to turns has its entry in the array. An unknown track type counts as Mid.
CircuitLayout readCircuitLayout(const Settings& settings) {
    CircuitLayout layout{
        .lanes = std::clamp(settings.get(keys::circuitLanes), 3, mostLanes),
        .startLine = std::clamp(settings.get(keys::startLine), 0, longestStraight),
        .speedOffset = std::clamp(settings.get(keys::speedOffset), -largestSpeedOffset, largestSpeedOffset),
        .turns = std::clamp(settings.get(keys::totalTurns), 1, CircuitLayout::sectionSlots),
        .type = parseTrackType(settings.get(keys::trackType)).value_or(TrackType::Mid)};
    // Keys count sections from 1 and the array from 0, so section 1 goes to sections[0]. Every
    // slot is read, including those beyond the circuit's turns. Straight, degrees and steps per
    // degree may each be 0, which code that divides by them has to allow for.
    for (int section = 1; section <= CircuitLayout::sectionSlots; ++section) {
        layout.sections[section - 1] = {
            .straight = std::clamp(settings.get(keys::straightLength(section)), 0, longestStraight),
            .degrees = std::clamp(settings.get(keys::turnLength(section)), 0, 360),
            .stepsPerDegree = std::clamp(settings.get(keys::turnAngle(section)), 0, mostStepsPerDegree)};
    }
    return layout;
}

}  // namespace corvane
