#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace corvane {

struct SliderStyle {
    Color track;
    Color fill;
    Color knob;
};

// Picks a whole number from a range, both ends included.
class Slider : public Widget {
public:
    Slider(int least, int most, const SliderStyle& style);

    int value() const { return value_; }
    // Neither of these calls onChange. The value is kept within the range.
    void setValue(int value);
    void setRange(int least, int most);

    // Where the knob stands for a value, in the slider's own coordinates.
    Vec2 knobAt(int value) const;

    bool isControl() const override { return true; }
    bool keepsDrags() const override { return true; }
    void pointerDown(Vec2 point) override { pointerMoved(point); }
    void pointerMoved(Vec2 point) override;

    std::function<void(int)> onChange;

private:
    float span() const { return static_cast<float>(most_) - static_cast<float>(least_); }
    void drawContent(Canvas& canvas) override;

    SliderStyle style_;
    int least_ = 0;
    int most_ = 0;
    int value_ = 0;
};

}  // namespace corvane
