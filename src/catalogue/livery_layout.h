#pragma once

#include "catalogue/carsets.h"
#include "engine/core/geometry.h"

// A livery shows its car from above with the nose to the LEFT, twice as long as wide. The painted number stands
// exactly where a decal goes on the blank variant.
namespace corvane {

inline constexpr int liveryWidth = 256;
inline constexpr int liveryHeight = 128;

// The square that a number decal fills, and how far it is then turned about its centre.
struct DecalSpot {
    Rect square;
    float clockwiseDegrees = 0;
};

// For a livery that is drawn into `livery`, in any unit: pixels, world units, or {0, 0, 1, 0.5} for fractions of its
// length.
inline DecalSpot decalSpot(const DecalPlacement& decal, const Rect& livery) {
    constexpr float positionsPerHalfLength = 55.75F;
    constexpr float sideInCarWidths = 0.6F;
    const Vec2 towardsTail{decal.position / positionsPerHalfLength * livery.width / 2, 0};
    const float side = decal.scale * sideInCarWidths * livery.height;
    return {Rect::around(livery.centre() + towardsTail, {side, side}), -static_cast<float>(decal.rotation)};
}

}  // namespace corvane
