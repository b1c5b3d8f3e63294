#pragma once

#include <span>
#include <string_view>

#include "catalogue/driver_type.h"
#include "save/car_id.h"

// The built-in cars as they left the factory. DriverNames adds the player's transfers and the mods.
namespace corvane {

inline constexpr int topRarity = 4;

enum class BodyKind { StockCar, Truck, OpenWheeler };

// Where a number decal goes on a car's picture.
struct DecalPlacement {
    // From the middle, along the car's length.
    float position = 14;
    float scale = 1;
    // In degrees.
    int rotation = 0;

    bool operator==(const DecalPlacement&) const = default;
};

struct BuiltInCar {
    int number = 0;
    std::string_view driver;
    std::string_view team;
    std::string_view manufacturer;
    // 1 to topRarity.
    int rarity = 0;
    DriverType type = DriverType::Rookie;
};

struct Carset {
    std::string_view key;
    std::string_view displayName;
    BodyKind body = BodyKind::StockCar;
    DecalPlacement decal = {};
    // By rising number.
    std::span<const BuiltInCar> cars;
};

// All 17, in the order of DriverNames::series.
std::span<const Carset> builtInCarsets();

// Null when there is no such built-in carset or car.
const Carset* findCarset(std::string_view key);
const BuiltInCar* findBuiltInCar(const CarId& car);

}  // namespace corvane
