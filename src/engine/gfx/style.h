#pragma once

#include <optional>

#include "engine/core/color.h"

namespace corvane {

enum class Align { Start, Center, End, Stretch };

// Where something of length `size` starts within `room`.
constexpr float alignedStart(Align align, float room, float size) {
    return align == Align::Start ? 0 : align == Align::End ? room - size : (room - size) / 2;
}

// A filled and bordered rectangle. The default draws nothing.
struct BoxStyle {
    Color fill;
    std::optional<Color> fadeTo;  // the fill at the bottom, or on the right when `sideways`
    bool sideways = false;
    Color border;
    float borderWidth = 0;
    float radius = 0;
    float slant = 0;  // how far the top edge leans to the right of the bottom edge
};

// Each is the resource "Fonts/<name>".
enum class Font { Text, Bold, Heading, Dashboard };

// Text that does not fit its box is set smaller, down to 60%, and beyond that ends in an ellipsis.
struct TextStyle {
    Font font = Font::Text;
    float size = 20;
    Color color = colors::white;
    Align align = Align::Start;
    Align vertical = Align::Center;
    bool wrap = false;  // a line break in the text always starts a new line

    constexpr TextStyle sized(float newSize) const { return {font, newSize, color, align, vertical, wrap}; }
    constexpr TextStyle colored(Color newColor) const { return {font, size, newColor, align, vertical, wrap}; }
    constexpr TextStyle centered() const { return {font, size, color, Align::Center, vertical, wrap}; }
    constexpr TextStyle right() const { return {font, size, color, Align::End, vertical, wrap}; }
    constexpr TextStyle top() const { return {font, size, color, align, Align::Start, wrap}; }
    constexpr TextStyle wrapped() const { return {font, size, color, align, vertical, true}; }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace corvane
