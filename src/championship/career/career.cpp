/*
 * Runs the career as a chain of steps worked out from the settings. nextStep() derives the coming
 * step from the contract, the round and that round's result, and advanceTime() carries it out by
 * moving the round on, preparing a race or closing the season. The contracted car picks the
 * calendar, and with it the season's end. Results are read and erased here but never given a
 * place, so a race step comes up again until one is stored elsewhere.
 */
#include "championship/career/career.h"

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/car_progress.h"
#include "rules/entry_rules.h"
#include "rules/event_data.h"
#include "rules/race_type.h"
#include "rules/track_data.h"
#include "save/keys/car.h"
#include "save/keys/career.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::string_view starterCarset = "cts25";
constexpr int starterNumbers[] = {33, 44};

constexpr int yearBeforeFirstSeason = 2024;
// Turns the career's difficulty into an AI level: 3 becomes 15.
constexpr int aiLevelsPerDifficulty = 5;
constexpr int missedRoundPlace = 43;
constexpr int openedFlagsCleared = 1000;

constexpr double reputationPerOffer = 1000;
constexpr int baseOffers = 5;

}  // namespace

// settings_ must stay declared ahead of data_ and season_ in the class, since both are built from
// it and members initialise in declaration order.
Career::Career(const DriverNames& cars)
    : cars_(cars), settings_(cars.settings()), data_(settings_), season_(settings_, SeriesIndex::career()) {}

void Career::create(std::string_view firstName, std::string_view lastName, int difficulty) {
    settings_.set(keys::climbFirstName, firstName);
    settings_.set(keys::climbLastName, lastName);
    settings_.set(keys::climbDifficulty, difficulty);
    resetCareerState();
}

void Career::resetCareerState() {
    settings_.set(keys::climbReputation, ClimbData::startingReputation);
    settings_.set(keys::climbRound, ClimbData::preSeasonRound);
    settings_.set(keys::climbSeason, ClimbData::firstSeason);
    settings_.set(keys::emailIndex, 0);
    settings_.erase(keys::climbReputationGain, keys::contractedSeries, keys::contractedNumber, keys::contractedTeam,
                    keys::contractedTarget, keys::contractedPerformance,
                    keys::seasonRound(season_.series().storageName()));
    DriverPoints::erasePoints(settings_, season_.series());
    for (int round = 0; round < carNumberCount; ++round) settings_.erase(keys::climbResult(round));
    for (int id = 0; id < openedFlagsCleared; ++id) settings_.erase(keys::emailOpened(id));
}

void Career::grantStarterCars() {
    for (const int number : starterNumbers) {
        const CarId car{std::string(starterCarset), number};
        if (settings_.get(keys::carUnlocked(car)) == 0) giveCar(settings_, car, 1);
    }
}

std::optional<CarId> Career::contractedCar() const {
    const auto carset = data_.getCurrentSeries();
    if (!carset) return std::nullopt;
    return CarId{*carset, settings_.get(keys::contractedNumber)};
}

std::string_view Career::trackList() const {
    return ClimbData::getSeriesCalendar(data_.getCurrentSeries().value_or(""));
}

std::vector<int> Career::calendar() const {
    return circuitsOf(trackList());
}

int Career::round() {
    // A stored round may lie beyond the calendar, for instance when a new contract brings a
    // shorter one. With 20 circuits a stored 25 counts as 20, which nextStep() takes as the end of
    // the season.
    return std::clamp(data_.getSeasonRound(), ClimbData::preSeasonRound, static_cast<int>(calendar().size()));
}

int Career::year() {
    // The sum is made in 64 bits and then limited to int, so an extreme stored season cannot
    // overflow. Season 1 gives 2025.
    return saturate(std::int64_t{yearBeforeFirstSeason} + data_.getClimbSeason());
}

int Career::result(int round) const {
    return std::clamp(settings_.get(keys::climbResult(round)), 0, carNumberCount);
}

int Career::raceLaps(int trackId) const {
    return calcRaceLaps(settings_, raceSetup(), TrackData::getTrackLaps(trackId));
}

// Every round is one of the career's own championship, set up at the top AI level. The driver's difficulty sets the
// rivals' level alone, which makes no race longer.
LapsSetup Career::raceSetup() const {
    return {.raceType = RaceType::Championship, .series = season_.series().storageName(), .aiDifficulty = maxAILevel};
}

int Career::difficulty() const {
    // The upper limit keeps difficulty() * aiLevelsPerDifficulty from passing maxAILevel.
    return std::clamp(settings_.get(keys::climbDifficulty), 0, maxAILevel / aiLevelsPerDifficulty);
}

std::vector<CarId> Career::generateOffers(Random& random) {
    // Reputation 2500 at difficulty 3 gives 2.5, rounded half to even to 2, then 2 - 3 + 5 = 4
    // offers. The floor of 1 matters once reputation falls well below zero.
    const int wanted =
        std::max(roundHalfEven(data_.getReputation() / reputationPerOffer) - difficulty() + baseOffers, 1);
    std::vector<CarId> pool = offerPool(wanted);
    std::vector<CarId> offers;
    while (std::ssize(offers) < wanted && !pool.empty()) {
        const auto drawn = pool.begin() + random.range(0, static_cast<int>(pool.size()));
        offers.push_back(*drawn);
        pool.erase(drawn);
    }
    // Somebody always takes a chance on a driver, or the career could never go on.
    if (offers.empty()) offers.push_back({std::string(starterCarset), random.pick(starterNumbers)});
    return offers;
}

