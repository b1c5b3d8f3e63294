#pragma once

#include <string_view>

#include "catalogue/car_look.h"

// The paint and the name that each car of a race appears with. Cars are given by the number in the results.
namespace corvane {

class Random;
struct RaceSetup;

CarLook playerLook(const DriverNames& cars, const RaceSetup& setup);

// Draws the car's paint for this race and stores it; after a caution the stored one is kept.
CarLook aiLook(const DriverNames& cars, std::string_view carset, int carNum, Random& random);

// In its stock paint, for a car that is only listed.
CarLook boardLook(const DriverNames& cars, std::string_view carset, int carNum);

}  // namespace corvane
