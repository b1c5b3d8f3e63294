/*
 * Works out how far a striking object pushes into a body and how the dent spreads over its
 * vertices. A Striker is built as a plane or a box with unit directions, and Intrusion measures
 * against it how far a point has to move along the inward direction. The remaining functions split
 * a crush between two bodies, limit it, and smooth or widen it over a grid stored row by row. The
 * grid functions copy their input into the caller's scratch buffer before they change it.
 */
#include "race/effects/body_deform.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <limits>

#include "engine/core/numbers.h"

namespace corvane::sim::BodyDeform {
namespace {

// Infinite, so that std::min picks the other axis.
constexpr float never = std::numeric_limits<float>::infinity();

Vec2 Unit(Vec2 v, Vec2 fallback) {
    // A vector this short has no usable direction, and normalizing zero would divide by zero.
    return glm::dot(v, v) > 1e-10F ? glm::normalize(v) : fallback;
}

Vec2 turnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

// How far a point at `offset` travels, at `slope` along one axis of a box, before it leaves the box.
float exitDistance(float offset, float half, float slope) {
    // With half 1 and offset 0.2, a slope of 0.5 leaves by the far side after 1.6, and -0.5 by the
    // near side after 2.4.
    return std::abs(slope) > 1e-6F ? (std::copysign(half, slope) - offset) / slope : never;
}

std::size_t vertexCount(int vertsX, int vertsY) {
    // Widened before the product, so large grids do not overflow int. An empty or negative side
    // counts as no vertices.
    return vertsX > 0 && vertsY > 0 ? static_cast<std::size_t>(vertsX) * vertsY : 0;
}

// Visits the two to four vertices beside, above and below on a full grid, never diagonals, and
// does not wrap at the edges.
template <class Visit>
void forEachNeighbour(int x, int y, int vertsX, int vertsY, Visit visit) {
    const int index = y * vertsX + x;
    if (x > 0) visit(index - 1);
    if (x + 1 < vertsX) visit(index + 1);
    if (y > 0) visit(index - vertsX);
    if (y + 1 < vertsY) visit(index + vertsX);
}

template <class T>
void copyInto(std::vector<T>& scratch, std::span<T> values) {
    // The buffer only grows, so repeated passes reuse it. It may be longer than the values, and
    // the rest is stale.
    if (scratch.size() < values.size()) scratch.resize(values.size());
    std::ranges::copy(values, scratch.begin());
}

}  // namespace

Striker Striker::Box(Vec2 centre, Vec2 right, Vec2 half, Vec2 inward) {
    return {Shape::Box, Unit(inward, {0, 1}), centre, Unit(right, {1, 0}), glm::abs(half)};
}

Striker Striker::Plane(Vec2 pointOnFace, Vec2 inward) {
    return {.shape = Shape::Plane, .inward = Unit(inward, {0, 1}), .centre = pointOnFace};
}

Striker Striker::Point(Vec2 pointOnFace, Vec2 inward, float width) {
    const Vec2 normal = Unit(inward, {0, 1});
    // The box is set back by half its depth, so that its front face runs through pointOnFace.
    const float half = std::max(width, 0.001F) / 2;
    return Box(pointOnFace - half * normal, turnedLeft(normal), {half, half}, normal);
}

float Share(float myMass, float otherMass) {
    myMass = std::max(myMass, 1.0F);
    otherMass = std::max(otherMass, 1.0F);
    // The lighter body takes more: 1000 against 3000 gives 0.75.
    return otherMass / (myMass + otherMass);
}

float Share(float myMass, float myCompliance, float otherMass, float otherCompliance) {
    const float mine = std::max(myCompliance, 0.0F) / std::max(myMass, 1.0F);
    const float both = mine + std::max(otherCompliance, 0.0F) / std::max(otherMass, 1.0F);
    // Two bodies that do not give at all would divide zero by zero, so the masses alone decide.
    return both > 1e-9F ? mine / both : Share(myMass, otherMass);
}

float EndYield(float severity, float yield) {
    if (yield <= 0) return 1;
    // A yield of 1 would make the divisor below zero, so it becomes a plain threshold.
    if (yield >= 1) return severity >= 1 ? 1 : 0;
    return smoothstep((severity - yield) / (1 - yield));
}

float CrushedSpan(float length, float front, float rear, float minLengthFrac, float& centreShift) {
    front = std::max(front, 0.0F);
    rear = std::max(rear, 0.0F);
    const float wanted = front + rear;
    const float allowed = (1 - clamp01(minLengthFrac)) * length;
    // Both ends shrink by the same factor. A length of 4 with front 1, rear 0.5 and a minimum of
    // 0.75 may lose 1 of the wanted 1.5, which leaves 3 and shifts the centre by about -0.17.
    const float scale = wanted > 1e-6F && wanted > allowed ? allowed / wanted : 1;
    centreShift = (rear - front) * scale / 2;
    return length - wanted * scale;
}

float Intrusion(const Striker& striker, Vec2 p, float press) {
    // The face moves inward by press: pressed by 0.3, it pushes a point 0.1 behind the face by
    // 0.2.
    if (striker.shape == Shape::Plane) return std::max(press - glm::dot(p - striker.centre, striker.inward), 0.0F);

    const Vec2 across = turnedLeft(striker.right);
    const Vec2 q = p - (striker.centre + press * striker.inward);
    const float a = glm::dot(q, striker.right);
    const float b = glm::dot(q, across);
    // A point on the edge counts as outside.
    if (std::abs(a) >= striker.half.x || std::abs(b) >= striker.half.y) return 0;

    // The point leaves by whichever side it meets first on its way along inward.
    const float distance = std::min(exitDistance(a, striker.half.x, glm::dot(striker.inward, striker.right)),
                                    exitDistance(b, striker.half.y, glm::dot(striker.inward, across)));
    return distance == never ? 0 : std::max(distance, 0.0F);
}

void Crumple(std::span<Vec2> displacement, int vertsX, int vertsY, std::span<const float> weight,
             std::span<const std::uint8_t> region, float spread, int iterations, std::vector<Vec2>& scratch) {
    const std::size_t count = vertexCount(vertsX, vertsY);
    // A lone vertex has no neighbours to follow.
    if (count < 2 || displacement.size() < count || region.size() < count || spread <= 0) return;
    if (!weight.empty() && weight.size() < count) return;

    for (int pass = 0; pass < iterations; ++pass) {
        // Each pass reads only the values from before it, so the result does not depend on the
        // order of the vertices.
        copyInto(scratch, displacement.first(count));
        for (int y = 0; y < vertsY; ++y) {
            for (int x = 0; x < vertsX; ++x) {
                const int index = y * vertsX + x;
                // Vertices outside the region stay put but still count as neighbours, so they hold
                // back the edge of the dent.
                if (!region[index]) continue;
                Vec2 sum{0};
                float neighbours = 0;
                forEachNeighbour(x, y, vertsX, vertsY, [&](int neighbour) {
                    sum += scratch[neighbour];
                    ++neighbours;
                });
                const float pull = clamp01(clamp01(spread) * (weight.empty() ? 1 : weight[index]));
                // With a pull of 0.5, a vertex at 0 whose neighbours average 2 moves to 1.
                displacement[index] += pull * (sum / neighbours - scratch[index]);
            }
        }
    }
}

void Dilate(std::span<std::uint8_t> region, int vertsX, int vertsY, std::vector<std::uint8_t>& scratch) {
    const std::size_t count = vertexCount(vertsX, vertsY);
    if (count == 0 || region.size() < count) return;

    // Marks are read from the copy, so the region grows by one vertex a call. Read in place, a new
    // mark would run on across the grid.
    copyInto(scratch, region.first(count));
    for (int y = 0; y < vertsY; ++y) {
        for (int x = 0; x < vertsX; ++x) {
            if (!scratch[y * vertsX + x]) continue;
            forEachNeighbour(x, y, vertsX, vertsY, [&](int neighbour) { region[neighbour] = 1; });
        }
    }
}

}  // namespace corvane::sim::BodyDeform
