#include "menus/garage/garage_rules.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "save/keys/car.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int modCarClass = 3;

}  // namespace

CarProgress serviceCar(const DriverNames& cars, const CarId& car) {
    Settings& settings = cars.settings();
    if (DriverNames::isOfficialSeries(car.carset)) return spendParts(settings, car, cars.getRarity(car));

    settings.set(keys::carUnlocked(car), 1);
    settings.set(keys::carGears(car), 0);
    settings.set(keys::carClass(car), modCarClass);
    return CarProgress::read(settings, car);
}

void selectCar(const DriverNames& cars, const CarId& car) {
    const int number = cars.getRaceNumber(car);
    Settings& settings = cars.settings();
    settings.set(keys::carSeries, car.carset);
    settings.set(keys::carChoice, number);
    settings.set(keys::carTexture, liveryName({car.carset, number}));
}

bool autoSelectCar(Settings& settings) {
    const std::string livery = settings.get(keys::customCar);
    const std::optional<PaintId> paint = parseLiveryName(livery);
    if (!paint) return false;

    if (settings.has(keys::fixedSeries)) settings.set(keys::carSeries, settings.get(keys::fixedSeries));
    settings.set(keys::carTexture, livery);
    settings.set(keys::carChoice, paint->car.number);
    return true;
}

}  // namespace corvane
