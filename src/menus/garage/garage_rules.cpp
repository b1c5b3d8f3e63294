#include "menus/garage/garage_rules.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "rules/entry_rules.h"
#include "save/keys/car.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int modCarClass = 3;

void logState(const DriverNames& cars, const CarId& car, const CarProgress& progress) {
    if (cars.settings().has(keys::altPaint(car))) logLine("Car #{} is an alt paint", car.number);
    if (!progress.unlocked) return;
    logLine("Car #{} is unlocked", car.number);
    const int rarity = cars.getRarity(car);
    if (progress.carClass >= rarity) return;
    logLine("Relocked car #{} - Car Class: {}, Unlock Class: {}, Unlocked?: 1", car.number, progress.carClass, rarity);
}

}  // namespace

CarProgress serviceCar(const DriverNames& cars, const CarId& car) {
    Settings& settings = cars.settings();
    if (DriverNames::isOfficialSeries(car.carset)) {
        const CarProgress progress = spendParts(settings, car, cars.getRarity(car));
        logState(cars, car, progress);
        return progress;
    }

    settings.set(keys::carUnlocked(car), 1);
    settings.set(keys::carGears(car), 0);
    settings.set(keys::carClass(car), modCarClass);
    return CarProgress::read(settings, car);
}

bool isOwned(const DriverNames& cars, const CarId& car) {
    if (!DriverNames::isOfficialSeries(car.carset)) return true;
    const CarProgress progress = CarProgress::read(cars.settings(), car);
    return progress.unlocked && progress.carClass >= std::max(cars.getRarity(car), 1);
}

bool mayRace(const DriverNames& cars, const EntryRules& rules, const CarId& car) {
    // A mod may paint a number on a car that the race's tables have no place for.
    const int number = cars.getRaceNumber(car);
    return number >= 0 && number < carNumberCount && isOwned(cars, car) && rules.mayEnter(cars, car);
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

    // A race that forces the car but leaves the field to the player's carset is raced in the car's carset: the
    // player drives the car's number, which the carset chosen last may not have, and the field needs one.
    settings.set(keys::carSeries,
                 settings.has(keys::fixedSeries) ? settings.get(keys::fixedSeries) : paint->car.carset);
    settings.set(keys::carTexture, livery);
    settings.set(keys::carChoice, paint->car.number);
    return true;
}

}  // namespace corvane
