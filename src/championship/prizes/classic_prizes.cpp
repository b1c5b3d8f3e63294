/*
 * Draws the classic page's prize, saves it at once and returns what the page should show and where
 * it leads next. A player without the newUser key gets a first car, whatever prize type is stored.
 * For others the type selects parts for a car, an event's alt paint or just a way on to the store.
 * Parts prizes differ in two things: the category that drawCar() picks from and the function that
 * draws the amount.
 */
#include "championship/prizes/classic_prizes.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "championship/prizes/bundle_prizes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "rules/bundles.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int firstCarParts = 10;
// Repeats act as weights: in an even pick 5, 10 and 12 each come up twice in 9, the other amounts
// once.
constexpr int eventAmounts[] = {5, 5, 7, 10, 10, 12, 12, 15, 25};
constexpr int eventAltRedraws = 24;

// carKeys is a list split at the commas, without blanks. A key is the carset followed by the car's
// number: "cup2018" is car 18 of "cup20".
struct Category {
    std::string_view name;
    std::string_view carKeys;
};

constexpr Category categories[] = {
    {"Testing", "cup209,cup2018,cup2048"},
    {"2020Pt1", "cup207,cup209,cup2012,cup2017,cup2043"},
    {"2020Pt2", "cup2037,cup2047,cup2066,cup2077,cup2095"},
    {"Playoffs", "cup202,cup209,cup2011,cup2022"},
    {"Halloween", "cup203,cup2018,cup2032,cup2042,cup2088"},
    {"CheckersWreckers", "cup205,cup206,cup2020,cup2041,cup2088,cup2299"},
    {"Rookies", "cup200,cup2041,cup2038,cup2095,cup208,cup2015"},
    {"Specific", "cup2018"},
    {"Rarity3", "cup202,cup204,cup209,cup2011,cup2018,cup2019,cup2022,cup2048"},
    {"PartTimers", "cup2215,cup2216,cup2227,cup2266,cup2277,cup2278"},
    {"Thanksgiving", "cup202,cup2013,cup2019,cup2022,cup2051"},
};

// A listed category draws from its own keys, so it can name a car such as "cup2299", whose number
// is too high for prizeCarsOf(). An unlisted name draws from the "cup20" cars, joined by those of
// "cup22" unless it is "Everyone".
CarId drawCar(const DriverNames& cars, Random& random, std::string_view category) {
    if (const auto* listed = std::ranges::find(categories, category, &Category::name); listed != std::end(categories)) {
        // value() throws on a key that cannot be parsed, so the entries in the table must be well
        // formed.
        return parseCarKey(random.pick(split(listed->carKeys, ','))).value();
    }
    std::vector<CarId> pool = prizeCarsOf(cars, "cup20");
    if (category != "Everyone") std::ranges::move(prizeCarsOf(cars, "cup22"), std::back_inserter(pool));
    return random.pick(pool);
}

int drawEventParts(Random& random) {
    return random.pick(eventAmounts);
}

ClassicPrize grantParts(const DriverNames& cars, Random& random, std::string_view category, int (*drawParts)(Random&)) {
    const CarId car = drawCar(cars, random, category);
    const int amount = drawParts(random);
    // Adds to the parts the car already has, whereas grantFirstCar() sets the count outright.
    cars.settings().add(keys::carGears(car), amount);
    return {.text = fmt::format("{} +{}", cars.getName(car).value_or(""), amount), .paint = PaintId{car}};
}

ClassicPrize grantFirstCar(const DriverNames& cars, Random& random) {
    const CarId car = drawCar(cars, random, "Rookies");
    Settings& settings = cars.settings();
    settings.set(keys::carGears(car), firstCarParts);
    settings.set(keys::carClass(car), 0);
    return {.title = "Rookie, you need a ride!",
            .text = fmt::format("{} +{}", cars.getDefaultName(car).value_or(""), firstCarParts),
            .paint = PaintId{car},
            .next = ClassicPrize::Next::Garage};
}

ClassicPrize grantEventAlt(const DriverNames& cars, Random& random) {
    Settings& settings = cars.settings();
    // Kept in a named string because the pieces from split() are views into it.
    const std::string ids = settings.get(keys::eventRewards);
    std::vector<PaintId> candidates;
    for (const std::string_view id : split(ids, ',')) {
        // Ids that do not parse are passed over. If none is left, the default prize is returned,
        // which has no paint.
        if (const auto paint = parseAltPaintId(id)) candidates.push_back(*paint);
    }
    if (candidates.empty()) return {};

    const auto isOwned = [&](const PaintId& paint) {
        return settings.get(keys::altUnlocked(paint.car, paint.alt)) == 1;
    };
    PaintId paint = random.pick(candidates);
    logLine("Rand Alt Picked - {}", liveryName(paint.car, paint.alt));
    // Redraws may hit the same paint again, so the limit is what ends the loop when all candidates
    // are owned. With four candidates, one of them not owned, and an even pick, all 25 draws miss
    // about once in 1,300.
    for (int redraw = 0; redraw < eventAltRedraws && isOwned(paint); ++redraw) paint = random.pick(candidates);
    // Nothing is saved for a duplicate, but its paint is returned so that the page can show it.
    if (isOwned(paint)) return {.text = "Duplicate Alt Found! Sorry..", .paint = paint};

    settings.set(keys::altUnlocked(paint.car, paint.alt), 1);
    // A named string, because the view below may point into it when the paint has no driver of its
    // own.
    const std::string ownDriver = cars.getName(paint.car).value_or("");
    const std::string_view driver = AltPaints::getAltPaintDriver(paint.car, paint.alt).value_or(ownDriver);
    return {.text = fmt::format("New {} Alt Unlocked", driver), .paint = paint};
}

}  // namespace

ClassicPrize grantClassicPrize(const DriverNames& cars, Random& random) {
    Settings& settings = cars.settings();
    // The key's presence counts, not its value, and it must be tested before the next line sets
    // it. From then on this branch is closed, so the first car is granted once.
    const bool firstCar = !settings.has(keys::newUser);
    settings.set(keys::newUser, 1);
    if (firstCar) return grantFirstCar(cars, random);

    logLine("Prize: {}", settings.get(keys::prizeType));
    const std::optional<PrizeType> type = storedPrizeType(settings);
    if (!type) return {};
    switch (*type) {
        case PrizeType::FreeDaily: return grantParts(cars, random, "", drawDailyParts);
        case PrizeType::MysteryGarage: return grantParts(cars, random, "", drawMysteryParts);
        case PrizeType::ThreeRareGarage: return grantParts(cars, random, "Specific", drawMysteryParts);
        // The category is passed as a view of a temporary string, which lives until the call has
        // returned.
        case PrizeType::EventGarage: return grantParts(cars, random, settings.get(keys::eventPrizeset), drawEventParts);
        case PrizeType::EventAlt: return grantEventAlt(cars, random);
        case PrizeType::Dailies: return {.next = ClassicPrize::Next::Store};
        default: return {};
    }
}

}  // namespace corvane
