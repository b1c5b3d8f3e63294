#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/style.h"

namespace corvane {

class Resources;
class Texture;

// A text broken into lines that fit a box.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    std::vector<Line> lines;
    float size = 0;  // of the font, after shrinking
    float lineHeight = 0;
    bool cutShort = false;

    float width() const;
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Measures text, the same at every resolution, and keeps the glyphs drawn so far in an atlas.
// A character that a font lacks is taken from Font::Bold.
class Fonts {
public:
    struct Glyph {
        const Texture* page = nullptr;  // null for a blank
        Rect uv;
        Rect box;  // from the pen on the baseline, in font sizes
    };

    explicit Fonts(const Resources& resources);
    ~Fonts();

    // These three are in font sizes.
    float advance(Font font, char32_t character);
    float kerning(Font font, char32_t left, char32_t right);
    float capHeight(Font font);

    // Of one line.
    float width(std::string_view text, Font font, float size);
    TextLayout layout(std::string_view text, const TextStyle& style, Vec2 box);

    const Glyph& glyph(Font font, char32_t character, int pixelSize);
    // Of every font and size, since the atlas was last started afresh.
    std::size_t glyphCount() const;
    // Starts the atlas afresh once it has grown large. Only between frames.
    void trimAtlas();

private:
    class Face;
    class Atlas;

    Face& face(Font font);
    Face& faceFor(Font font, char32_t character);

    const Resources& resources_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unique_ptr<Atlas> atlas_;
};

}  // namespace corvane
