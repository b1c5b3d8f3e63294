/*
 * Keeps the championship of one series as values in the settings store, most of them under keys
 * built from the series' storage name. Every answer is read back from there, so a change made
 * through one Season shows in the next. start copies the general race choice into the season's own
 * keys, and prepareRound brings the calendar in line before each race; the round itself moves on
 * when a caller sets it. A season finishes through end and later close, or through quit.
 */
#include "championship/season.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/core/log.h"
#include "rules/field_pools.h"
#include "rules/race_hand_over.h"
#include "rules/race_type.h"
#include "rules/track_data.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::string_view defaultTrackList = "1,2,3,4,5";

int circuitCount(std::string_view trackList) {
    return static_cast<int>(circuitsOf(trackList).size());
}

// When the source is absent, the target keeps the value it had.
void copyIfPresent(Settings& settings, IntKey from, IntKey to) {
    if (settings.has(from)) settings.set(to, settings.get(from));
}

}  // namespace

std::vector<int> circuitsOf(std::string_view trackList) {
    return parseTrackList(trackList.empty() ? defaultTrackList : trackList);
}

// The name comes from the member, since the parameter has been moved from by then. This relies on
// series_ being declared before name_.
Season::Season(Settings& settings, SeriesIndex series)
    : settings_(settings), series_(std::move(series)), name_(series_.storageName()) {}

std::optional<Season> Season::current(Settings& settings) {
    const std::optional<SeriesIndex> series = SeriesIndex::current(settings);
    if (!series) return std::nullopt;
    return Season(settings, *series);
}

int Season::round() const {
    return std::max(settings_.get(keys::seasonRound(name_)), 0);
}

int Season::length() const {
    return std::max(settings_.get(keys::seasonLength(name_)), 0);
}

std::string Season::carset() const {
    return settings_.get(keys::seasonCarSeries(name_));
}

std::string Season::fieldCarset() const {
    // Qualified, because the member function hides the free one of the same name.
    return corvane::fieldCarset(settings_, series_);
}

// With 3 of 5 rounds completed, the last race is min(3, 5) - 1 = 2. Before the first result, -1 is
// raised to 0, and a round past the length stays at the final race.
int Season::fieldSize(const DriverNames& cars) const {
    // As the grid of its last round had it.
    const int lastRace = std::max(std::min(round(), length()) - 1, 0);
    return FieldPools::spawnSeason(settings_, cars, series_, fieldCarset(), lastRace)
        .seatPlayer(settings_.get(keys::seasonCarChoice(name_)));
}

std::vector<int> Season::circuits() const {
    return circuitsOf(settings_.get(keys::seasonTracklist(name_)));
}

// The player's car is looked up in its own carset, the others in the field's. Points are stored by
// race number, and setIfMissing leaves those already won alone.
std::vector<Standing> Season::standings(const DriverNames& cars) {
    const std::optional<CarId> own = cars.fromRaceNumber(carset(), settings_.get(keys::seasonCarChoice(name_)));
    std::vector<Standing> table = DriverPoints::standings(settings_, cars, series_, fieldCarset(), own);
    for (const Standing& standing : table) settings_.setIfMissing(keys::seasonPoints(name_, standing.raceNumber), 0);
    return table;
}

void Season::start(const DriverNames& cars) {
    const std::string trackList = settings_.get(keys::seriesTrackList);
    storeRaceType(settings_, RaceType::Championship);
    setRound(0);
    // An empty list is stored as it is but counted as the default circuits, so its length is 5.
    setCalendar(trackList, circuitCount(trackList));
    copyIfPresent(settings_, keys::customLaps(name_), keys::seasonRaceLength(name_));
    copyIfPresent(settings_, keys::customDifficulty(name_), keys::seasonDifficulty(name_));
    setCar(settings_.get(keys::carSeries), settings_.get(keys::carChoice), settings_.get(keys::carTexture));
    DriverPoints::resetPoints(settings_, cars, series_, fieldCarset());
    logLine("Start Championship: {}", keys::seasonCarSeries(name_).name);
}

void Season::setCalendar(std::string_view trackList, int length) {
    settings_.set(keys::seasonTracklist(name_), trackList);
    settings_.set(keys::seasonLength(name_), length);
}

void Season::setCar(std::string_view carset, int raceNumber, std::string_view livery) {
    settings_.set(keys::seasonCarSeries(name_), carset);
    settings_.set(keys::seasonCarChoice(name_), raceNumber);
    settings_.set(keys::seasonCarTexture(name_), livery);
}

void Season::setRound(int round) {
    settings_.set(keys::seasonRound(name_), round);
}

// The reverse of what start does with the car: the season's copy goes back into the general keys.
void Season::restoreCar() {
    settings_.set(keys::carTexture, settings_.get(keys::seasonCarTexture(name_)));
    settings_.set(keys::carChoice, settings_.get(keys::seasonCarChoice(name_)));
    settings_.set(keys::carSeries, carset());
}

std::optional<int> Season::prepareRound() {
    const std::string trackList = settings_.get(keys::seriesTrackList);
    int rounds = circuitCount(trackList);
    if (settings_.has(keys::seasonRound(name_))) {
        // A stored length outlives a change of track list; the count fills in when there is none.
        // With a length of 5 and a list cut to 3 circuits, min(3, 5) = 3 rounds are raced.
        setCalendar(trackList, settings_.get(keys::seasonLength(name_), rounds));
        rounds = std::min(rounds, length());
    }
    settings_.set(keys::carSeries, carset());
    if (round() < rounds) return round();

    setRound(0);
    storeRaceType(settings_, RaceType::Single);
    return std::nullopt;
}

bool Season::end(const DriverNames& cars) {
    logLine("Championship Ended");
    if (cars.mods().isModSeries(carset())) {
        forgoReward();
        return false;
    }
    // The round stays at its end here, so the season still counts as over until close erases it.
    settings_.set(keys::championshipReward, 1);
    logLine("To Race Rewards");
    return true;
}

void Season::quit() {
    logLine("Championship Quit");
    forgoReward();
    settings_.erase(keys::raceType);
}

// Erases the round instead of storing 0, so prepareRound no longer finds one and leaves the
// calendar alone.
void Season::close() {
    settings_.erase(keys::championshipSubseries, keys::seasonRound(name_));
}

void Season::forgoReward() {
    setRound(0);
    settings_.erase(keys::seriesPrize, keys::momentComplete, keys::seriesPrizeAmt);
    settings_.set(keys::championshipReward, 0);
}

}  // namespace corvane
