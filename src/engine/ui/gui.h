#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/ui/input_field.h"

namespace corvane {

// The look of immediate-mode controls. Its sizes are in pixels.
struct GuiSkin {
    TextStyle label;
    TextStyle buttonText;
    BoxStyle button;
    BoxStyle box;
    InputStyle field;
};

// Immediate-mode controls: a component asks for them anew in every onGui, in pixels from the top left corner.
// Behind each call stands an ordinary widget, kept from frame to frame for as long as the call is made with the same
// rectangle; so they look, scroll and take input like all the others. Later ones lie in front.
class Gui {
public:
    explicit Gui(Widget& layer) : layer_(layer) {}

    void box(const Rect& rect);
    void label(const Rect& rect, std::string_view text);
    void picture(const Rect& rect, TexturePtr texture, Color tint = colors::white);
    // True once for each tap. A `name` tells buttons of one caption apart.
    bool button(const Rect& rect, std::string_view caption, std::optional<KeyCode> hotkey = {},
                std::string_view name = {});
    // Answers the text as the player has left it.
    std::string textField(const Rect& rect, std::string_view text, int maxCharacters, std::string_view name);

    // Controls between these two scroll up and down, and are placed from the corner of the scrolled content.
    void beginScrollView(const Rect& rect, float contentHeight);
    void scrollToEnd();
    void endScrollView() { container_ = &layer_; }

    // True once for each press of Escape that no button took.
    bool escapePressed() const { return escapePressed_; }

    // Stays as it is set, until the scene ends.
    GuiSkin skin;

private:
    friend class Ui;

    enum class Kind { Box, Label, Picture, Button, Field, ScrollView };

    void beginPass(float pixelsPerUnit);
    void endPass();
    template <class T, class Make>
    T& control(Kind kind, const Rect& rect, Make make);
    bool takeActivation(const Widget& widget);
    TextStyle inUnits(const TextStyle& style) const { return style.sized(style.size / pixelsPerUnit_); }

    struct Control {
        Kind kind;
        Rect rect;
        Widget* container;
        Ref<Widget> widget;
        bool asked;
    };

    Widget& layer_;
    Widget* container_ = &layer_;
    float pixelsPerUnit_ = 1;
    std::vector<Control> controls_;
    std::vector<const Widget*> activated_;  // tapped or edited since the last pass
    bool escapePressed_ = false;
};

}  // namespace corvane