// The player's cars of the rarity that each series offers, and lesser ones too when those are too few.
std::vector<CarId> Career::offerPool(int wanted) {
    std::vector<CarId> pool, lesser;
    for (const std::string_view carset : ClimbData::seriesArray) {
        const int rating = data_.getRatingFromRep(carset);
        for (const CarId& car : cars_.getCars(carset)) {
            const int rarity = cars_.getRarity(car);
            // Cars rarer than the series' rating, or with a class of 0 or less, enter neither
            // list.
            if (rarity > rating || settings_.get(keys::carClass(car)) <= 0) continue;
            (rarity == rating ? pool : lesser).push_back(car);
        }
    }
    // Lesser cars join as a whole group and are then drawn on equal terms. With 6 offers wanted, 4
    // matching cars and 5 lesser ones, 6 of 9 are drawn, so a matching car can miss out.
    if (std::ssize(pool) < wanted) pool.insert(pool.end(), lesser.begin(), lesser.end());
    return pool;
}

// Overwrites any contract in place and leaves the round and the results as they are, so a change
// of team keeps the season's progress.
void Career::newContract(const CarId& car) {
    settings_.set(keys::contractedSeries, car.carset);
    settings_.set(keys::contractedNumber, car.number);
    settings_.set(keys::contractedTeam, cars_.getTeam(car).value_or(""));
    settings_.set(keys::contractedTarget, ClimbData::calcTargetPos(cars_, car));
    season_.setCar(car.carset, car.number, liveryName(car));
    logLine("NEW CONTRACT");
}

// Averages the finishes of the rounds before the current one, with a missed round counted as 43rd.
// Results of 5, none and 12 give (5 + 43 + 12) / 3 = 20. Before the first round is over there is
// nothing to divide by, and 43 is stored outright.
void Career::calcStats() {
    if (const auto car = contractedCar()) settings_.set(keys::contractedTarget, ClimbData::calcTargetPos(cars_, *car));
    const int rounds = round();
    double places = 0;
    for (int past = 0; past < rounds; ++past) places += result(past) > 0 ? result(past) : missedRoundPlace;
    settings_.set(keys::contractedPerformance, rounds > 0 ? roundHalfEven(places / rounds) : missedRoundPlace);
}

// The order of the tests matters. Without a contract nothing else is considered, and the season's
// two ends are settled before result(), because the round past the last circuit has no race to
// look up.
Career::Step Career::nextStep() {
    const int now = round();
    if (!contractedCar()) return Step::NeedContract;
    if (now == ClimbData::preSeasonRound) return Step::StartSeason;
    if (now == std::ssize(calendar())) return Step::EndSeason;
    return result(now) > 0 ? Step::NextRound : Step::Race;
}

Career::Step Career::advanceTime() {
    // Writes the limited round back, so that an out-of-range stored value is corrected before
    // incrementRound() builds on it.
    settings_.set(keys::climbRound, round());
    logLine("Season Round Pre-Advance: {}", round());
    const Step step = nextStep();
    if (step != Step::NeedContract && step != Step::StartSeason) logLine("Advancing time..");
    switch (step) {
        case Step::StartSeason:
        case Step::NextRound: data_.incrementRound(); break;
        // The round stays put here; once a result exists, nextStep() answers NextRound. A
        // contracted car is certain, as nextStep() would otherwise have answered NeedContract.
        case Step::Race: advanceToRace(*contractedCar()); break;
        case Step::EndSeason: resetSeason(); break;
        case Step::NeedContract: break;
    }
    logLine("Season Round Post-Advance: {}", round());
    return step;
}

// Ends the contract with the season. The calendar's length and the series are read before the
// contract is erased, since the calendar depends on it and the rivals to reset are those of the
// old series.
void Career::resetSeason() {
    const int rounds = static_cast<int>(calendar().size());
    data_.resetSeasonRound();
    resetPoints(settings_.get(keys::contractedSeries));
    settings_.erase(keys::contractedSeries, keys::contractedNumber, keys::contractedTarget);
    for (int round = 0; round < rounds; ++round) settings_.erase(keys::climbResult(round));
    data_.incrementSeason();
}

void Career::advanceToRace(const CarId& car) {
    logLine("Advancing to race..");
    const std::string name = season_.series().storageName();
    const int aiLevel = difficulty() * aiLevelsPerDifficulty;
    settings_.set(keys::seriesTrackList, trackList());
    season_.series().makeCurrent(settings_);
    settings_.set(keys::currentSeriesName, "Div Avuvo");
    EntryRules().store(settings_);
    settings_.set(keys::seriesPrize, "");
    settings_.set(keys::aiDifficulty, raceSetup().aiDifficulty);
    settings_.set(keys::customDifficulty(name), aiLevel);
    settings_.set(keys::activePath, "Championship");
    season_.setRound(round());
    season_.setCalendar(trackList(), ClimbData::getSeriesLength(car.carset));

    // The opening race resets the points and the rivals' reputation and stores the season's car
    // and difficulty. Later rounds must skip this or the standings would be wiped.
    if (round() == 0) {
        logLine("Start A Championship: {}", car.carset);
        resetPoints(car.carset);
        storeRaceType(settings_, RaceType::Championship);
        season_.setCar(car.carset, car.number, liveryName(car));
        settings_.set(keys::seasonDifficulty(name), aiLevel);
        logLine("Start Div Avuvo Season: {}", keys::seasonCarSeries(name).name);
    }
    season_.restoreCar();
    logLine("Div Avuvo Series is {}", car.carset);
}

// Every rival starts a season without points and with their car's base reputation.
void Career::resetPoints(std::string_view carset) {
    logLine("Series: {}", carset);
    DriverPoints::erasePoints(settings_, season_.series());
    for (const CarId& car : cars_.getCars(carset)) settings_.set(keys::aiReputation(car), cars_.getBaseReputation(car));
}

}  // namespace corvane
