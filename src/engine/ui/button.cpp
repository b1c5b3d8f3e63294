/*
 * Counts the pointers held on a button and turns that count into callbacks and looks. The first
 * pointer down fires onPress, the last one lifted or cancelled fires onRelease, and a click is
 * considered only after that. Drawing reads the same count through pressed().
 */
#include "engine/ui/button.h"

#include "engine/gfx/canvas.h"

namespace corvane {
namespace {

constexpr float pressDepth = 3;
constexpr float disabledOpacity = 0.45F;
constexpr Color pressShade = colors::black.faded(0.22F);
constexpr Color hoverShade = colors::white.faded(0.07F);

// Searches depth first: a widget's own text wins over that of its children, and inactive children
// are passed over.
std::string firstText(const Widget& widget) {
    std::string text = widget.shownText();
    for (const Widget* child : widget.widgets()) {
        if (text.empty() && child->activeSelf()) text = firstText(*child);
    }
    return text;
}

// By value, because a handler may replace itself.
void call(std::function<void()> handler) {  // NOLINT(performance-unnecessary-value-param)
    if (handler) handler();
}

}  // namespace

std::string Button::caption() const {
    return firstText(*this);
}

void Button::pointerDown(Vec2) {
    if (++holders_ == 1) call(onPress);
}

void Button::pointerUp(Vec2 point) {
    // Gives up this pointer first, so onRelease runs before onClick. With two fingers down,
    // lifting one leaves pressed() true and does not click.
    pointerCancelled();
    if (!pressed() && enabled && visible() && localRect().contains(point)) call(onClick);
}

void Button::pointerCancelled() {
    if (--holders_ == 0) call(onRelease);
}

void Button::draw(Canvas& canvas) {
    const Rect rect = localRect();
    if (!enabled) canvas.fade(disabledOpacity);
    // A 100 by 40 button is scaled by 0.94 and 0.85 and moved by 3, which keeps it centred. One
    // too small for the inset is left as it is.
    if (pressed() && !rect.inset(pressDepth).empty()) {
        canvas.animate(Affine::translation(Vec2(pressDepth)) *
                       Affine::scaling(rect.inset(pressDepth).size() / rect.size()));
    }
    Widget::draw(canvas);
    if (enabled && (pressed() || hovered) && background.fill.a > 0) {
        canvas.box(
            rect,
            {.fill = pressed() ? pressShade : hoverShade, .radius = background.radius, .slant = background.slant});
    }
}

}  // namespace corvane
