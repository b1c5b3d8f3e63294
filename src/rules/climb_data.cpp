/*
 * Applies the career's rules to numbers and names kept in the settings. Reputation ties the rules
 * together: the ladder maps it to a carset and to the rarity of the cars on offer, while
 * calcBaseElo and calcEloDiffFromTarget work out how a race changes it, without storing anything.
 * The searches of the ladder by reputation and of the reviews by place take the first row whose
 * threshold is reached, so both tables run from the highest threshold down and end in a row that
 * accepts any number.
 */
#include "rules/climb_data.h"

#include <algorithm>
#include <limits>

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "rules/series_data.h"
#include "rules/series_index.h"
#include "rules/track_data.h"
#include "save/keys/career.h"
#include "save/settings.h"

namespace corvane {
namespace {

// As a threshold this is reached by any int, which keeps the search in getSeriesFromRep from
// running off the ladder.
constexpr int anyReputation = std::numeric_limits<int>::min();

// One carset of the career, with the lowest reputation for each thing it has to give.
struct Rung {
    std::string_view carset;
    int calendar;  // a sub-series of the seasons menu
    // Separate from the offers: at a reputation of 2500, cup25 already offers rarity 1, while
    // xfi25 is still the carset that suits the player.
    int suitsFrom;
    int rarity1From;
    int rarity2From;
    int rarity4From;
};

// clang-format off
constexpr Rung ladder[] = {
    {"cup25", 12, 2501,          2500,          3500, 5000},
    {"xfi25", 13, 1501,          1250,          1750, 3000},
    {"cts25", 14, 751,           750,           1000, 1750},
    {"arc25", 15, anyReputation, anyReputation, 251,  750},
};
// clang-format on
static_assert(std::ranges::equal(ladder, ClimbData::seriesArray, {}, &Rung::carset));

constexpr int targetWithoutCar = 43;
constexpr int targetBase = 40;
constexpr int placesPerRarity = 8;
constexpr int breakEvenPlace = 32;
constexpr int reputationPerPlaceGained = 2;

struct Review {
    int placesAheadOfTarget;  // at least
    std::string_view text;
};

// The order matters, as the first row reached is taken: a row placed above one with a higher
// threshold would hide it.
constexpr Review reviews[] = {
    {30,
     "You're performing well above all expectations this season and we feel so lucky to have signed you for this "
     "season. We will happily extend your contract with us at the end of the season, but will equally understand if "
     "you are destined for bigger things. Keep up the great work!"},
    {20,
     "You're performing brilliantly so far this season and we're looking on track to exceed all our targets as a "
     "team. We will gladly offer you a contract extension if you want to continue on with us next season. Thanks for"
     " all your efforts!"},
    {9,
     "You're performances have been really solid this season and we're grateful for your efforts. You're clearly "
     "extracting the maximum out of the car this season and are helping this team to perform above expectation. "
     "Thanks for your continued hard work!"},
    {4,
     "You're doing a great job so far this season, and we are looking set to finish higher than where we expected to"
     " be thanks to your strong driving."},
    {-3,
     "You're performing right around the level of what we were hoping to get from you at the start of the season. "
     "We're happy to have you as our driver. Keep up the good work."},
    {-10,
     "You're performing slightly below expectations so far this season. Whilst we have seen glimpses of your best "
     "abilities, we do hope to see you reach a higher standard of consistency as the season continues. Thanks for "
     "your efforts."},
    {-17,
     "You're performances have been well below expectation so far this year. We need a driver that can deliver on "
     "our sponsorship targets as a team, and right now we need to see more from you. Please work with the team to "
     "improve and find consistency."},
    {std::numeric_limits<int>::min(),
     "We are currently re-evaluating your position as a driver for this team. We feel like your ability as a driver "
     "has not been reflected by your results this season. Please be aware that we are exploring all possible "
     "options."},
};

const Rung* findRung(std::string_view carset) {
    const Rung* rung = std::ranges::find(ladder, carset, &Rung::carset);
    return rung == std::end(ladder) ? nullptr : rung;
}

// Writing the value back makes a starting value permanent, which is why the getters built on this
// are not const. Even getSeriesFromRep stores a reputation of 250 when there was none.
int getOrStore(Settings& settings, IntKey key, int startingValue) {
    const int value = settings.get(key, startingValue);
    settings.set(key, value);
    return value;
}

// The key's presence decides, not its content, so a stored empty text still counts as a value.
std::optional<std::string> storedText(const Settings& settings, TextKey key) {
    return settings.has(key) ? std::optional(settings.get(key)) : std::nullopt;
}

}  // namespace

int ClimbData::getClimbSeason() {
    return getOrStore(settings_, keys::climbSeason, firstSeason);
}

int ClimbData::getSeasonRound() {
    return getOrStore(settings_, keys::climbRound, preSeasonRound);
}

int ClimbData::getReputation() {
    return getOrStore(settings_, keys::climbReputation, startingReputation);
}

int ClimbData::resetSeasonRound() {
    settings_.set(keys::climbRound, preSeasonRound);
    return preSeasonRound;
}

int ClimbData::incrementRound() {
    // From preSeasonRound, -1, the first step lands on 0, the index of the opening race.
    return settings_.add(keys::climbRound, 1);
}

void ClimbData::incrementSeason() {
    // The sum is made in 64 bits, so the largest int cannot overflow before saturate narrows it.
    // Without a stored season, getClimbSeason supplies 1 and the result is 2.
    settings_.set(keys::climbSeason, saturate(std::int64_t{getClimbSeason()} + 1));
}

std::optional<std::string> ClimbData::getCurrentSeries() const {
    return storedText(settings_, keys::contractedSeries);
}

std::optional<std::string> ClimbData::getPlayerName() const {
    const auto firstName = getPlayerFirstName();
    // The first name alone decides whether there is a player; the last name is read without such a
    // test.
    if (!firstName) return std::nullopt;
    return *firstName + " " + settings_.get(keys::climbLastName);
}

std::optional<std::string> ClimbData::getPlayerFirstName() const {
    return storedText(settings_, keys::climbFirstName);
}

std::optional<std::string> ClimbData::getPlayerLastName() const {
    return storedText(settings_, keys::climbLastName);
}

int ClimbData::getAIReputation(const CarId& car) const {
    return settings_.get(keys::aiReputation(car));
}

std::string_view ClimbData::getSeriesFromRep() {
    const int reputation = getReputation();
    // A reputation of 900 misses 2501 and 1501 but reaches 751, giving cts25. The result can be
    // dereferenced because the last rung accepts any reputation.
    return std::ranges::find_if(ladder, [&](const Rung& rung) { return reputation >= rung.suitsFrom; })->carset;
}

int ClimbData::getRatingFromRep(std::string_view carset) {
    const int reputation = getReputation();
    const Rung* rung = findRung(carset);
    if (!rung) return 0;
    // The thresholds are tried from the best rarity down. For cup25, 3600 gives 2 and 2499 gives
    // 0; arc25 gives at least 1 at any reputation, so a player is never left without an offer
    // there.
    if (reputation >= rung->rarity4From) return 4;
    if (reputation >= rung->rarity2From) return 2;
    return reputation >= rung->rarity1From ? 1 : 0;
}

std::string_view ClimbData::getSeriesCalendar(std::string_view carset) {
    const Rung* rung = findRung(carset);
    return SeriesData::getTracklist(seasonsMenu, rung ? rung->calendar : ladder[0].calendar);
}

int ClimbData::getSeriesLength(std::string_view carset) {
    // This is also the round stored after the last race, so the last index with a race is one
    // less.
    return static_cast<int>(parseTrackList(getSeriesCalendar(carset)).size());
}

std::string ClimbData::seriesTypeFromPrefix(std::string_view carset) {
    std::string type = toUpper(carset);
    // Dashes go along with the digits. The range test avoids std::isdigit, which is undefined for
    // a negative char.
    std::erase_if(type, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    return type;
}

int ClimbData::calcTargetPos(const DriverNames& cars, const CarId& car) {
    const int rarity = cars.getRarity(car);
    // A better car raises the demand: rarity 1 expects place 32 and rarity 4 place 8. Rarity 0 is
    // set apart, as the formula would give 40 instead of 43.
    return rarity == 0 ? targetWithoutCar : targetBase - placesPerRarity * rarity;
}

int ClimbData::calcBaseElo(int finishPos) {
    // With places counted from 0, the winner gains 32, index 32 gains nothing and index 39 loses
    // 7.
    return saturate(std::int64_t{breakEvenPlace} - finishPos);
}

int ClimbData::calcEloDiffFromTarget(int finishPos, int targetPos) {
    // The two places count from different starts, so meeting the target exactly still earns 2: a
    // target of 8 and finishPos 7 give 2 * (8 - 7).
    return saturate(reputationPerPlaceGained * (std::int64_t{targetPos} - finishPos));
}

std::string_view ClimbData::loadPerformanceComments(int target, int actual) {
    // Positive means better than expected: a target of 32 and an average of 20 give 12, which
    // picks the review from 9 up.
    const int bias = saturate(std::int64_t{target} - actual);
    logLine("Performance Bias: {} ({} - {})", bias, target, actual);
    return std::ranges::find_if(reviews, [&](const Review& review) { return bias >= review.placesAheadOfTarget; })
        ->text;
}

}  // namespace corvane
