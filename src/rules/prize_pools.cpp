/*
 * Turns a prize category's word into the list of cars it stands for, in a preview or a payout.
 * prizePool first looks for cars that the word names outright and returns those unfiltered.
 * Otherwise findCategory turns the word into a rule, carsetsToWalk picks the carsets to search,
 * and belongsTo and isOnOffer decide on each car. The use matters at each stage: it limits which
 * words are known, which carsets are searched and whether a car's progress counts.
 */
#include "rules/prize_pools.h"

#include <optional>
#include <span>

#include "catalogue/driver_names.h"
#include "catalogue/teams.h"
#include "engine/core/log.h"
#include "rules/car_progress.h"

namespace corvane {
namespace {

// A set of PoolUse values.
using Uses = unsigned;

// Each use has a bit of its own, so sets are joined with | and tested with &.
constexpr Uses only(PoolUse use) {
    return 1U << static_cast<unsigned>(use);
}

constexpr Uses series = only(PoolUse::SeriesPreview);
constexpr Uses events = only(PoolUse::EventPreview);
constexpr Uses payout = only(PoolUse::Payout);
constexpr Uses everywhere = series | events | payout;

// A prize category that picks cars by their properties. A field left at its default lets every car through.
struct Category {
    std::string_view word;
    Uses knownTo = everywhere;
    std::string_view carset;
    int minRarity = 0;
    int maxRarity = topRarity;
    std::optional<DriverType> type;
    std::string_view manufacturer;
    std::string_view team;
    // Consulted for payouts only, where it also lets through cars that are already at their top
    // class.
    bool paysTopClassCars = false;

