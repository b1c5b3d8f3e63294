/*
 * Edits one line of UTF-8 text, with the caret counted in characters rather than bytes. Typing,
 * pasting and deleting all end in replace(), which keeps the length limit, moves the caret and
 * calls onChange; setText() goes around it. Drawing works out the scroll that keeps the caret in
 * view, and pointerUp() uses that scroll to find the character under a tap.
 */
#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/fonts.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

constexpr float caretWidth = 2;
constexpr float sidePadding = 16;

std::string printable(std::string_view text) {
    std::string clean = validUtf8(text);
    // Working on bytes cannot split a character, as all bytes of a longer UTF-8 sequence are 0x80
    // or above. They have to be unsigned: as negative values they would count as less than a
    // space.
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return clean;
}

}  // namespace

InputField::InputField(std::string placeholder, const InputStyle& style)
    : Widget(Flow::Stack, {.padding = {sidePadding, 0}}), placeholder_(std::move(placeholder)), style_(style) {
    background = style.box;
    solid = true;
}

void InputField::setText(std::string_view text) {
    if (text == text_) return;
    // A caret at the end stays at the end: setting "abcdef" over "abc" moves it from 3 to 6, but a
    // caret at 1 stays at 1.
    const bool atEnd = caret_ == countCharacters(text_);
    text_ = firstCharacters(printable(text), maxCharacters);
    caret_ = atEnd ? countCharacters(text_) : std::min(caret_, countCharacters(text_));
}

void InputField::insert(std::string_view text) {
    replace(caret_, caret_, printable(text));
}

void InputField::replace(int from, int to, std::string_view text) {
    const int length = countCharacters(text_);
    // With everything selected, any edit applies to the whole text whatever range was asked for,
    // so Backspace empties the field and typing starts it anew.
    if (std::exchange(allSelected_, false)) {
        from = 0;
        to = length;
    }
    // Backspace at the start asks for -1 to 0, and Delete at the end for one past the length. Both
    // shrink to an empty range.
    from = std::max(from, 0);
    to = std::min(to, length);
    // With a limit of 10 and 8 characters, of which 3 are replaced, 5 new ones fit.
    text = firstCharacters(text, maxCharacters - (length - (to - from)));
    // Turns character positions into byte offsets: the first 2 characters of "né!" take 3 bytes.
    const std::size_t start = firstCharacters(text_, from).size();
    text_.replace(start, firstCharacters(text_, to).size() - start, text);
    caret_ = from + countCharacters(text);
    lastEdit_ = scene().time();
    if (onChange) onChange(text_);
}

void InputField::press(KeyCode key) {
    const auto moveCaret = [this](int to) {
        caret_ = std::clamp(to, 0, countCharacters(text_));
        allSelected_ = false;
        lastEdit_ = scene().time();
    };
    switch (key) {
        case KeyCode::Left: moveCaret(caret_ - 1); break;
        case KeyCode::Right: moveCaret(caret_ + 1); break;
        case KeyCode::Home: moveCaret(0); break;
        // moveCaret clamps this to the length of the text.
        case KeyCode::End: moveCaret(maxCharacters); break;
        case KeyCode::Backspace: replace(caret_ - 1, caret_, {}); break;
        case KeyCode::Delete: replace(caret_, caret_ + 1, {}); break;
        case KeyCode::SelectAll: allSelected_ = true; break;
        case KeyCode::Paste: insert(scene().engine().platform().clipboardText()); break;
        case KeyCode::Enter:
            // Comes before onSubmit, so that a handler can move the focus elsewhere without having
            // it cleared afterwards.
            scene().ui().setFocus(nullptr);
            if (onSubmit) onSubmit();
            break;
        default: break;
    }
}

void InputField::pointerUp(Vec2 point) {
    scene().ui().setFocus(this);
    // Puts the caret at 0, where the search below starts, and drops the selection.
    press(KeyCode::Home);
    const float x = point.x - sidePadding + scroll_;
    // The caret passes a character once the tap lies beyond its middle: between edges at 10 and
    // 20, a tap at 16 lands behind it and one at 14 before it.
    const int length = countCharacters(text_);
    while (caret_ < length && (widthOf(caret_) + widthOf(caret_ + 1)) / 2 < x) ++caret_;
}

std::string InputField::shownText() const {
    return text_.empty() ? placeholder_ : shown(countCharacters(text_));
}

std::string InputField::shown(int count) const {
    if (!masked) return std::string(firstCharacters(text_, count));
    // The bullet takes several bytes, so it cannot be the fill character of the string.
    return replaceAll(std::string(count, '*'), "*", "•");
}

float InputField::widthOf(int count) const {
    return scene().engine().fonts().width(shown(count), style_.text.font, style_.text.size);
}

void InputField::drawContent(Canvas& canvas) {
    const Rect inner = innerRect();
    const bool focused = scene().ui().focus() == this;
    if (focused) canvas.box(localRect(), {.border = style_.focus, .borderWidth = 2, .radius = background.radius});
    if (text_.empty()) canvas.text(placeholder_, inner, style_.text.colored(style_.placeholder));

    const int length = countCharacters(text_);
    const float caret = focused ? widthOf(caret_) : 0;
    const float whole = widthOf(length);
    // Keeps the caret inside the view and leaves no gap after the text. With a view of 100, a text
    // of 250 and the caret at 180, a scroll of 0 becomes 80. Without focus the caret counts as 0,
    // which shows the start.
    scroll_ = std::min({std::max(scroll_, caret - inner.width), caret, std::max(whole - inner.width, 0.0F)});
    const float height = style_.text.size * 1.25F;
    const Rect line{inner.x - scroll_, inner.centre().y - height / 2, whole, height};

    // Widened by the caret, which would otherwise be cut off at the right edge.
    canvas.clip(inner.inset(-caretWidth));
    if (focused && allSelected_) canvas.fill(line, style_.focus.faded(0.35F));
    canvas.text(shown(length), {line.x, inner.y, whole + 1, inner.height}, style_.text);
    // Shown for the first 0.6 of each second since the last edit or move, so it stays visible
    // while typing.
    const bool blinkOn = std::fmod(scene().time() - lastEdit_, 1.0) < 0.6;
    if (focused && blinkOn) canvas.fill({line.x + caret, line.y, caretWidth, height}, style_.focus);
}

}  // namespace corvane
