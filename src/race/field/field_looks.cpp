/*
 * Turns a carset and a car number into the paint and driver name shown in a race. Each entry point
 * first resolves the number to a CarId, then asks carLook for the look and, where needed, replaces
 * the driver. An AI car's paint passes through the settings, so that a restart can find it again.
 */
#include "race/field/field_looks.h"

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "race/race_setup.h"
#include "rules/series_index.h"
#include "save/keys/car.h"
#include "save/keys/career.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

// How many alt paints the stock livery weighs in the draw.
constexpr int stockWeight = 3;
// Its race is run in throwback paints.
constexpr std::string_view throwbackCircuit = "Darlington";

// A number that the carset does not know still gives a CarId, with noCarNumber in place of the
// number.
CarId identify(const DriverNames& cars, std::string_view carset, int carNum) {
    return cars.fromRaceNumber(carset, carNum).value_or(CarId{std::string(carset), noCarNumber});
}

int drawPaint(const DriverNames& cars, const CarId& car, Random& random) {
    const bool throwback = cars.settings().get(keys::currentCircuit) == throwbackCircuit;
    // Stock is entered three times, so with two alt paints in the list it holds three of the five
    // entries. At the throwback circuit it is not entered, and is used only when the list stays
    // empty.
    std::vector<int> altPaints(throwback ? 0 : stockWeight, stockPaint);
    for (const int alt : altPaintsOf(cars, car)) {
        if (!AltPaints::getAltPaintAISpawning(car, alt)) altPaints.push_back(alt);
    }
    return altPaints.empty() ? stockPaint : random.pick(altPaints);
}

}  // namespace

CarLook playerLook(const DriverNames& cars, const RaceSetup& setup) {
    const Settings& settings = cars.settings();
    const CarId car = identify(cars, setup.seriesPrefix, setup.playerCarNum);
    // The setup's paint counts only while no paint is stored for this car.
    CarLook look = settings.has(keys::altPaint(car)) ? carLook(cars, car) : carLook(cars, car, setup.playerAlt);
    if (SeriesIndex::current(settings) == SeriesIndex::career()) look.driver = settings.get(keys::climbLastName);
    return look;
}

CarLook aiLook(const DriverNames& cars, std::string_view carset, int carNum, Random& random) {
    Settings& settings = cars.settings();
    const CarId car = identify(cars, carset, carNum);
    const auto paintKey = keys::raceAltPaint(carNum);
    // Ticker::saveCautionPositions sets raceAltPaintsChosen, which stops a new draw after a
    // caution. The paint's key holds the number alone, without the carset.
    if (!settings.has(keys::raceAltPaintsChosen)) settings.set(paintKey, std::to_string(drawPaint(cars, car, random)));

    CarLook look = carLook(cars, car, parseInt(settings.get(paintKey)).value_or(stockPaint));
    look.driver = cars.getName(car).value_or("");  // a paint's substitute drives only for the player
    return look;
}

CarLook boardLook(const DriverNames& cars, std::string_view carset, int carNum) {
    return carLook(cars, identify(cars, carset, carNum), stockPaint);
}

}  // namespace corvane