    // False for a word such as "cup241", whose carset is cup24: it names part of a carset, and
    // carsetsToWalk and isOnOffer then treat it differently.
    bool isWholeCarset() const { return !carset.empty() && carset == word; }
};

constexpr Category ofRarity(std::string_view word, int rarity) {
    return {.word = word, .minRarity = rarity, .maxRarity = rarity};
}

constexpr Category ofType(std::string_view word, DriverType type, Uses knownTo = everywhere) {
    return {.word = word, .knownTo = knownTo, .type = type};
}

constexpr Category ofManufacturer(std::string_view code, Uses knownTo = everywhere) {
    return {.word = code, .knownTo = knownTo, .manufacturer = code};
}

constexpr Category commonOfManufacturer(std::string_view word, Uses knownTo = everywhere) {
    // The code is the word's first three characters, so "TYT1" means manufacturer TYT at rarity 1.
    return {.word = word, .knownTo = knownTo, .minRarity = 1, .maxRarity = 1, .manufacturer = word.substr(0, 3)};
}

constexpr Category ofCarset(std::string_view key, Uses knownTo = everywhere) {
    return {.word = key, .knownTo = knownTo, .carset = key};
}

// "cup241" is the cars of rarity 1 in cup24.
constexpr Category ofCarsetAndRarity(std::string_view word) {
    // Both parts are cut out by position, so the word must be a five-character carset key followed
    // by a single digit.
    const int rarity = word.back() - '0';
    return {.word = word, .knownTo = series, .carset = word.substr(0, 5), .minRarity = rarity, .maxRarity = rarity};
}

// clang-format off
constexpr Category categories[] = {
    ofRarity("Rarity1", 1), ofRarity("Rarity2", 2), ofRarity("Rarity3", 3), ofRarity("Rarity4", 4),
    {.word = "Rarity3Plus", .knownTo = series | payout, .minRarity = 3, .paysTopClassCars = true},

    ofType("Rookies", DriverType::Rookie),
    ofType("Intimidator", DriverType::Intimidator),
    ofType("Strategist", DriverType::Strategist),
    ofType("Closer", DriverType::Closer),
    ofType("Legend", DriverType::Legend),
    ofType("Dominator", DriverType::Dominator),
    ofType("Blocker", DriverType::Blocker),
    ofType("Pusher", DriverType::Pusher, series),

    ofManufacturer("TYT"), ofManufacturer("FRD"), ofManufacturer("CHV"),
    ofManufacturer("HON", series | payout), ofManufacturer("DDG", series | payout),
    commonOfManufacturer("TYT1"), commonOfManufacturer("FRD1"), commonOfManufacturer("CHV1"),
    commonOfManufacturer("HON1", series | payout),

    ofCarset("cup20"), ofCarset("cup22"), ofCarset("cup23"), ofCarset("cup24"), ofCarset("cup25"), ofCarset("xfi25"),
    ofCarset("cts25"), ofCarset("arc25"), ofCarset("irl23"), ofCarset("irl24"), ofCarset("irc00"), ofCarset("qzc15"),
    ofCarset("cup26", events | payout),

    ofCarsetAndRarity("cup241"), ofCarsetAndRarity("cup242"), ofCarsetAndRarity("cup243"),
    ofCarsetAndRarity("cup251"), ofCarsetAndRarity("cup252"), ofCarsetAndRarity("cup253"),
    ofCarsetAndRarity("cup261"), ofCarsetAndRarity("cup262"), ofCarsetAndRarity("cup263"),
    ofCarsetAndRarity("irl241"),
    {.word = "Xfi2", .knownTo = series | payout, .carset = "xfi25", .minRarity = 2, .paysTopClassCars = true},
};

// The teams whose code is a category.
constexpr int prizeTeamGroups[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 19,
                                   20, 21, 22, 23, 24, 25, 45, 46, 47, 48, 49, 50, 51, 52, 53};
// clang-format on

// A category that names its cars, one row for each.
struct FixedPrize {
    std::string_view word;
    Uses knownTo;
    std::string_view carset;
    int number;
};

// clang-format off
constexpr FixedPrize fixedPrizes[] = {
    {"Kelloran20", events | payout, "cup20", 4},
    {"Kelloran22", events | payout, "cup22", 4},
    {"Kelloran23", events | payout, "cup23", 4},
    {"Pardine",    events | payout, "cup20", 48},
    {"Voskell",    events | payout, "cup20", 3},
    {"Mirrow",     payout, "cup22", 20},
    {"Sandevar",   payout, "cup22", 9},
    {"Fennimar",   payout, "cup22", 22},
    {"Zerlith",    payout, "cup22", 1},
    {"Tauberel",   payout, "cup20", 96},
    {"Tauberel",   payout, "cup22", 99},
    {"Tauberel",   payout, "cup23", 99},
    {"Tauberel",   payout, "cup24", 99},
};
// clang-format on

std::vector<CarId> fixedCars(std::string_view word, PoolUse use) {
    // A word can have several rows: "Tauberel" yields four cars for a payout and none for a
    // preview.
    std::vector<CarId> pool;
    for (const FixedPrize& prize : fixedPrizes) {
        if (prize.word == word && (prize.knownTo & only(use)))
            pool.push_back({std::string(prize.carset), prize.number});
    }
    return pool;
}

Category findCategory(std::string_view word, PoolUse use) {
    for (const Category& category : categories) {
        if (category.word == word && (category.knownTo & only(use))) return category;
    }
    // Reached only when no category has the word for this use, so a category takes precedence over
    // a team with the same code.
    for (const int group : prizeTeamGroups) {
        // The rule holds views of the caller's text and must not outlive it.
        if (teamCode(group) == word) return {.word = word, .team = word};
    }
    // The filters are all at their defaults here, so a word unknown for this use matches any car
    // of the winnable carsets with a rarity from 0 to topRarity, subject to isOnOffer.
    return {};
}

std::span<const std::string_view> carsetsToWalk(const Category& category, PoolUse use) {
    const bool byCarset = !category.carset.empty();
    // A whole carset in a series preview is looked up among the winnable ones, so one that is not
    // in that list gives an empty pool. "cup241" in the same preview searches the unlockable ones.
    const bool winnableOnly = use == PoolUse::SeriesPreview && category.isWholeCarset();
    const bool byTeamInEvent = use == PoolUse::EventPreview && !category.team.empty();
    if ((byCarset && !winnableOnly) || byTeamInEvent) return DriverNames::allUnlockableCarsets;
    return DriverNames::allWinnableCarsets;
}

bool belongsTo(const Category& category, const DriverNames& cars, const CarId& car) {
    const int rarity = cars.getRarity(car);
    // Both bounds are inclusive, which is how ofRarity selects a single rarity with equal bounds.
    return rarity >= category.minRarity && rarity <= category.maxRarity &&
           (!category.type || cars.getType(car) == category.type) &&
           (category.manufacturer.empty() || cars.getManufacturer(car) == category.manufacturer) &&
           (category.team.empty() || cars.getTeam(car) == category.team);
}

bool isOnOffer(const Category& category, PoolUse use, const Settings& settings, const CarId& car) {
    // Wrapped in a lambda so that progress is read only where the answer depends on it; a series
    // preview does without.
    const auto canStillRise = [&] { return !CarProgress::read(settings, car).isMaxClass(); };
    switch (use) {
        case PoolUse::SeriesPreview: return true;
        // A whole carset shows the cars that can still gain a class. Other categories ignore
        // progress and leave out only the highest car number, carNumberCount - 1.
        case PoolUse::EventPreview: return category.isWholeCarset() ? canStillRise() : car.number < carNumberCount - 1;
        case PoolUse::Payout: return category.paysTopClassCars || canStillRise();
    }
    return false;
}

void logCandidate(const Category& category, const CarId& car) {
    // A category without a type compares unequal to Rookie, so it logs nothing here.
    if (category.type == DriverType::Rookie) logLine("Adding {}{}", car.carset, car.number);
    if (category.word == "Xfi2") logLine("Series: {}, Index: {}", car.carset, car.number);
}

}  // namespace

std::vector<CarId> prizePool(const DriverNames& cars, std::string_view category, PoolUse use) {
    const bool paying = use == PoolUse::Payout;
    if (paying && category == altPaintPrize) return {};
    std::vector<CarId> pool = fixedCars(category, use);
    // Named cars skip the rarity and progress checks, so a payout can include one that is already
    // at its top class.
    if (!pool.empty()) return pool;

    const Category rule = findCategory(category, use);
    for (const std::string_view carset : carsetsToWalk(rule, use)) {
        // The walk covers a whole list of carsets, so a rule tied to one carset has to pass over
        // the others; belongsTo does not check the carset.
        if (!rule.carset.empty() && carset != rule.carset) continue;
        if (paying && rule.type == DriverType::Rookie) logLine("Searching {}", carset);
        for (const CarId& car : cars.getCars(carset)) {
            if (!belongsTo(rule, cars, car) || !isOnOffer(rule, use, cars.settings(), car)) continue;
            if (paying) logCandidate(rule, car);
            pool.push_back(car);
        }
    }
    return pool;
}

}  // namespace corvane
