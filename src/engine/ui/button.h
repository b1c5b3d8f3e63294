#pragma once

#include <functional>

#include "engine/input.h"
#include "engine/ui/widget.h"

namespace corvane {

// Any widget that can be tapped: a plain button, a row of a list, a whole tile.
class Button : public Widget {
public:
    explicit Button(Flow flow = Flow::Stack, Arrangement arrangement = {}) : Widget(flow, arrangement) { solid = true; }

    bool pressed() const { return holders_ > 0; }

    bool isControl() const override { return enabled && solid; }
    // The first text on it.
    std::string caption() const override;
    bool keepsDrags() const override { return onPress != nullptr; }
    void pointerDown(Vec2 point) override;
    void pointerUp(Vec2 point) override;
    void pointerCancelled() override;

    // Released over the button, without having scrolled.
    std::function<void()> onClick;
    // For controls that are held. Every press is followed by a release, wherever the finger has gone.
    std::function<void()> onPress;
    std::function<void()> onRelease;

    // Keys that work the button while a finger could.
    std::vector<KeyCode> hotkeys;
    // A disabled button is dimmed and swallows taps.
    bool enabled = true;

private:
    void draw(Canvas& canvas) override;

    int holders_ = 0;
};

}  // namespace corvane
