/*
 * Scrolls a single content widget by shifting its transform, always through setOffset(). A drag
 * moves the offset at once and adds up its distance for the frame. Once a frame, glide() turns
 * that distance into a velocity, or, after the drag, lets the velocity fade and springs the
 * content back into range. The range comes from layout, so scrollTo() and scrollIntoView() lay out
 * first.
 */
#include "engine/ui/scroll_view.h"

#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

// Rates are per second, of an exponential decay.
constexpr float friction = 3.5F;
constexpr float springRate = 16;
constexpr float velocityTracking = 25;
constexpr float overscrollResistance = 0.35F;
constexpr float restingSpeed = 8;
constexpr float glidingSpeed = 150;

constexpr float barThickness = 4;
constexpr float shortestBar = 32;

}  // namespace

ScrollView::ScrollView(Axis axis, std::unique_ptr<Widget> content) : axis_(axis) {
    clips = true;
    solid = true;
    append(std::move(content));
    add<EachFrame>([this] { glide(scene().frameSeconds()); });
}

float ScrollView::maxOffset() const {
    // 0 when the content fits into the view.
    return std::max(along(content().rect().size() - innerRect().size()), 0.0F);
}

void ScrollView::scrollTo(float offset) {
    scene().ui().layOut();
    // Ends a glide, which would carry the view on past the target.
    velocity_ = 0;
    setOffset(clamped(offset));
}

void ScrollView::scrollIntoView(const Widget& widget) {
    scene().ui().layOut();
    float start = 0;
    // Adds up the positions from the widget to the content, which gives its start in content
    // coordinates.
    for (const Widget* at = &widget; at && at != &content(); at = at->parentWidget()) {
        start += along(at->rect().position());
    }
    const float end = start + along(widget.rect().size());
    // Moves no further than needed. In a view of 100 at offset 0, a widget from 150 to 180 scrolls
    // to 80. If the widget is longer than the view, its start wins.
    scrollTo(std::min(std::max(offset_, end - along(innerRect().size())), start));
}

bool ScrollView::gliding() const {
    return std::abs(velocity_) > glidingSpeed;
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::dragBy(float distance) {
    // Beyond either end the content follows the finger less: 10 moves it by 3.5.
    if (offset_ != clamped(offset_)) distance *= overscrollResistance;
    draggedThisFrame_ += distance;
    setOffset(offset_ + distance);
}

void ScrollView::glide(float seconds) {
    // Avoids a division by zero, and returns before the dragged distance is taken, so that it
    // counts in the next frame.
    if (seconds <= 0) return;
    const auto remaining = [seconds](float rate) { return std::exp(-rate * seconds); };
    const float dragged = std::exchange(draggedThisFrame_, 0.0F);
    if (dragging_) {
        // Blends the speed of this frame with the old one. At 60 frames a second about 66% of the
        // old speed remains, which evens out jerky input.
        velocity_ = std::lerp(dragged / seconds, velocity_, remaining(velocityTracking));
        return;
    }
    // Positive past the end, negative before the start, 0 within the range.
    const float beyond = offset_ - clamped(offset_);
    if (velocity_ == 0 && beyond == 0) return;
    // Out of range the speed fades at a rate of 32 instead of 3.5, so a fling soon gives way to
    // the spring.
    velocity_ *= remaining(beyond == 0 ? friction : 2 * springRate);
    if (std::abs(velocity_) < restingSpeed) velocity_ = 0;
    // Snaps to the edge from less than half a unit away, as the decay alone would only come ever
    // closer.
    const float stillBeyond = std::abs(beyond) < 0.5F ? 0 : beyond * remaining(springRate);
    setOffset(clamped(offset_) + stillBeyond + velocity_ * seconds);
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    content().transform.position = axis_ == Axis::Horizontal ? Vec3{-offset, 0, 0} : Vec3{0, -offset, 0};
}

void ScrollView::arrangeChildren(const Rect& inner) {
    Rect rect = inner;
    if (axis_ == Axis::Horizontal) {
        rect.width = std::max(inner.width, content().preferredWidth());
    } else {
        // At least as high as the view, so short content still fills it.
        rect.height = std::max(inner.height, content().heightFor(inner.width));
    }
    arrange(content(), rect);
    // The range may have shrunk. During a drag the overscroll is kept, or each layout would pull
    // the content from under the finger.
    if (!dragging_) setOffset(clamped(offset_));
}

void ScrollView::draw(Canvas& canvas) {
    Widget::draw(canvas);
    // Also keeps the division below from meeting a range of 0.
    if (maxOffset() < 1) return;
    const float view = along(rect().size());
    // The bar takes the share of the view that the view takes of the content: a view of 200 with a
    // range of 600 gives 50. At offset 300 it starts at 75, halfway along its free 150.
    const float length = std::max(view * view / (view + maxOffset()), shortestBar);
    const float start = (view - length) * clamped(offset_) / maxOffset();
    const Rect bar = axis_ == Axis::Horizontal ? Rect{start, rect().height - barThickness, length, barThickness}
                                               : Rect{rect().width - barThickness, start, barThickness, length};
    canvas.fill(bar, colors::white.faded(dragging_ || velocity_ != 0 ? 0.5F : 0.22F), barThickness / 2);
}

}  // namespace corvane
