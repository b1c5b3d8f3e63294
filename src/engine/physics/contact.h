#pragma once

#include <array>
#include <span>

#include "engine/physics/body.h"

namespace corvane {

// One body's side of a touch between two. The bodies live as long as their world.
struct Contact {
    enum class Phase { Begin, Stay, End };

    Phase phase = Phase::Begin;
    const Body* self = nullptr;
    const Body* other = nullptr;  // ask it for its box, tag, name, mass and id
    Vec2 normal{0, 0};            // of length 1, pointing into self
    Vec2 relativeVelocity{0, 0};  // the other's, as seen from self, before they met; units a second
    std::array<Vec2, 2> pointSlots{};
    int pointCount = 0;

    // One or two; none at the end of a touch.
    std::span<const Vec2> points() const { return {pointSlots.data(), static_cast<std::size_t>(pointCount)}; }
};

}  // namespace corvane
