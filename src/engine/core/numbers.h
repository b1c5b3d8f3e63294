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

// How far `value` is along the way from `from` to `to`, between 0 and 1; 0 when the two are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

// The share of the way to its target that an eased value goes in so many time constants, at any frame rate.
inline float easingShare(float timeConstants) {
    return clamp01(1 - std::exp(-timeConstants));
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
