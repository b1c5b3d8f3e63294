#pragma once

#include <optional>
#include <string>

#include "catalogue/car_names.h"

// Handing over a car's parts or an alt paint, be it won in a race or drawn in the store.
namespace corvane {

class DriverNames;

struct CarPrize {
    PaintId paint;                  // to show
    std::string text;               // "(Cup '25) Name +3"
    std::optional<int> totalParts;  // the car's, prize included; none for a paint

    // The text, with the total in brackets below it.
    std::string message() const;
};

// Adds to the car's parts, which the garage spends, and uses up the series' prize.
CarPrize awardParts(const DriverNames& cars, const CarId& car, int amount);
// Unlocks the paint and puts it on its car.
CarPrize awardAltPaint(const DriverNames& cars, const PaintId& paint);

}  // namespace corvane
