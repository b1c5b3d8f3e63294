/*
 * Converts between PNG bytes and pixels with libpng, and shrinks images by averaging blocks of two
 * by two pixels. Decoding and halving both end in bleedEdges, as either can leave clear pixels
 * beside visible ones. libpng reads and writes the pixel vector directly, so Color has to stay
 * four bytes in the order r, g, b, a.
 */
#include "engine/gfx/image.h"

#include <png.h>

namespace corvane {
namespace {

// Filtering mixes the colour of invisible pixels into an outline, so they take that of a visible neighbour.
void bleedEdges(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color& pixel = image.at(x, y);
            if (pixel.a != 0) continue;
            // Past a border the clamped neighbour is the pixel itself, which is clear and passed
            // over. A filled pixel keeps alpha 0, so colour spreads by one pixel only.
            for (const Color near : {image.at(std::max(x - 1, 0), y), image.at(std::min(x + 1, image.width - 1), y),
                                     image.at(x, std::max(y - 1, 0)), image.at(x, std::min(y + 1, image.height - 1))}) {
                if (near.a != 0) pixel = {near.r, near.g, near.b, 0};
            }
        }
    }
}

}  // namespace

Image Image::halved() const {
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // On a side of 1 the clamp counts the same pixels twice.
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            int red = 0, green = 0, blue = 0, alpha = 0;
            for (const Color pixel : {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)}) {
                // Weighted by alpha, so clear pixels add no tint: red 200 at alpha 255 among three
                // clear ones gives 200 * 255 / 255 = 200, at alpha 255 / 4 = 63.
                red += pixel.r * pixel.a;
                green += pixel.g * pixel.a;
                blue += pixel.b * pixel.a;
                alpha += pixel.a;
            }
            if (alpha == 0) continue;
            half.at(x, y) = {static_cast<std::uint8_t>(red / alpha), static_cast<std::uint8_t>(green / alpha),
                             static_cast<std::uint8_t>(blue / alpha), static_cast<std::uint8_t>(alpha / 4)};
        }
    }
    bleedEdges(half);
    return half;
}

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Checked before the pixels are allocated, since a short file can claim a huge size. Leaving
    // between begin and finish means freeing libpng's state by hand.
    if (png.width > maxImageSide || png.height > maxImageSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    bleedEdges(image);
    return image;
}

std::string encodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound at first; the write replaces it with the length used. A failed write gives an
    // empty string.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

}  // namespace corvane
