#pragma once

#include <array>
#include <optional>

#include "engine/physics/box.h"

namespace corvane {

// How far along `direction`, of length 1, a ray enters the box. A ray that starts inside it misses.
std::optional<float> rayDistance(const Box& box, Vec2 origin, Vec2 direction, float length);

struct Touch {
    Vec2 normal{0, 0};  // from the first box to the second
    std::array<Vec2, 2> points{};
    int pointCount = 0;
};

// Where two boxes overlap or are less than `margin` apart.
std::optional<Touch> touch(const Box& first, const Box& second, float margin);

}  // namespace corvane
