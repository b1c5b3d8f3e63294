/*
 * Grants the prize whose type is stored in the settings: parts for a drawn car, or an alt paint.
 * Both ways first gather a pool of what the player can still win and then draw from it. If the
 * pool is empty, the price is added back and a consolation message takes the prize's place. The
 * draws of amounts and the list of prize cars are public, and the classic page uses them too.
 */
#include "championship/prizes/bundle_prizes.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/bundles.h"
#include "rules/car_progress.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Car 98 can still be a prize; 99 and above cannot.
constexpr int highestPrizeNumber = 98;
constexpr int fewestDailyParts = 3;
constexpr int mostDailyParts = 12;
// Repeats act as weights. In an even pick 10 comes up 3 times in 13, and 25 once in 13.
constexpr int mysteryAmounts[] = {10, 10, 10, 12, 12, 12, 15, 15, 15, 18, 18, 20, 25};

std::vector<CarId> winnableCars(const DriverNames& cars) {
    std::vector<CarId> all;
    for (const std::string_view carset : DriverNames::allWinnableCarsets) {
        std::ranges::move(prizeCarsOf(cars, carset), std::back_inserter(all));
    }
    return all;
}

// Cars already at the top class are left out, judged by the progress saved at the time of the
// call.
std::vector<CarId> carPool(const DriverNames& cars) {
    std::vector<CarId> pool = winnableCars(cars);
    std::erase_if(pool, [&](const CarId& car) { return CarProgress::read(cars.settings(), car).isMaxClass(); });
    return pool;
}

// Starts from the unfiltered cars, so a car at the top class can still win a paint. Paints that
// are not sold, or whose unlocked flag is 1, are skipped.
std::vector<PaintId> altPool(const DriverNames& cars) {
    std::vector<PaintId> pool;
    for (const CarId& car : winnableCars(cars)) {
        for (const AltPaint& paint : AltPaints::of(car)) {
            if (paint.notSold || cars.settings().get(keys::altUnlocked(car, paint.alt)) == 1) continue;
            logLine("Added alt: {}Alt{}", carKey(car), paint.alt);
            pool.push_back(paint.id());
        }
    }
    return pool;
}

// The fixed car gives the prize screen something to picture; nothing is unlocked or saved here.
CarPrize consolation(std::string text) {
    return {.paint = {{"qzc15", 1}}, .text = std::move(text)};
}

// The caller passes the function that draws the amount, so the daily parts and the mystery garage
// share this path. A price of 0 adds nothing back and leaves the refund out of the message.
CarPrize AssignPrizes(const DriverNames& cars, Random& random, int (*drawParts)(Random&), int price) {
    const std::vector<CarId> pool = carPool(cars);
    logLine("Valid Rewards: {}", pool.size());
    if (pool.empty()) {
        cars.settings().add(keys::gears, price);
        const std::string refund = price > 0 ? fmt::format("\nHere's your {} Gears back.", price) : "";
        return consolation("Every car is at the top class! Incredible!" + refund);
    }
    const CarId& car = random.pick(pool);
    return awardParts(cars, car, drawParts(random));
}

// paidFrom is the counter to which the price returns when no paint is left: gears for one prize
// type, vouchers for the other.
CarPrize AssignAltPrize(const DriverNames& cars, Random& random, IntKey paidFrom, int price) {
    const std::vector<PaintId> pool = altPool(cars);
    logLine("Valid Rewards: {}", pool.size());
    if (pool.empty()) {
        cars.settings().add(paidFrom, price);
        return consolation(
            "You've unlocked every alt paint! Incredible!\nHere's your voucher back..\nhold on to it for now.");
    }
    CarPrize prize = awardAltPaint(cars, random.pick(pool));
    // These names refer into prize itself, whose text is then replaced by one that gives series,
    // driver and paint.
    const auto& [car, alt] = prize.paint;
    prize.text = fmt::format("{} {}\nAlt Paint Unlocked!\n({})", DriverNames::getSeriesNiceName(car.carset),
                             cars.getName(car).value_or(""), AltPaints::getAltPaintName(car, alt).value_or(""));
    cars.settings().erase(keys::seriesPrizeAmt);
    return prize;
}

}  // namespace

std::optional<CarPrize> grantBundlePrize(const DriverNames& cars, Random& random) {
    logLine("{}", cars.settings().get(keys::prizeType));
    const std::optional<PrizeType> type = storedPrizeType(cars.settings());
    // A missing or unknown type ends here, before anything is drawn or changed.
    if (!type) return std::nullopt;
    switch (*type) {
        case PrizeType::FreeDaily: return AssignPrizes(cars, random, drawDailyParts, 0);
        case PrizeType::MysteryGarage: return AssignPrizes(cars, random, drawMysteryParts, bundles::mysteryGaragePrice);
        case PrizeType::GuaranteedAlt: return AssignAltPrize(cars, random, keys::gears, bundles::guaranteedAltPrice);
        case PrizeType::GuaranteedAltVoucher:
            return AssignAltPrize(cars, random, keys::altPaintVouchers, bundles::guaranteedAltVoucherPrice);
        default: return std::nullopt;
    }
}

int drawDailyParts(Random& random) {
    // The end passed is 13, one above the largest amount.
    return random.range(fewestDailyParts, mostDailyParts + 1);
}

int drawMysteryParts(Random& random) {
    return random.pick(mysteryAmounts);
}

// Filters its own copy of the list and keeps the order that getCars gave. Both pools above are
// built on it, so a change to the limit affects parts and paints alike.
std::vector<CarId> prizeCarsOf(const DriverNames& cars, std::string_view carset) {
    std::vector<CarId> found = cars.getCars(carset);
    std::erase_if(found, [](const CarId& car) { return car.number > highestPrizeNumber; });
    return found;
}

}  // namespace corvane
