#pragma once

#include <span>
#include <string_view>

#include "cars/livery.h"

namespace corvane::content {

struct Sponsor {
    std::string_view name;
    Palette palette;
};

// All invented, no two in the same colours, and more of them than any carset has cars.
std::span<const Sponsor> sponsors();

}  // namespace corvane::content
