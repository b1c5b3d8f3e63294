/*
 * Turns comma-separated entries into the store's lists of picks. The published list, the day's
 * random draw and the fixed starter list all pass through parsePicks, so one filter applies to the
 * three. The daily draw is saved as text and read back from the settings, which keeps the offer
 * the same until its key is removed.
 */
#include "menus/store/store_picks.h"

#include <algorithm>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "save/keys/online.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int dailyPickCount = 25;
constexpr int firstDailyCandidate = 100;
constexpr int dailyAltOdds = 10;

constexpr std::string_view starterEntries =
    "cup2640,cup2642,cup2660,cup2534,cup2547,xfi2525,xfi2591,cts2574,cts2591,arc2572,arc254,irl248,irl2417,qzc157,"
    "qzc1528";

// Keeps the order of the entries, and drops a bad one without giving up the rest.
std::vector<StorePick> parsePicks(std::string_view list) {
    std::vector<StorePick> picks;
    for (const std::string_view entry : split(list, ',')) {
        auto pick = StorePick::parse(entry);
        if (pick && !DriverNames::isStoreRetired(pick->paint.car)) picks.push_back(std::move(*pick));
    }
    return picks;
}

std::string drawDailyEntries(const DriverNames& cars, Random& random) {
    std::vector<std::string> entries;
    const auto mayOffer = [&](const CarId& car) {
        const int rarity = cars.getRarity(car);
        // Both ends are excluded: cars of rarity 0 and of the top rarity are not offered.
        return rarity > 0 && rarity < topRarity && !DriverNames::isStoreRetired(car) &&
               std::ranges::count(entries, carKey(car)) == 0;
    };

    CarId car{std::string(DriverNames::getRandomWinnableSeries(random))};
    while (std::ssize(entries) < dailyPickCount) {
        // Each round starts at this number in the series drawn last, then draws series and number
        // together until a car is accepted. There is no limit on the tries, so enough eligible
        // cars must exist.
        car.number = firstDailyCandidate;
        while (!mayOffer(car)) {
            car.carset = DriverNames::getRandomWinnableSeries(random);
            car.number = random.range(0, carNumberCount);
        }
        const auto paint = DriverNames::getRandomAltPaint(random, car, true, dailyAltOdds);
        const bool offersPaint = paint && !AltPaints::getAltPaintCanBuy(car, paint->alt);
        entries.push_back(offersPaint ? liveryName(car, paint->alt) : carKey(car));
    }
    return join(entries, ",") + ",";
}

}  // namespace

std::optional<std::vector<StorePick>> loadWeeklyPicks(const Settings& settings) {
    const std::string published = settings.get(keys::storeDailySelects);
    logLine("Online store: {}", published);
    // No list and an empty list differ: text in which no entry is usable still gives a list, with
    // nothing in it.
    if (published.empty()) return std::nullopt;
    auto picks = parsePicks(published);
    logLine("Total shop items added: {}", picks.size());
    return picks;
}

std::vector<StorePick> loadDailyPicks(const DriverNames& cars, Random& random) {
    Settings& settings = cars.settings();
    // Saved before it is parsed, so the first call and later ones read the same text.
    if (!settings.has(keys::dailyRandoms)) settings.set(keys::dailyRandoms, drawDailyEntries(cars, random));
    return parsePicks(settings.get(keys::dailyRandoms));
}

std::vector<StorePick> loadStarterPicks() {
    return parsePicks(starterEntries);
}

}  // namespace corvane
