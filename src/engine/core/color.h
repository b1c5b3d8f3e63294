/*
 * Keeps a colour as four bytes and does its arithmetic in float. Results of that arithmetic return
 * to bytes through channel(), and lighter and darker are mixes with white and black.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace corvane {

// sRGB with straight alpha. The default is transparent.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        // Each cast keeps the low eight bits: 0x336699 gives 0x33, 0x66 and 0x99.
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), 255};
    }
    // From channels of 0 to 1.
    static constexpr Color unit(float red, float green, float blue, float alpha = 1) {
        return {channel(red * 255), channel(green * 255), channel(blue * 255), channel(alpha * 255)};
    }

    constexpr Color faded(float opacity) const { return {r, g, b, channel(a * opacity)}; }
    // This colour at `share` 0, the other at 1.
    constexpr Color mixed(Color other, float share) const {
        const auto mix = [share](float from, float to) { return channel(from + (to - from) * share); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
    // The target takes this colour's own alpha, so lightening leaves the opacity unchanged.
    constexpr Color lighter(float share) const { return mixed({255, 255, 255, a}, share); }
    constexpr Color darker(float share) const { return mixed({0, 0, 0, a}, share); }

    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t channel(float value) {
        // Adding a half makes the truncating cast round: 0.5 * 255 is 127.5 and becomes 128. The
        // clamp comes first because casting an out-of-range float is undefined.
        return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
    }
};

namespace colors {
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color black = Color::rgb(0x000000);
}  // namespace colors

}  // namespace corvane
