#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/series_index.h"
#include "save/car_id.h"

namespace corvane {

class DriverNames;
class Settings;

// The cars of a carset that can start a race: for each race number from 0 to 109 that a car of some rarity has, the
// first such car in the catalogue's order. A mod may repeat a number or give one outside the race's tables; such a car
// never starts.
std::vector<CarId> startingCars(const DriverNames& cars, std::string_view carset);

struct Standing {
    CarId car;
    int raceNumber = 0;
    int points = 0;
};

// The stored points of a season. Like the results they come from, they know a car by its race number
// (DriverNames::getRaceNumber). A mod's series keeps its points under the mod's key, apart from every other mod's.
class DriverPoints {
public:
    DriverPoints() = delete;

    // Starts a season: every car of the carset has 0 points, and no other number has any.
    static void resetPoints(Settings& settings, const DriverNames& cars, const SeriesIndex& series,
                            std::string_view carset);
    static void erasePoints(Settings& settings, const SeriesIndex& series);

    // Adds what a finishing place, from 0, earns.
    static void addResult(Settings& settings, const SeriesIndex& series, int raceNumber, int place);

    // The race numbers of the cars that have scored, most points first and on equal points the lower number.
    static std::vector<int> scorers(const Settings& settings, const SeriesIndex& series);

    // Every car of the carset that can race, and `entrant` in the place of the carset's car of its number: most points
    // first, and on equal points the lower number.
    static std::vector<Standing> standings(const Settings& settings, const DriverNames& cars, const SeriesIndex& series,
                                           std::string_view carset, const std::optional<CarId>& entrant = {});
};

}  // namespace corvane
