/*
 * Measures and draws a text, keeping the layout of its glyphs for as long as the text, style and
 * box stay the same. Setters drop that layout through changed(), and typeset() makes it again on
 * demand. Measuring for the parent's layout goes through measure(), which keeps nothing.
 */
#include "engine/ui/label.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"

namespace corvane {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();

// Texts can come from outside; no screen has room for more than this.
constexpr int mostCharactersShown = 4000;

}  // namespace

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    changed();
}

void Label::changed() {
    typesetFor_.reset();
    // With both width and height given, the text cannot alter the size of the label.
    if (!placement().width || !placement().height) invalidateLayout();
}

const TextLayout& Label::typeset() {
    const Vec2 box = innerRect().size();
    // An empty typesetFor_ differs from any box, so a reset forces new typesetting.
    if (typesetFor_ != box) {
        typeset_ = scene().engine().fonts().layout(firstCharacters(text_, mostCharactersShown), style_, box);
        typesetFor_ = box;
    }
    return typeset_;
}

TextLayout Label::measure(float width) const {
    return scene().engine().fonts().layout(firstCharacters(text_, mostCharactersShown), style_, {width, unbounded});
}

float Label::contentWidth() {
    // Rounded up, so that the text is not set in a box a fraction too narrow for it.
    return std::ceil(measure(unbounded).width());
}

float Label::contentHeight(float width) {
    // Lines that do not wrap have the same height at any width.
    return std::ceil(measure(style_.wrap ? width : unbounded).height());
}

void Label::drawContent(Canvas& canvas) {
    const Rect rect = innerRect();
    if (shadow > 0) {
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
            const Vec2 shifted = rect.position() + corner * shadow;
            // The colour is handed over on drawing, so one layout serves the shadow and the text.
            canvas.text(typeset(), {shifted.x, shifted.y, rect.width, rect.height}, style_.colored(colors::black));
        }
    }
    canvas.text(typeset(), rect, style_);
}

}  // namespace corvane
