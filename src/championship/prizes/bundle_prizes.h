#pragma once

#include <optional>
#include <vector>

#include "rules/car_prize.h"

namespace corvane {

class Random;

// Draws and grants a prize of the stored type. When there is nothing left to win, it gives the price back and says
// so. None, and nothing is granted, for a type that the store does not sell.
std::optional<CarPrize> grantBundlePrize(const DriverNames& cars, Random& random);

// How many parts the free daily spares and a mystery garage hold.
int drawDailyParts(Random& random);
int drawMysteryParts(Random& random);

// The cars of a carset that a prize may be for, by rising number.
std::vector<CarId> prizeCarsOf(const DriverNames& cars, std::string_view carset);

}  // namespace corvane
