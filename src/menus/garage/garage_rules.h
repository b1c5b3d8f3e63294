#pragma once

#include "rules/car_progress.h"

// What the garage decides, without a scene.
namespace corvane {

class DriverNames;
class EntryRules;

// Spends a built-in car's parts. A mod car is always the player's, at class C and without parts.
CarProgress serviceCar(const DriverNames& cars, const CarId& car);

// A built-in car whose class is below its rarity is not, though the save may call it unlocked.
bool isOwned(const DriverNames& cars, const CarId& car);
bool mayRace(const DriverNames& cars, const EntryRules& rules, const CarId& car);

// Stores the car as the one for the coming race.
void selectCar(const DriverNames& cars, const CarId& car);
// The same for the car that an event prescribes, in the carset of the event's field, or the car's own where the event
// fixes no field. False, storing nothing, when there is none or it cannot be read.
bool autoSelectCar(Settings& settings);

}  // namespace corvane
