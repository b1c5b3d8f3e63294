/*
 * Writes a won prize to the settings and returns what a screen shows of it: parts are added to the
 * car's count, while a paint is flagged as unlocked and equipped at once.
 */
#include "rules/car_prize.h"

#include <fmt/core.h>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "save/keys/car.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {

std::string CarPrize::message() const {
    // A total of 12 puts "(12)" on a second line.
    return totalParts ? fmt::format("{}\n({})", text, *totalParts) : text;
}

CarPrize awardParts(const DriverNames& cars, const CarId& car, int amount) {
    Settings& settings = cars.settings();
    settings.set(keys::seriesPrize, "");
    settings.erase(keys::seriesPrizeAmt);
    // The add for totalParts both stores the parts and answers the new total.
    return {.paint = {car},
            .text = fmt::format("({}) {} +{}", DriverNames::getSeriesNiceName(car.carset),
                                cars.getName(car).value_or(""), amount),
            .totalParts = settings.add(keys::carGears(car), amount)};
}

CarPrize awardAltPaint(const DriverNames& cars, const PaintId& paint) {
    cars.settings().set(keys::altUnlocked(paint.car, paint.alt), 1);
    equipPaint(cars.settings(), paint.car, paint.alt);
    return {.paint = paint, .text = fmt::format("New {} Alt Unlocked!", cars.getName(paint.car).value_or(""))};
}

}  // namespace corvane
