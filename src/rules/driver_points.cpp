#include "rules/driver_points.h"

#include <algorithm>
#include <functional>
#include <map>

#include "catalogue/driver_names.h"
#include "rules/scoring.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

bool isRaceNumber(int number) {
    return number >= 0 && number < carNumberCount;
}

// A mod may repeat a number or give one outside the race's tables. Such a car never starts.
std::map<int, CarId> carsByRaceNumber(const DriverNames& cars, std::string_view carset) {
    std::map<int, CarId> entrants;
    for (const CarId& car : cars.getCars(carset)) {
        const int number = cars.getRaceNumber(car);
        if (isRaceNumber(number)) entrants.try_emplace(number, car);
    }
    return entrants;
}

}  // namespace

void DriverPoints::resetPoints(Settings& settings, const DriverNames& cars, const SeriesIndex& series,
                               std::string_view carset) {
    erasePoints(settings, series);
    const std::string season = series.storageName();
    for (const auto& [number, car] : carsByRaceNumber(cars, carset))
        settings.set(keys::seasonPoints(season, number), 0);
}

void DriverPoints::erasePoints(Settings& settings, const SeriesIndex& series) {
    const std::string season = series.storageName();
    for (int number = 0; number < carNumberCount; ++number) settings.erase(keys::seasonPoints(season, number));
}

void DriverPoints::addResult(Settings& settings, const SeriesIndex& series, int raceNumber, int place) {
    if (!isRaceNumber(raceNumber)) return;
    settings.add(keys::seasonPoints(series.storageName(), raceNumber), RacePoints::placePoints(place));
}

std::vector<Standing> DriverPoints::standings(const Settings& settings, const DriverNames& cars,
                                              const SeriesIndex& series, std::string_view carset,
                                              const std::optional<CarId>& entrant) {
    const std::string season = series.storageName();
    std::map<int, CarId> entrants = carsByRaceNumber(cars, carset);
    // The grid leaves out the carset's car of the entrant's number, whose points are the entrant's.
    if (entrant && cars.getName(*entrant) && isRaceNumber(cars.getRaceNumber(*entrant))) {
        entrants.insert_or_assign(cars.getRaceNumber(*entrant), *entrant);
    }
    std::vector<Standing> table;
    for (const auto& [number, car] : entrants) {
        table.push_back({.car = car, .raceNumber = number, .points = settings.get(keys::seasonPoints(season, number))});
    }
    std::ranges::stable_sort(table, std::greater{}, &Standing::points);
    return table;
}

}  // namespace corvane
