#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace corvane {

struct CircuitTheme {
    std::string_view surroundings;  // the picture beyond the wall
    Color grass;
    Color surface;
    Color trim;  // the paint on the walls
};

// Any code has a theme.
CircuitTheme circuitTheme(std::string_view code);

}  // namespace corvane
