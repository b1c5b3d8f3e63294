/*
 * Builds widget trees out of nested expressions. A factory allocates a widget and returns the Node
 * that owns it, setters change the widget and pass the Node along, and holding() hands the
 * children over to their parent. Ownership leaves a Node through release(), after which it is
 * empty and must not be used to reach the widget.
 */
#pragma once

#include <concepts>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"

// Widget trees, written as they look:
//
//   column({.gap = 16, .padding = 24},
//       label("Standings", look::heading),
//       scroll(column({.gap = 4}).bind(view.rows)).grow(),
//       row(spacer(), button(label("Go", look::body)).name("GoRace").onClick(go)))
namespace corvane::ui {

// Owns a widget until it is appended to another. Each setter hands the node on, so keep its result.
template <class T>
class [[nodiscard]] Node {
public:
    explicit Node(std::unique_ptr<T> widget) : widget_(std::move(widget)) {}
    // Lets a Node<Label> go where a Node<Widget> is expected, as in scroll(). The other node is
    // left empty.
    template <std::derived_from<T> Derived>
    Node(Node<Derived>&& other) : widget_(other.release()) {}

    // Gives access to members that have no setter here, and leaves the ownership with the node.
    T* operator->() const { return widget_.get(); }
    T& operator*() const { return *widget_; }
    // The raw widget stays at its address, so pointers taken by bind() or by a handler still hold
    // after this.
    std::unique_ptr<T> release() { return std::move(widget_); }

    // Like the other setters it is marked &&, so it works on a temporary; a node kept in a
    // variable has to be passed through std::move first.
    Node name(std::string name) && { return set(widget_->name, std::move(name)); }
    // Leaves a pointer to the widget in `part`. Widgets never move.
    template <class Part>
    Node bind(Part*& part) && {
        // Here set() writes to the caller's variable instead of a field of the widget. That
        // pointer does not own the widget and dangles once the widget is destroyed.
        return set(part, widget_.get());
    }

    Node width(float width) && { return set(placement().width, width); }
    Node height(float height) && { return set(placement().height, height); }
    // Inside the function *this is an lvalue, so it needs a move before the next setter can be
    // called.
    Node size(float width, float height) && { return std::move(*this).width(width).height(height); }
    Node minWidth(float width) && { return set(placement().minWidth, width); }
    Node minHeight(float height) && { return set(placement().minHeight, height); }
    Node maxWidth(float width) && { return set(placement().maxWidth, width); }
    Node grow(float share = 1) && { return set(placement().grow, share); }
    Node margin(Insets margin) && { return set(placement().margin, margin); }
    // Padding belongs to how the widget arranges its own children, while margin above belongs to
    // its place in the parent. The rest of the arrangement, such as the gap, is kept.
    Node padding(Insets padding) && { return set(widget_->editArrangement().padding, padding); }
    Node place(Align horizontal, Align vertical) && {
        placement().horizontal = horizontal;
        return set(placement().vertical, vertical);
    }

    Node background(const BoxStyle& style) && { return set(widget_->background, style); }
    Node alpha(float alpha) && { return set(widget_->alpha, alpha); }
    Node clipped() && { return set(widget_->clips, true); }
    Node solid() && { return set(widget_->solid, true); }
    Node active(bool active) && {
        // A call rather than an assignment, so set() cannot be used.
        widget_->setActive(active);
        return std::move(*this);
    }

    template <class Component, class... Args>
    Node with(Args&&... arguments) && {
        // The word `template` is needed because the type of the widget depends on T.
        widget_->template add<Component>(std::forward<Args>(arguments)...);
        return std::move(*this);
    }

    // Takes the children over in argument order, since a comma fold runs from left to right, and
    // leaves the nodes passed in empty. With no children it does nothing.
    template <class... Children>
    Node holding(Children&&... children) && {
        (widget_->append(children.release()), ...);
        return std::move(*this);
    }

    // Labels
    Node shadow(float offset) && { return set(widget_->shadow, offset); }

    // Pictures
    Node tint(Color tint) && { return set(widget_->tint, tint); }
    // Setters for fields of a particular widget compile only where they are used, so calling this
    // on a widget without a radius is a compile error, while the other setters still work on it.
    Node rounded(float radius) && { return set(widget_->radius, radius); }

