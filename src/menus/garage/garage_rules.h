#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/car_progress.h"

// What the garage decides, without a scene.
namespace corvane {

class DriverNames;

// Spends a built-in car's parts. A mod car is always the player's, at class C and without parts.
CarProgress serviceCar(const DriverNames& cars, const CarId& car);

// Stores the car as the one for the coming race.
void selectCar(const DriverNames& cars, const CarId& car);
// The same for the car that an event prescribes. False, storing nothing, when there is none or it cannot be read.
bool autoSelectCar(Settings& settings);

}  // namespace corvane
