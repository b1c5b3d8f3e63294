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
// The grid draws from them, and a season's rewards count them.
struct FieldPools {
    std::vector<int> fastCars;
    std::vector<int> midCars;
    std::vector<int> slowCars;

    // A whole carset, by rarity.
    static FieldPools spawnCars(const DriverNames& cars, std::string_view carset);
    // A season's race after `round` rounds: the carset's cars by rarity for its first eight races, and from the ninth
    // the cars that have scored, by their points.
    static FieldPools spawnSeason(const Settings& settings, const DriverNames& cars, const SeriesIndex& series,
                                  std::string_view carset, int round);
    // An event's named field; empty for an unknown name.
    static FieldPools spawnCustomField(std::string_view name);

    // Leaves out the car of the player's number, whose place the player takes, and answers how many start: the cars
    // left and the player.
    int seatPlayer(int playerCarNum);
    int size() const;
    // Takes a random car out of the fastest pool that has any.
    std::optional<int> draw(Random& random);

private:
    static FieldPools spawnCarsPointsAdjusted(const Settings& settings, const SeriesIndex& series);
    void remove(int carNum);
};

}  // namespace corvane
