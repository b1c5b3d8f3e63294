/*
 * Reads a font once through FreeType and keeps each printable ASCII character as a Path with its
 * advance, both in ems. FreeType walks a glyph's outline and calls the small functions below,
 * which append to the Path behind the void pointer. Setting text afterwards only moves and joins
 * those stored paths.
 */
#include "common/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>

namespace corvane::content {
namespace {

Vec2 toPoint(const FT_Vector* vector) {
    return {static_cast<float>(vector->x), static_cast<float>(vector->y)};
}

int startContour(const FT_Vector* to, void* path) {
    // FreeType reports no end of a contour, so the next one closes it and the constructor closes
    // the last. On the first contour the path is empty and close() does nothing.
    static_cast<Path*>(path)->close().moveTo(toPoint(to));
    return 0;
}

int addLine(const FT_Vector* to, void* path) {
    static_cast<Path*>(path)->lineTo(toPoint(to));
    return 0;
}

int addQuad(const FT_Vector* control, const FT_Vector* to, void* path) {
    static_cast<Path*>(path)->quadTo(toPoint(control), toPoint(to));
    return 0;
}

int addCurve(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* path) {
    static_cast<Path*>(path)->curveTo(toPoint(control1), toPoint(control2), toPoint(to));
    return 0;
}

constexpr FT_Outline_Funcs tracer{startContour, addLine, addQuad, addCurve, 0, 0};

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    // Releasing the library releases its faces too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error("Not a font: " + file.string());

    const float toEms = 1.0F / static_cast<float>(face->units_per_EM);
    for (char character = ' '; character <= '~'; ++character) {
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) continue;
        Path outline;
        FT_Outline_Decompose(&face->glyph->outline, &tracer, &outline);
        // Unscaled font units have y pointing up and pictures have it pointing down, hence the
        // minus. At 1000 units to the em, an advance of 600 becomes 0.6.
        glyphs_[character] = {outline.close().mapped(Affine::scaling({toEms, -toEms})),
                              static_cast<float>(face->glyph->advance.x) * toEms};
    }
}

Path Typeface::outline(std::string_view text, float tracking) const {
    Path path;
    float pen = 0;
    for (const char character : text) {
        const auto glyph = glyphs_.find(character);
        if (glyph == glyphs_.end()) continue;
        path += glyph->second.outline.moved({pen, 0});
        // A space has no outline but still moves the pen.
        pen += glyph->second.advance + tracking;
    }
    return path;
}

}  // namespace corvane::content
