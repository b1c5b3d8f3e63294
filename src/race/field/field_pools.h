#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

class DriverNames;
class Random;
class Settings;
struct SeriesIndex;

// The numbers of the cars that may start, by how near the front they belong. Each is from 0 to 109 and is there once.
struct FieldPools {
    std::vector<int> fastCars;
    std::vector<int> midCars;
    std::vector<int> slowCars;

    // A whole carset, by rarity.
    static FieldPools spawnCars(const DriverNames& cars, std::string_view carset);
    // The cars that have scored in a season, by their points.
    static FieldPools spawnCarsPointsAdjusted(const Settings& settings, const SeriesIndex& series);
    // An event's named field; empty for an unknown name.
    static FieldPools spawnCustomField(std::string_view name);

    int size() const;
    void remove(int carNum);
    // Takes a random car out of the fastest pool that has any.
    std::optional<int> draw(Random& random);
};

}  // namespace corvane
