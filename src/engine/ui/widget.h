#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/gfx/style.h"
#include "engine/scene/object.h"

namespace corvane {

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    Rect within(const Rect& rect) const {
        return {rect.x + left, rect.y + top, std::max(rect.width - horizontal(), 0.0F),
                std::max(rect.height - vertical(), 0.0F)};
    }

    float left, top, right, bottom;
};

enum class Flow {
    Stack,   // children lie on top of each other, later ones in front
    Row,     // side by side
    Column,  // one below the other
    Grid,    // in equal cells, row by row
};

// How a widget arranges its active children.
struct Arrangement {
    float gap = 0;
    Insets padding;
    Align align = Align::Stretch;  // across a row or column; both ways in a stack or a cell
    Align justify = Align::Start;  // along a row or column in which nothing grows
    Vec2 cell{};                   // a grid's least cell width, and its cell height
    int columns = 0;               // a grid's columns; 0 for as many as fit
};

// How a widget sits in its parent. Without a fixed size it asks for what its contents need, stretches where the
// parent lets it, and gives way when there is too little room. A fixed size that cannot stretch is centred.
struct Placement {
    std::optional<float> width;
    std::optional<float> height;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = std::numeric_limits<float>::infinity();
    float grow = 0;  // its share of the room left over along a row or column, instead of a size of its own
    std::optional<Align> horizontal;
    std::optional<Align> vertical;
    Insets margin;
};

// A rectangle of the user interface, and the container of others; its children are all widgets. Of its transform, the
// scale and the turns act about its centre and, like the offset, leave the layout alone.
class Widget : public Object {
public:
    explicit Widget(Flow flow = Flow::Stack, Arrangement arrangement = {}) : flow_(flow), arrangement_(arrangement) {}

    template <class T>
    T& append(std::unique_ptr<T> child) {
        return static_cast<T&>(adopt(std::move(child)));
    }
    // Takes a node of engine/ui/layout.h.
    template <class Node>
    auto& append(Node&& node) {
        return append(node.release());
    }

    std::span<Widget* const> widgets() const { return widgets_; }
    Widget* parentWidget() const { return dynamic_cast<Widget*>(parent()); }
    void moveToEnd(Widget& child);

    const Placement& placement() const { return placement_; }
    Placement& editPlacement();
    Arrangement& editArrangement();

    // What the layout would give it. Margins are not included.
    float preferredWidth();
    float heightFor(float width);

    // In the parent's coordinates, as of the last layout.
    const Rect& rect() const { return rect_; }
    Rect localRect() const { return {0, 0, rect_.width, rect_.height}; }
    Affine toParent() const;
    // To layout units from the corner of the screen.
    Affine toScreen() const;

    // Active, not scaled to nothing and not faded out, and the same goes for every widget above it.
    bool visible() const;
    // The same for this widget alone.
    bool visibleSelf() const;

    // Input. Points are in the widget's own coordinates. A control is something that answers a tap.
    virtual bool isControl() const { return false; }
    virtual std::string caption() const { return {}; }
    // The text that this widget itself shows.
    virtual std::string shownText() const { return {}; }
    // Whether a finger that moves stays with it rather than scrolling the list around it.
    virtual bool keepsDrags() const { return false; }
    virtual void pointerDown(Vec2) {}
    virtual void pointerMoved(Vec2) {}
    virtual void pointerUp(Vec2) {}
    virtual void pointerCancelled() {}

    BoxStyle background;
    float alpha = 1;          // of the widget and all in it
    bool clips = false;       // hides what reaches beyond its rectangle
    bool solid = false;       // taps do not reach what lies behind it
    bool interactive = true;  // false lets taps through it and all in it
    bool hovered = false;     // under the mouse

protected:
    // Call when the contents need a different size.
    void invalidateLayout();

    // The size of the contents, padding not included.
    virtual float contentWidth();
    virtual float contentHeight(float width);
    virtual void arrangeChildren(const Rect& inner);
    static void arrange(Widget& child, const Rect& rect) { child.setRect(rect); }

    Rect innerRect() const { return arrangement_.padding.within(localRect()); }

    // Draws the background, then drawContent(), then the children.
    virtual void draw(Canvas& canvas);
    virtual void drawContent(Canvas&) {}

private:
    friend class Ui;

    using Object::adopt;
    void childAdded(Object& child) override;
    void childRemoved(Object& child) override;
    void activeChanged() override { invalidateLayout(); }

    void setRect(const Rect& rect);
    void drawInParent(Canvas& canvas);
    Widget* hitTest(Vec2 pointInParent);

    std::vector<Widget*> activeWidgets() const;
    std::vector<float> rowWidths(std::span<Widget* const> children, float room) const;
    int gridColumns(float room) const;
    Rect fitted(Widget& child, const Rect& slot, Align horizontal, Align vertical) const;
    float widthIn(Widget& child, float room, Align fallback) const;
    float gaps(std::size_t count) const;

    Flow flow_;
    Arrangement arrangement_;
    Placement placement_;
    std::vector<Widget*> widgets_;
    Rect rect_;

    bool needsArranging_ = true;
    std::optional<float> knownWidth_;
    std::optional<Vec2> knownHeight_;  // for a width
};

}  // namespace corvane
