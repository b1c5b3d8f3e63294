#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace corvane {

// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color& at(int x, int y) { return pixels[y * width + x]; }
    const Color& at(int x, int y) const { return pixels[y * width + x]; }

    // At half the width and height.
    Image halved() const;
};

inline constexpr int maxImageSide = 4096;

// Safe on bytes from outside: none unless they are a whole PNG of at most maxImageSide pixels a side.
std::optional<Image> decodePng(std::string_view bytes);
std::string encodePng(const Image& image);

}  // namespace corvane
