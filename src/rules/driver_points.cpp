/*
 * Keeps a season's points in the settings under the series' storage name and a race number, and
 * derives the starters and the points tables. Points belong to a number rather than to a car, so a
 * number must lie within the race's tables and have one owner before it is used. resetPoints
 * prepares a season, addResult then adds to it race by race, and scorers and standings read it
 * back without changing it.
 */
#include "rules/driver_points.h"

#include <algorithm>
#include <bitset>
#include <functional>
#include <map>

#include "catalogue/driver_names.h"
#include "rules/scoring.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Also guards the index into the bitset of startingCars, whose operator[] checks no bounds.
bool isRaceNumber(int number) {
    return number >= 0 && number < carNumberCount;
}

// A mod may repeat a number or give one outside the race's tables. Such a car never starts.
std::map<int, CarId> carsByRaceNumber(const DriverNames& cars, std::string_view carset) {
    std::map<int, CarId> entrants;
    for (const CarId& car : cars.getCars(carset)) {
        const int number = cars.getRaceNumber(car);
        // try_emplace leaves an existing entry alone, so the first car of a repeated number keeps
        // it.
        if (isRaceNumber(number)) entrants.try_emplace(number, car);
    }
    return entrants;
}

}  // namespace

std::vector<CarId> startingCars(const DriverNames& cars, std::string_view carset) {
    std::vector<CarId> starters;
    std::bitset<carNumberCount> taken;
    for (const CarId& car : cars.getCars(carset)) {
        const int number = cars.getRaceNumber(car);
        // A number that has no car does not start, whatever name it has been given.
        if (cars.getRarity(car) == 0 || !isRaceNumber(number) || taken[number]) continue;
        // Marked only once a car is accepted, so a car that was passed over does not block its
        // number for a later one.
        taken[number] = true;
        starters.push_back(car);
    }
    return starters;
}

void DriverPoints::resetPoints(Settings& settings, const DriverNames& cars, const SeriesIndex& series,
                               std::string_view carset) {
    // Erasing comes first to remove points under numbers that this carset lacks; the loop below
    // writes zeros only for those it has.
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

std::vector<int> DriverPoints::scorers(const Settings& settings, const SeriesIndex& series) {
    const std::string season = series.storageName();
    std::vector<std::pair<int, int>> scored;  // race number and points
    for (int number = 0; number < carNumberCount; ++number) {
        const int points = settings.get(keys::seasonPoints(season, number));
        // Numbers without points are left out, so the list is empty before anyone has scored.
        if (points > 0) scored.emplace_back(number, points);
    }
    // Stable, so equal points stay in ascending order of number: with 40 points each, 12 comes
    // before 48.
    std::ranges::stable_sort(scored, std::greater{}, &std::pair<int, int>::second);
    std::vector<int> numbers;
    numbers.reserve(scored.size());
    for (const auto& [number, points] : scored) numbers.push_back(number);
    return numbers;
}

std::vector<Standing> DriverPoints::standings(const Settings& settings, const DriverNames& cars,
                                              const SeriesIndex& series, std::string_view carset,
                                              const std::optional<CarId>& entrant) {
    const std::string season = series.storageName();
    std::map<int, CarId> entrants = carsByRaceNumber(cars, carset);
    // The grid leaves out the carset's car of the entrant's number, whose points are the entrant's.
    if (entrant && cars.getName(*entrant) && isRaceNumber(cars.getRaceNumber(*entrant))) {
        // Unlike try_emplace, this replaces a car already under the number, and adds a row if the
        // number is free.
        entrants.insert_or_assign(cars.getRaceNumber(*entrant), *entrant);
    }
    std::vector<Standing> table;
    table.reserve(entrants.size());
    for (const auto& [number, car] : entrants) {
        table.push_back({.car = car, .raceNumber = number, .points = settings.get(keys::seasonPoints(season, number))});
    }
    // The map yields ascending numbers, so ties go to the lower one here too. Cars without points
    // keep their rows.
    std::ranges::stable_sort(table, std::greater{}, &Standing::points);
    return table;
}

}  // namespace corvane
