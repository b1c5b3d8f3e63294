#pragma once

#include <cmath>

#include "engine/core/geometry.h"

namespace corvane {

// A rectangle in the ground plane, turned any way.
struct Box {
    Vec2 centre{0, 0};
    Vec2 half{0, 0};   // half its size along right and along forward()
    Vec2 right{1, 0};  // of length 1

    Vec2 forward() const { return {-right.y, right.x}; }
    bool upright() const { return right.x == 1; }
    // Half the size of the upright rectangle around it.
    Vec2 reach() const {
        const float cos = std::abs(right.x);
        const float sin = std::abs(right.y);
        return {cos * half.x + sin * half.y, sin * half.x + cos * half.y};
    }
};

}  // namespace corvane
