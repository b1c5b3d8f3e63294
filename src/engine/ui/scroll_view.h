#pragma once

#include "engine/ui/widget.h"

namespace corvane {

// Shows as much of its content as it has room for. The content is a row, which scrolls sideways, or any other widget,
// which scrolls up and down; it is at least as large as the view.
class ScrollView : public Widget {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(Axis axis, std::unique_ptr<Widget> content);

    Widget& content() const { return *widgets().front(); }
    Axis axis() const { return axis_; }

    float offset() const { return offset_; }
    float maxOffset() const;
    // Both stop any glide.
    void scrollTo(float offset);
    void scrollIntoView(const Widget& widget);

    // By a finger. Distances are along the axis, towards the end of the content.
    bool gliding() const;
    void beginDrag();
    void dragBy(float distance);
    void endDrag() { dragging_ = false; }

    float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }

private:
    void glide(float seconds);
    void setOffset(float offset);
    float clamped(float offset) const { return std::clamp(offset, 0.0F, maxOffset()); }
    void arrangeChildren(const Rect& inner) override;
    void draw(Canvas& canvas) override;

    Axis axis_;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool dragging_ = false;
};

}  // namespace corvane
