/*
 * Builds the names under which facts about a car are stored. The carset, the number and fixed
 * words go to compose, which joins them in the order given, with no separator or padding, and ties
 * the result to a value type. These names are what the save file holds, so a changed word or order
 * would leave the values in existing saves unread.
 */
#pragma once

#include "save/car_id.h"
#include "save/key.h"

// What the player owns of each car and has done to it.
namespace corvane::keys {

inline ComposedKey<int> carUnlocked(const CarId& car) {
    return compose<int>(car.carset, car.number, "Unlocked");
}
inline ComposedKey<int> carClass(const CarId& car) {
    return compose<int>(car.carset, car.number, "Class");
}
// The car's own parts.
inline ComposedKey<int> carGears(const CarId& car) {
    return compose<int>(car.carset, car.number, "Gears");
}

// Car 8 of carset "cup24" with alt 2 gives "cup248Alt2Unlocked", so each alt has an entry of its
// own.
inline ComposedKey<int> altUnlocked(const CarId& car, int alt) {
    return compose<int>(car.carset, car.number, "Alt", alt, "Unlocked");
}
// The equipped alt paint; missing for the stock livery.
inline ComposedKey<int> altPaint(const CarId& car) {
    return compose<int>(car.carset, car.number, "AltPaint");
}
inline ComposedKey<std::string> altDriver(const CarId& car) {
    return compose<std::string>(car.carset, car.number, "AltDriver");
}

// Transfers
inline ComposedKey<std::string> customDriver(const CarId& car) {
    return compose<std::string>("CustomDriver", car.carset, car.number);
}
inline ComposedKey<std::string> customTeam(const CarId& car) {
    return compose<std::string>("CustomTeam", car.carset, car.number);
}
inline ComposedKey<std::string> customManufacturer(const CarId& car) {
    return compose<std::string>("CustomManufacturer", car.carset, car.number);
}
// The name uses the number in CarId, not the value stored here, so setting it leaves the car's
// other keys unchanged.
inline ComposedKey<int> customNumber(const CarId& car) {
    return compose<int>("CustomNumber", car.carset, car.number);
}

inline ComposedKey<int> carStarts(const CarId& car) {
    return compose<int>("TotalStarts", car.carset, car.number);
}
inline ComposedKey<int> carWins(const CarId& car) {
    return compose<int>("TotalWins", car.carset, car.number);
}
inline ComposedKey<int> carTop5s(const CarId& car) {
    return compose<int>("TotalTop5s", car.carset, car.number);
}

// Takes no car, so a layer has one value shared by all cars.
inline ComposedKey<std::string> paintBooth(std::string_view layer) {
    return compose<std::string>("PaintBooth", layer);
}

}  // namespace corvane::keys
