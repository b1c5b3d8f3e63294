/*
 * Keeps the child widgets in order and walks them forwards to draw and backwards to hit-test, so
 * the one drawn last is asked first. Both walks go through toParent(), so taps follow what is
 * seen.
 */
#include "engine/ui/widget.h"

#include "engine/gfx/canvas.h"

namespace corvane {

void Widget::childAdded(Object& child) {
    widgets_.push_back(static_cast<Widget*>(&child));
    invalidateLayout();
}

void Widget::childRemoved(Object& child) {
    std::erase(widgets_, &child);
    invalidateLayout();
}

void Widget::moveToEnd(Widget& child) {
    if (std::erase(widgets_, &child) > 0) childAdded(child);
}

Placement& Widget::editPlacement() {
    // The layout is invalidated when the reference is handed out, not when it is written to; a
    // change through a reference kept past the next layout goes unnoticed.
    invalidateLayout();
    return placement_;
}

Arrangement& Widget::editArrangement() {
    invalidateLayout();
    return arrangement_;
}

Affine Widget::toParent() const {
    const Vec2 position = rect_.position() + Vec2(transform.position);
    // Yaw shows as a narrowing: at 60 degrees the width is halved.
    const Vec2 scale{transform.scale.x * (transform.yaw == 0 ? 1 : std::cos(toRadians(transform.yaw))),
                     transform.scale.y};
    if (scale == Vec2(1) && transform.roll == 0) return Affine::translation(position);
    const Vec2 half = rect_.size() * 0.5F;
    // Read from right to left: the centre moves to the origin, is scaled and turned there, and
    // moves back.
    return Affine::translation(position + half) * Affine::rotation(-transform.roll) * Affine::scaling(scale) *
           Affine::translation(-half);
}

Affine Widget::toScreen() const {
    const Widget* above = parentWidget();
    return above ? above->toScreen() * toParent() : toParent();
}

bool Widget::visibleSelf() const {
    // The determinant test also guarantees that hitTest() can invert the transform.
    return active() && alpha > 0 && std::abs(toParent().determinant()) > 1e-6F;
}

bool Widget::visible() const {
    const Widget* above = parentWidget();
    return visibleSelf() && (!above || above->visible());
}

void Widget::drawInParent(Canvas& canvas) {
    if (!visibleSelf()) return;
    const Canvas::Saved saved(canvas);
    canvas.animate(toParent());
    // The margin spares what hangs over the edge, such as a badge.
    constexpr float overhang = 32;
    if (!canvas.sees(localRect().inset(-overhang))) return;
    canvas.fade(alpha);
    draw(canvas);
}

void Widget::draw(Canvas& canvas) {
    canvas.box(localRect(), background);
    // Saved after the background, so the clip applies to the contents and children only.
    const Canvas::Saved saved(canvas);
    if (clips) canvas.clip(localRect());
    drawContent(canvas);
    for (Widget* child : widgets_) child->drawInParent(canvas);
}

Widget* Widget::hitTest(Vec2 pointInParent) {
    if (!interactive || !visibleSelf()) return nullptr;
    const Vec2 point = toParent().inverse() * pointInParent;
    const bool inside = localRect().contains(point);
    // Without clipping, children that reach beyond the rectangle can still be hit.
    if (clips && !inside) return nullptr;
    for (auto child = widgets_.rbegin(); child != widgets_.rend(); ++child) {
        if (Widget* hit = (*child)->hitTest(point)) return hit;
    }
    return inside && solid ? this : nullptr;
}

}  // namespace corvane
