#pragma once

#include <optional>

#include "rules/car_prize.h"

namespace corvane {

class Random;
class Settings;

// What the player has been paid.
struct Rewards {
    bool forSeason = false;
    int place = 0;  // from 0
    int money = 0;
    int gears = 0;
    std::optional<CarPrize> prize;
};

// Pays for the race just run, or for the season that the player has just ended, which it closes. Each call pays.
Rewards payRewards(Settings& settings, const DriverNames& cars, Random& random);

}  // namespace corvane
