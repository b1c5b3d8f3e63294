#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/geometry.h"

namespace corvane {

// The keys that the game has a use for.
enum class KeyCode {
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    D,
    S,
    Paste,
    SelectAll
};

// A finger or the mouse. Positions are in pixels.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr std::int64_t mouse = -1;

    Phase phase = Phase::Move;
    Vec2 position{};
    std::int64_t pointer = mouse;
};

struct WheelEvent {
    Vec2 position{};
    float notches = 0;  // positive towards the end of a list
};

struct KeyEvent {
    KeyCode key{};
    bool down = true;
    bool repeat = false;
};

struct TextEvent {
    std::string text;
};

// The window will not hear of releases now, so whatever is held is let go.
struct FocusLostEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, FocusLostEvent>;

}  // namespace corvane
