#pragma once

#include <span>

#include "engine/core/geometry.h"

// How much damaged bodywork sheds and sparks. Pure functions that answer 0 to parameters that make no sense.
namespace corvane::sim {

namespace BodyworkDebris {

// The whole pieces that a fresh dent throws off. The fraction waits in `carry`; what exceeds `maxBurst` is dropped.
int Pieces(float& carry, float dentGained, float piecesPerDent, int maxBurst);
// Looseness runs from 0 to 1: a dent raises it, and it halves every `halfLife` seconds.
float Loosen(float loose, float dentGained, float loosenPerDent);
float Settle(float loose, float dt, float halfLife);
// Pieces a second.
float TrickleRate(float loose, float speedMps, float minSpeed, float fullSpeed, float maxRate);

}  // namespace BodyworkDebris

namespace DamageDrag {

// 0 to 1: how far the vertices have moved on average, each against its own limit. Those with a limit of 0 do not
// count. `deepest` becomes the one that has moved furthest, or -1.
float DentAmount(std::span<const Vec2> baseVerts, std::span<const Vec2> current, std::span<const float> limit,
                 int& deepest);
// 0 to 1: how hard the bodywork drags on the ground.
float Intensity(float dent01, float start, float full);
// Sparks a second.
float Rate(float intensity, float speedMps, float minSpeed, float fullSpeed, float maxRate);

}  // namespace DamageDrag

}  // namespace corvane::sim
