#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace corvane {

// The nearest int to a wider number. Stored values can be anything, so sums of them are made in 64 bits and end here.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Drops the fraction. Beyond the range of an int it saturates, and NaN gives 0.
inline int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// 12.5 gives 12 and 13.5 gives 14.
inline int roundHalfEven(double value) {
    return truncateToInt(std::nearbyint(value));
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// From 0 to 1 as `share` goes from 0 to 1, setting off and arriving gently.
constexpr float smoothstep(float share) {
    const float t = clamp01(share);
    return t * t * (3 - 2 * t);
}

// Steps from `from` towards `to` by at most `step`, without passing it.
constexpr float moveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace corvane
