/*
 * Maps a pointer's position along the track to a whole number, and a value back to the knob's
 * position. Both mappings leave one knob radius free at either end, so they must change together.
 * Values pass through setValue(), which keeps them in range without reporting; pointerMoved()
 * reports a change itself.
 */
#include "engine/ui/slider.h"

#include "engine/core/numbers.h"
#include "engine/gfx/canvas.h"

namespace corvane {
namespace {

constexpr float knobRadius = 15;
constexpr float trackHeight = 8;
constexpr float mostTicks = 16;

}  // namespace

Slider::Slider(int least, int most, const SliderStyle& style) : style_(style) {
    solid = true;
    setRange(least, most);
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, least_, most_);
}

void Slider::setRange(int least, int most) {
    least_ = least;
    // A reversed range collapses to `least`, since std::clamp needs its bounds in order.
    most_ = std::max(least, most);
    setValue(value_);
}

Vec2 Slider::knobAt(int value) const {
    // With a width of 230 and a range of 0 to 10, value 5 stands at 15 + 0.5 * 200 = 115.
    const float share = span() > 0 ? clamp01((static_cast<float>(value) - static_cast<float>(least_)) / span()) : 0;
    return {knobRadius + share * (rect().width - 2 * knobRadius), rect().height / 2};
}

void Slider::pointerMoved(Vec2 point) {
    // The floor of 1 avoids dividing by zero when the slider is no wider than its knob.
    const float share = clamp01((point.x - knobRadius) / std::max(rect().width - 2 * knobRadius, 1.0F));
    const int before = value_;
    setValue(roundHalfEven(static_cast<float>(least_) + share * span()));
    if (value_ != before && onChange) onChange(value_);
}

void Slider::drawContent(Canvas& canvas) {
    const Vec2 knob = knobAt(value_);
    Rect track = Rect::around(localRect().centre(), {rect().width - knobRadius, trackHeight});
    canvas.fill(track, style_.track, trackHeight / 2);
    if (span() <= mostTicks) {
        for (int tick = most_; tick > value_; --tick) canvas.circle(knobAt(tick), 2, style_.knob.faded(0.45F));
    }
    track.width = knob.x - track.x;
    canvas.fill(track, style_.fill, trackHeight / 2);
    canvas.circle(knob + Vec2{0, 2}, knobRadius + 1, colors::black.faded(0.35F));
    canvas.circle(knob, knobRadius, style_.knob);
    canvas.circle(knob, knobRadius / 3, style_.fill);
}

}  // namespace corvane
