#pragma once

#include <compare>
#include <string>

namespace corvane {

// Car numbers run from 0 up to but not including this.
inline constexpr int carNumberCount = 110;

// One car. For a mod carset, `number` is the car's position in the mod's driver list, not the number painted on it.
struct CarId {
    std::string carset;
    int number = 0;

    auto operator<=>(const CarId&) const = default;
};

}  // namespace corvane
