/*
 * Works out what the store charges, what reputation a driver starts with, and which alt paint a
 * random draw gives. Prices come from one ladder: rarity, carset, paint and discount each move a
 * step up or down it, and the currency picks the column.
 */
#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "engine/core/random.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {
namespace {

struct PriceStep {
    int money;
    int gears;
};

// Rises in both columns, so one step more is always dearer in either currency.
constexpr std::array<PriceStep, 9> priceSteps = {{
    {.money = 5000, .gears = 1},
    {.money = 7500, .gears = 3},
    {.money = 10000, .gears = 5},
    {.money = 25000, .gears = 10},
    {.money = 50000, .gears = 20},
    {.money = 75000, .gears = 35},
    {.money = 100000, .gears = 50},
    {.money = 200000, .gears = 75},
    {.money = 250000, .gears = 100},
}};

constexpr int altPaintSteps = 3;

int carsetSteps(std::string_view carset, bool forMoney) {
    // irl24 is moved up only when sold for money, so its rarer cars cost the same Gears as those
    // of an ordinary carset.
    if (carset == "cup24" || (carset == "irl24" && forMoney)) return 1;
    return carset == "irc00" ? -1 : 0;
}

int reputationPerStar(std::string_view carset) {
    if (carset == "cup25") return 2000;
    if (carset == "cts25") return 500;
    if (carset == "arc25") return 250;
    return 1000;
}

}  // namespace

int DriverNames::getStorePrice(std::string_view carset, bool alt, int rarity) const {
    const bool forMoney = isSoldForMoney(rarity);
    // A rarity 1 cup20 car takes step 2, 10000 in money. Its alt paint takes step 5, 75000, and
    // the discount brings that to step 4, 50000. The wide type keeps an extreme rarity from
    // overflowing.
    std::int64_t step = std::int64_t{rarity} + 1 + carsetSteps(carset, forMoney);
    if (alt) step += altPaintSteps;
    if (settings_.get(keys::shopDiscount) == 1) --step;
    // A step off either end costs the top price: a rarity 4 cup24 alt paint without the discount
    // reaches step 9 and costs 100 Gears.
    const PriceStep& price = step >= 0 && step < std::ssize(priceSteps) ? priceSteps[step] : priceSteps.back();
    return forMoney ? price.money : price.gears;
}

std::string_view DriverNames::getStoreBtnIcon(int rarity) {
    return isSoldForMoney(rarity) ? "Icons/money" : "Icons/gear";
}

int DriverNames::getBaseReputation(const CarId& car) const {
    // A rarity 3 cup25 car starts with 6000, and a number without a car in a built-in carset with
    // 0.
    return getRarity(car) * reputationPerStar(car.carset);
}

std::optional<PaintId> DriverNames::getRandomAltPaint(Random& random, const CarId& car, bool canNull, int altProb) {
    // With altProb 9 the draws 0 to 9 pass. The draw comes before the paints are looked up, so it
    // is used up even for a car without any.
    if (canNull && random.range(0, 100) > altProb) return std::nullopt;
    const auto paints = AltPaints::of(car);
    if (paints.empty()) return std::nullopt;
    return random.pick(paints).id();
}

}  // namespace corvane
