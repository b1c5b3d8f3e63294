#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace corvane {

// A car's undamaged bodywork from above, in a local frame of its own: centred on the origin, with the car's length
// along x. Dents are measured in this frame, so its scale decides how deep they look.
struct BodyShape {
    // Smooth dents need a regular grid, stored in rows of constant local z; any other mesh takes sharp ones.
    std::vector<Vec2> vertices;
    // To the car's frame, which is the world's for a car that stands straight at the origin.
    Affine toCar;
};

// A grid that is `localSize` in its own frame and `carSize` (width, length) on the track. Its first row is the car's
// left side, from tail to nose.
BodyShape bodyGrid(int vertsX, int vertsY, Vec2 localSize, Vec2 carSize);

}  // namespace corvane
