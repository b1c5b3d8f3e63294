#pragma once

#include <string_view>

#include "engine/core/color.h"

// A car's class runs from 1 to 6, shown as R, D, C, B, A and S. Any other number looks like class 1.
namespace corvane {

inline constexpr int topClass = 6;

std::string_view classAbbr(int carClass);
Color classColours(int carClass);

}  // namespace corvane
