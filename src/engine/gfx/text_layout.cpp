/*
 * Breaks text into measured lines and looks for the largest size at which they fit a box.
 * Fonts::layout sets the whole text anew at each smaller size, as the line breaks move with it,
 * and has it cut with an ellipsis only when the smallest size fails too. Widths are summed for
 * size 1 and then scaled, so breaking and measuring agree.
 */
#include "engine/core/text.h"
#include "engine/gfx/fonts.h"

namespace corvane {
namespace {

constexpr float smallestShare = 0.6F;
constexpr float shrinkFactor = 0.93F;
// Added to the box, so that rounding does not reject text that fits it exactly.
constexpr float tolerance = 0.01F;
constexpr std::string_view ellipsis = "…";

float lineSpacing(Font font) {
    return font == Font::Heading ? 1.0F : font == Font::Dashboard ? 1.1F : 1.3F;
}

// Sets one text at one size.
class Typesetter {
public:
    Typesetter(Fonts& fonts, const TextStyle& style, float size, Vec2 box)
        : fonts_(fonts), style_(style), size_(size), box_(box + tolerance) {}

    TextLayout set(std::string_view text) const {
        TextLayout layout{.size = size_, .lineHeight = size_ * lineSpacing(style_.font)};
        for (std::string_view rest : split(text, '\n')) {
            // Runs at least once, so that an empty line between two breaks keeps its height.
            do {
                layout.lines.push_back(measured(std::string(takeLine(rest))));
            } while (!rest.empty());
        }
        return layout;
    }

    bool fits(const TextLayout& layout) const { return layout.width() <= box_.x && layout.height() <= box_.y; }

    void cutToFit(TextLayout& layout) const {
        layout.cutShort = true;
        // At least one line stays, however low the box. A box 40 high with lines of 15.6 has room
        // for 2.
        const float room = std::max(std::floor(box_.y / layout.lineHeight), 1.0F);
        const bool dropsLines = static_cast<float>(layout.lines.size()) > room;
        if (dropsLines) layout.lines.resize(static_cast<std::size_t>(room));
        const float widthLeft = box_.x - fonts_.width(ellipsis, style_.font, size_);
        for (TextLayout::Line& line : layout.lines) {
            // The last line kept gets an ellipsis even if it fits, to show that lines after it
            // were dropped.
            if (line.width <= box_.x && !(dropsLines && &line == &layout.lines.back())) continue;
            line = measured(line.text.substr(0, bytesWithin(line.text, widthLeft)).append(ellipsis));
        }
    }

private:
    TextLayout::Line measured(std::string text) const {
        const float width = fonts_.width(text, style_.font, size_);
        return {std::move(text), width};
    }

    // The length of the longest start of `text` that is no wider than `width`, and at least one character.
    std::size_t bytesWithin(std::string_view text, float width) const {
        float pen = 0;
        char32_t previous = 0;
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t taken = text.size() - rest.size();
            const char32_t character = takeCharacter(rest);
            pen += fonts_.kerning(style_.font, previous, character) + fonts_.advance(style_.font, character);
            // `taken` counts the bytes before this character, so a cut never splits one. The first
            // character is accepted at any width, or takeLine could stop making progress on a
            // narrow box.
            if (pen * size_ > width && taken > 0) return taken;
            previous = character;
        }
        return text.size();
    }

    std::string_view takeLine(std::string_view& rest) const {
        std::size_t length = style_.wrap ? bytesWithin(rest, box_.x) : rest.size();
        if (length < rest.size()) {
            // The search includes the byte just after what fits: in "ab cd" with room for two
            // characters, the space at 2 is found and "ab" stays whole. Without a space the word
            // itself is split.
            if (const auto space = rest.rfind(' ', length); space != std::string_view::npos) length = space;
        }
        const std::string_view line = rest.substr(0, length);
        // The spaces at the break are dropped, so the next line does not start with them.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        return line;
    }

    Fonts& fonts_;
    const TextStyle& style_;
    float size_;
    Vec2 box_;
};

}  // namespace

float TextLayout::width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

float Fonts::width(std::string_view text, Font font, float size) {
    float pen = 0;
    for (char32_t previous = 0; !text.empty();) {
        const char32_t character = takeCharacter(text);
        pen += kerning(font, previous, character) + advance(font, character);
        previous = character;
    }
    return pen * size;
}

TextLayout Fonts::layout(std::string_view text, const TextStyle& style, Vec2 box) {
    const float smallest = style.size * smallestShare;
    // From size 20 this tries 20, 18.6, 17.3 and so on to 12.03, then exactly 12. The max makes
    // the last try land on `smallest`, which ends the loop.
    for (float size = style.size;; size = std::max(size * shrinkFactor, smallest)) {
        const Typesetter typesetter(*this, style, size, box);
        TextLayout layout = typesetter.set(text);
        // Empty text keeps its full size even in a box too low for a line.
        if (text.empty() || typesetter.fits(layout)) return layout;
        if (size <= smallest) {
            typesetter.cutToFit(layout);
            return layout;
        }
    }
}

}  // namespace corvane
