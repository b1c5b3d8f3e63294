#pragma once

#include <functional>

#include "engine/input.h"
#include "engine/ui/widget.h"

namespace corvane {

struct InputStyle {
    BoxStyle box;
    TextStyle text;
    Color placeholder;
    Color focus;  // of the caret, and of the border while typing
};

// One line of text that the player types. It only ever holds valid UTF-8 without control characters.
class InputField : public Widget {
public:
    InputField(std::string placeholder, const InputStyle& style);

    const std::string& text() const { return text_; }
    // Does not call onChange.
    void setText(std::string_view text);

    // Typing, while the field has the focus.
    void insert(std::string_view text);
    void press(KeyCode key);

    bool isControl() const override { return true; }
    std::string caption() const override { return placeholder_; }
    std::string shownText() const override;
    void pointerUp(Vec2 point) override;

    int maxCharacters = 254;
    bool masked = false;
    std::function<void(const std::string&)> onChange;
    std::function<void()> onSubmit;  // Enter

private:
    // The first `count` characters as they are drawn.
    std::string shown(int count) const;
    float widthOf(int count) const;
    void replace(int from, int to, std::string_view text);
    void drawContent(Canvas& canvas) override;

    std::string placeholder_;
    InputStyle style_;
    std::string text_;
    int caret_ = 0;  // in characters
    bool allSelected_ = false;
    float scroll_ = 0;
    double lastEdit_ = 0;
};

}  // namespace corvane
