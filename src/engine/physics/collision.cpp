/*
 * Answers two geometric questions about turned boxes: where a ray enters one, and where two of
 * them touch. The ray is worked out here in the box's own axes, while touching is left to Box2D's
 * polygon collision. Nothing is kept between calls.
 */
#include "engine/physics/collision.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/geometric.hpp>

namespace corvane {
namespace {

b2PolygonShape shapeOf(const Box& box, float skin) {
    b2PolygonShape shape;
    shape.SetAsBox(box.half.x, box.half.y);
    // Box2D counts polygons as touching up to the sum of their radii, so `touch` gives each half
    // the margin.
    shape.m_radius = skin;
    return shape;
}

b2Transform placementOf(const Box& box, Vec2 origin) {
    b2Transform placement;
    placement.p.Set(box.centre.x - origin.x, box.centre.y - origin.y);
    // The box's right axis already holds the cosine and sine of its angle, provided that its
    // length is 1.
    placement.q.c = box.right.x;
    placement.q.s = box.right.y;
    return placement;
}

}  // namespace

std::optional<float> rayDistance(const Box& box, Vec2 origin, Vec2 direction, float length) {
    const Vec2 offset = origin - box.centre;
    const Vec2 start{glm::dot(offset, box.right), glm::dot(offset, box.forward())};
    const Vec2 way{glm::dot(direction, box.right), glm::dot(direction, box.forward())};

    float enters = 0;
    float leaves = length;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by zero is avoided: it
        // misses if it starts outside them, else the other axis decides.
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        // The face it leaves by; the opposite one is where it enters. With half 1, start -5 and
        // way 1 it enters at 4 and leaves at 6.
        const float toFace = std::copysign(box.half[axis], way[axis]);
        enters = std::max(enters, (-toFace - start[axis]) / way[axis]);
        leaves = std::min(leaves, (toFace - start[axis]) / way[axis]);
    }
    // `enters` stays 0 for a start inside the box or a box behind the ray, and exceeds `leaves`
    // when the ray passes by or is too short.
    if (enters <= 0 || enters > leaves) return std::nullopt;
    return enters;
}

std::optional<Touch> touch(const Box& first, const Box& second, float margin) {
    // Measured from one of the boxes, to stay exact far from the world's origin.
    const Vec2 origin = second.centre;
    const b2PolygonShape firstShape = shapeOf(first, margin / 2);
    const b2PolygonShape secondShape = shapeOf(second, margin / 2);
    const b2Transform firstPlace = placementOf(first, origin);
    const b2Transform secondPlace = placementOf(second, origin);

    b2Manifold manifold;
    b2CollidePolygons(&manifold, &firstShape, firstPlace, &secondShape, secondPlace);
    if (manifold.pointCount == 0) return std::nullopt;

    b2WorldManifold inWorld{};
    inWorld.Initialize(&manifold, firstPlace, margin / 2, secondPlace, margin / 2);
    Touch result{.normal = {inWorld.normal.x, inWorld.normal.y}, .pointCount = manifold.pointCount};
    for (int i = 0; i < manifold.pointCount; ++i) {
        result.points[i] = origin + Vec2{inWorld.points[i].x, inWorld.points[i].y};
    }
    return result;
}

}  // namespace corvane
