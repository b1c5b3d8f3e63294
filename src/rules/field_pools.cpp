/*
 * Sorts car numbers into a fast, a middle and a slow pool and hands them out at random, fastest
 * pool first. The pools are filled by rarity, by scored points or from a fixed named field.
 * seatPlayer has to run before the first draw: its answer counts the cars still in the pools, and
 * draw removes each car that it returns.
 */
#include "rules/field_pools.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/driver_points.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

// A season's grid goes by rarity for this many rounds, and by points after them.
constexpr int roundsByRarity = 7;

}  // namespace

FieldPools FieldPools::spawnCars(const DriverNames& cars, std::string_view carset) {
    logLine("Spawning cars..");
    FieldPools pools;
    for (const CarId& car : startingCars(cars, carset)) {
        const int rarity = cars.getRarity(car);
        (rarity >= 3   ? pools.fastCars
         : rarity == 2 ? pools.midCars
                       : pools.slowCars)
            .push_back(cars.getRaceNumber(car));
    }
    return pools;
}

FieldPools FieldPools::spawnCarsPointsAdjusted(const Settings& settings, const SeriesIndex& series) {
    logLine("Spawning cars points adjusted..");
    constexpr int fastPlaces = 5;
    constexpr int midPlaces = 21;
    FieldPools pools;
    for (const int carNum : DriverPoints::scorers(settings, series)) {
        // The number of cars already placed is the place of this one, so the order of scorers
        // decides the pool: places 0 to 4 go to fastCars, 5 to 20 to midCars and the rest to
        // slowCars.
        const int place = pools.size();
        (place < fastPlaces ? pools.fastCars : place < midPlaces ? pools.midCars : pools.slowCars).push_back(carNum);
    }
    return pools;
}

FieldPools FieldPools::spawnSeason(const Settings& settings, const DriverNames& cars, const SeriesIndex& series,
                                   std::string_view carset, int round) {
    return round > roundsByRarity ? spawnCarsPointsAdjusted(settings, series) : spawnCars(cars, carset);
}

FieldPools FieldPools::spawnCustomField(std::string_view name) {
    if (name == "cup22AllStar") {
        return {.fastCars = {4, 5, 6, 9, 11, 18, 19, 22},
                .midCars = {12, 20, 24, 45, 48},
                .slowCars = {10, 16, 23, 34, 41}};
    }
    if (name == "cup01MomentsAtlanta") return {.fastCars = {24}};
    if (name == "cup79MomentsDaytona") return {.fastCars = {1, 11}, .slowCars = {43}};
    if (name == "qz2sePhoenix16") return {.fastCars = {19}};
    return {};
}

int FieldPools::seatPlayer(int playerCarNum) {
    remove(playerCarNum);
    // One more than the cars left, whether or not the number was in a pool: 40 cars with the
    // player's number among them give 40, without it 41.
    return size() + 1;
}

int FieldPools::size() const {
    return static_cast<int>(fastCars.size() + midCars.size() + slowCars.size());
}

void FieldPools::remove(int carNum) {
    for (std::vector<int>* pool : {&fastCars, &midCars, &slowCars}) std::erase(*pool, carNum);
}

std::optional<int> FieldPools::draw(Random& random) {
    for (const std::vector<int>* pool : {&fastCars, &midCars, &slowCars}) {
        if (pool->empty()) continue;
        // Held by value, because remove then erases it from the very pool it was picked from.
        const int carNum = random.pick(*pool);
        remove(carNum);
        return carNum;
    }
    return std::nullopt;
}

}  // namespace corvane
