#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace corvane {

struct CarState;
struct Image;

// What the effects share. They work in world units a second, where the race counts speed units a step.
namespace CarDamageFX {

float ToWorldSpeed(float speedUnits);
// Over the ground, and never below 0.
float GroundSpeed(const CarState& car);
// The ground runs backwards under the frame that the cars live in.
Vec2 GroundVelocity();

// The opaque colours of a livery shrunk to 16 by 8 pixels; none without a livery.
std::vector<Color> SampleLivery(const Image* livery);

}  // namespace CarDamageFX

}  // namespace corvane