    // Buttons
    Node onClick(std::function<void()> action) && { return set(widget_->onClick, std::move(action)); }
    Node enabled(bool enabled) && { return set(widget_->enabled, enabled); }
    Node hotkey(KeyCode key) && {
        // Adds to the keys already there, so the call can be repeated for several keys.
        widget_->hotkeys.push_back(key);
        return std::move(*this);
    }

    // Sliders, input fields and drop-downs
    template <class Handler>
    Node onChange(Handler handler) && {
        // The handler's type is left open because widgets report different values: an input field
        // passes its text and a drop-down an index. It is converted on assignment to the
        // std::function of the widget.
        return set(widget_->onChange, std::move(handler));
    }

private:
    Placement& placement() { return widget_->editPlacement(); }

    // Shared ending of the setters: assigns, then moves the node out to the caller. It accepts any
    // field to which the value can be assigned.
    template <class Field, class Value>
    Node set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return std::move(*this);
    }

    std::unique_ptr<T> widget_;
};

// Keeps an Arrangement from being taken for a child, so that the overloads with and without one
// stay apart.
template <class N>
concept AnyNode = requires(N node) {
    node.release();
};

// Constructor arguments are forwarded, so things that can only be moved, such as the content of a
// scroll view, get through.
template <class T, class... Args>
Node<T> make(Args&&... arguments) {
    return Node<T>(std::make_unique<T>(std::forward<Args>(arguments)...));
}

Node<Widget> stack(Arrangement arrangement, AnyNode auto&&... children) {
    // The named parameters are lvalues here, but holding() releases them all the same.
    return make<Widget>(Flow::Stack, arrangement).holding(children...);
}
Node<Widget> row(Arrangement arrangement, AnyNode auto&&... children) {
    return make<Widget>(Flow::Row, arrangement).holding(children...);
}
Node<Widget> column(Arrangement arrangement, AnyNode auto&&... children) {
    return make<Widget>(Flow::Column, arrangement).holding(children...);
}
Node<Widget> grid(Arrangement arrangement, AnyNode auto&&... children) {
    return make<Widget>(Flow::Grid, arrangement).holding(children...);
}

Node<Widget> stack(AnyNode auto&&... children) {
    // Braces cannot be deduced as a child, so this picks the overload with an Arrangement and does
    // not call itself.
    return stack({}, children...);
}
Node<Widget> row(AnyNode auto&&... children) {
    return row({}, children...);
}
Node<Widget> column(AnyNode auto&&... children) {
    return column({}, children...);
}

// A stack that can be tapped. It has no look of its own.
Node<Button> button(AnyNode auto&&... children) {
    return make<Button>().holding(children...);
}

// Takes up the room left over in a row or column.
inline Node<Widget> spacer() {
    // The default share is 1, so several spacers in one row have equal shares.
    return make<Widget>().grow();
}

inline Node<Widget> box(const BoxStyle& style) {
    return make<Widget>().background(style);
}

inline Node<Label> label(std::string_view text, const TextStyle& style) {
    // Copies the text, so the caller's need not outlive the call.
    return make<Label>(std::string(text), style);
}

// Without a resource the picture stays blank until setTexture() or setResource() is called, as Gui
// does.
inline Node<Picture> picture(std::string_view resource = {}, Fit fit = Fit::Contain) {
    return make<Picture>(std::string(resource), fit);
}

inline Node<Picture> picture(TexturePtr texture, Fit fit = Fit::Contain) {
    return make<Picture>(std::move(texture), fit);
}

inline Node<Drawing> drawing(Drawing::Painter paint) {
    // The function is kept and run on each drawing, so whatever it refers to must live as long as
    // the widget.
    return make<Drawing>(std::move(paint));
}

inline Node<ScrollView> scroll(Node<Widget> content) {
    return make<ScrollView>(ScrollView::Axis::Vertical, content.release());
}

inline Node<ScrollView> scrollSideways(Node<Widget> content) {
    return make<ScrollView>(ScrollView::Axis::Horizontal, content.release());
}

}  // namespace corvane::ui
