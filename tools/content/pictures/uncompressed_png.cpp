/*
 * Reads a PNG into memory, encodes its pixels again with neither filter nor compression, and
 * replaces the file with the result. libpng writes into a string through append, so the file on
 * disk is touched only once the whole picture has been encoded.
 */
#include "pictures/uncompressed_png.h"

#include <png.h>

#include <stdexcept>
#include <string>

#include "engine/core/files.h"
#include "engine/gfx/image.h"

namespace corvane::content {
namespace {

// 32 MiB, or 33,554,432 bytes. It limits the file that is read, not the one written back.
constexpr std::size_t largestFile = 32 << 20;
constexpr int bitsPerChannel = 8;

void append(png_structp png, png_bytep data, std::size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

std::string encodeUncompressed(const Image& image) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, 0);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, image.width, image.height, bitsPerChannel, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Must follow png_write_info: the header has by then declared three channels, while the rows
    // below come with four bytes a pixel.
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // drops each pixel's alpha
    for (int y = 0; y < image.height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&image.at(0, y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

void storeUncompressed(const std::filesystem::path& file) {
    const std::optional<Image> image = decodePng(readFile(file, largestFile).value_or(""));
    if (!image || !writeFileAtomically(file, encodeUncompressed(*image))) {
        throw std::runtime_error("cannot rewrite " + file.string());
    }
}

}  // namespace corvane::content
