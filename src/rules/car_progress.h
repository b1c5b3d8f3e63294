#pragma once

#include "save/car_id.h"

namespace corvane {

class Settings;

// How far the player has brought one car.
struct CarProgress {
    bool unlocked = false;
    int carClass = 0;  // 0 to topClass, whatever is stored
    int parts = 0;     // never negative

    static CarProgress read(const Settings& settings, const CarId& car);

    bool isMaxClass() const;
    // What the next step costs: the unlock of a locked car, else the next class.
    int partsNeeded(int rarity) const;
};

// Unlocks the car at that class, without parts.
void giveCar(Settings& settings, const CarId& car, int carClass);

enum class ClassUp { None, Unlocked, Raised };

// Spends the car's parts on one step, if it has enough: it is unlocked at the class of its rarity, or rises a class.
// A car of the top class keeps its parts.
ClassUp classUp(Settings& settings, const CarId& car, int rarity);

// Takes every step the car's parts pay for, and puts a stored class above the top one right. Answers the outcome.
CarProgress spendParts(Settings& settings, const CarId& car, int rarity);

}  // namespace corvane
