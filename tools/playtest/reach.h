#pragma once

#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace corvane {
class Object;
class Ui;
class Widget;
}  // namespace corvane

// Finding controls as a player would.
namespace corvane::playtest {

struct Reach {
    Widget* control = nullptr;
    Vec2 point{};  // in layout units
};

// Whether the object, or one above it, has that name. Everything lies in the empty name.
bool liesIn(const Object& object, std::string_view name);

// Whether a tap would reach the control, now or after scrolling. Leaves every list where it was.
bool isReachable(Ui& ui, Widget& control);

// Scrolls a control, a tile that it fills, or something on it into view. None, with every list where it was, when no
// tap would reach it.
std::optional<Reach> tryReach(Ui& ui, Widget& widget);

// Scrolls the first control that `target` means, and that `accepts`, into view. Names go before captions.
// Throws Failure, with every list where it was, when there is none or it cannot be tapped.
Reach reach(Ui& ui, std::string_view target, std::string_view within, bool (*accepts)(const Widget&) = nullptr);

}  // namespace corvane::playtest
