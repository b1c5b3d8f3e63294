#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

// How bodywork gives way, as pure geometry in the ground plane: a Vec2 is the world's (x, z). Nothing here fails;
// degenerate input gives a fallback or changes nothing.
namespace corvane::sim::BodyDeform {

enum class Shape { Box, Plane };

// The shape that pushes into a body.
struct Striker {
    Shape shape = Shape::Box;
    // The unit direction in which it pushes.
    Vec2 inward{0, 1};
    // The centre of a box, or a point on the face of a plane.
    Vec2 centre{0};
    // The unit axis along which `half.x` is measured.
    Vec2 right{1, 0};
    Vec2 half{0};

    static Striker Box(Vec2 centre, Vec2 right, Vec2 half, Vec2 inward);
    static Striker Plane(Vec2 pointOnFace, Vec2 inward);
    // A square that stands outside the body with its leading face through the point.
    static Striker Point(Vec2 pointOnFace, Vec2 inward, float width);
};

// The compliance of a partner that has no damage model of its own.
inline constexpr float RigidPartner = 1;

// The share of a crush that the first body takes: the larger, the lighter and the more compliant it is.
float Share(float myMass, float otherMass);
float Share(float myMass, float myCompliance, float otherMass, float otherCompliance);

// 0 up to the severity `yield`, rising to 1 at full severity: how far the crumple zones at the ends give way.
float EndYield(float severity, float yield);

// The length that is left after a crush from both ends, and in `centreShift` how far its middle moves forwards.
float CrushedSpan(float length, float front, float rear, float minLengthFrac, float& centreShift);

// How far `p` is pushed when the striker moves `press` inwards; 0 when the striker does not cover it.
float Intrusion(const Striker& striker, Vec2 p, float press);

// The two below work on a grid of vertices stored row after row, in which `region` marks some with a non-zero value.
// They grow `scratch` when it is too short, so a caller that keeps it allocates only once.

// Draws each marked vertex towards the average of its neighbours. An empty `weight` counts as 1 throughout.
void Crumple(std::span<Vec2> displacement, int vertsX, int vertsY, std::span<const float> weight,
             std::span<const std::uint8_t> region, float spread, int iterations, std::vector<Vec2>& scratch);

// Grows the marked region by one step.
void Dilate(std::span<std::uint8_t> region, int vertsX, int vertsY, std::vector<std::uint8_t>& scratch);

}  // namespace corvane::sim::BodyDeform
