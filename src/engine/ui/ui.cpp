/*
 * Routes input to widgets, laying them out before each hit test so that it sees current
 * rectangles. A pointer that goes down gets a Touch, which presses a control or drags a list;
 * movement can turn a press into a drag, and the press is then cancelled. A key goes to the
 * focused field first, otherwise to the frontmost reachable button that has it as a hotkey. A
 * pressed widget is remembered until its release or cancellation, so the two ends of a press meet
 * the same widget.
 */
#include "engine/ui/ui.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/scroll_view.h"

namespace corvane {
namespace {

// A finger that moves further than this, in layout units, is scrolling and no longer tapping.
constexpr float tapSlop = 10;
constexpr float wheelStep = 90;

Vec2 localPoint(const Widget& widget, Vec2 point) {
    const Affine toScreen = widget.toScreen();
    // A widget scaled to nothing has no inverse; the point returned instead lies outside its local
    // rectangle, which starts at 0.
    return toScreen.determinant() != 0 ? toScreen.inverse() * point : Vec2(-1);
}

// The innermost list around a widget that has something to scroll and is `suitable`.
template <class Test>
ScrollView* listAround(Widget* widget, Test suitable) {
    for (; widget; widget = widget->parentWidget()) {
        auto* list = dynamic_cast<ScrollView*>(widget);
        // A list whose content fits is passed over, so the gesture reaches a longer list around
        // it.
        if (list && list->maxOffset() > 0 && suitable(*list)) return list;
    }
    return nullptr;
}

}  // namespace

void forEachVisible(Widget& top, const std::function<void(Widget&)>& visit) {
    // A hidden widget ends the walk for everything below it too.
    if (!top.visibleSelf()) return;
    visit(top);
    for (Widget* child : top.widgets()) forEachVisible(*child, visit);
}

// Later children lie in front, so the order of these appends puts the controls above the screen
// and popups above both. Members are initialised in the order the header declares them, which
// therefore must stay the same.
Ui::Ui(Scene& scene)
    : scene_(scene),
      root_(static_cast<Widget*>(&scene.root().adopt(std::make_unique<Widget>()))),
      screen_(&root_->append(std::make_unique<Widget>())),
      gui_(std::make_unique<Gui>(root_->append(std::make_unique<Widget>()))),
      overlay_(&root_->append(std::make_unique<Widget>())) {}

Ui::~Ui() = default;

void Ui::layOut() {
    // Cheap when nothing has changed: setRect() arranges children only after a resize or an
    // invalidation.
    root_->setRect(Rect::between({0, 0}, scene_.engine().screen().units()));
}

void Ui::draw(Canvas& canvas) {
    layOut();
    root_->drawInParent(canvas);
}

void Ui::beginGuiPass() {
    gui_->beginPass(scene_.engine().screen().pixelsPerUnit());
}

void Ui::endGuiPass() {
    gui_->endPass();
}

Widget* Ui::hitTest(Vec2 point) {
    layOut();
    return root_->hitTest(point);
}

std::optional<Vec2> Ui::reachablePoint(const Widget& widget) {
    layOut();
    // Shares of the widget's size: the centre, then a spot near each corner. On a 200 by 40 widget
    // the second spot is (20, 6).
    constexpr Vec2 spots[] = {{0.5F, 0.5F}, {0.1F, 0.15F}, {0.9F, 0.15F}, {0.1F, 0.85F}, {0.9F, 0.85F}};
    for (const Vec2 spot : spots) {
        const Vec2 point = widget.toScreen() * (widget.rect().size() * spot);
        const Widget* hit = root_->rect().contains(point) ? hitTest(point) : nullptr;
        if (hit == &widget) return point;
        // Only the widget's own controls may stand in the way: a tile can have a button in its middle.
        if (!hit || !hit->isWithin(widget)) break;
    }
    return std::nullopt;
}

InputField* Ui::focus() const {
    // A hidden field keeps its place in `focus_` but gets no input. The cast holds because
    // setFocus() accepts nothing but fields.
    return focus_ && focus_->visible() ? static_cast<InputField*>(focus_.get()) : nullptr;
}

void Ui::setFocus(InputField* field) {
    focus_ = field;
}

Vec2 Ui::inUnits(Vec2 pixels) const {
    return pixels / scene_.engine().screen().pixelsPerUnit();
}

void Ui::handle(const InputEvent& event) {
    std::visit([this](const auto& specific) { on(specific); }, event);
}

void Ui::on(const PointerEvent& event) {
    const Vec2 point = inUnits(event.position);
    if (event.phase == PointerEvent::Phase::Down) {
        // If this pointer is already held, its old press or drag ends before the new one begins.
        // For a new pointer the entry is empty and nothing happens.
        cancelTouch(touches_[event.pointer]);
        beginTouch(touches_[event.pointer], point);
        return;
    }
    const auto held = touches_.find(event.pointer);
    if (held == touches_.end()) {
        if (event.pointer == PointerEvent::mouse) hover(hitTest(point));
        return;
    }
    // A release is handled as a movement first, so its last stretch can still turn a tap into a
    // scroll.
    moveTouch(held->second, point);
    if (event.phase == PointerEvent::Phase::Move) return;

    // Taken out of the map first, so whatever pointerUp() sets off no longer finds this pointer
    // held.
    Touch touch = std::move(touches_.extract(held).mapped());
    // A popup that has opened meanwhile takes the tap away.
    if (touch.pressed && hitTest(point) == touch.pressed.get()) {
        touch.pressed->pointerUp(localPoint(*touch.pressed, point));
    } else {
        cancelTouch(touch);
    }
}

void Ui::beginTouch(Touch& touch, Vec2 point) {
    Widget* hit = hitTest(point);
    touch = {.under = hit, .start = point, .last = point};
    hover(nullptr);
    if (hit != focus_.get()) setFocus(nullptr);

    // A finger put on a gliding list catches it, and does not tap.
    if (ScrollView* list = listAround(hit, [](const ScrollView& view) { return view.gliding(); })) {
        touch.dragged = list;
        list->beginDrag();
    } else if (hit && hit->isControl()) {
        touch.pressed = hit;
        hit->pointerDown(localPoint(*hit, point));
    }
}

void Ui::moveTouch(Touch& touch, Vec2 point) {
    // Once a list is dragged, the touch stays with it; a control that keeps drags, such as a
    // slider, never gives its touch up to a list.
    if (!touch.dragged && !(touch.pressed && touch.pressed->keepsDrags())) {
        const auto movedAlong = [&](const ScrollView& view) {
            // Measured from the start, not from the last event, so slow movement adds up. In a
            // vertical list, going from y = 100 to 112 is 12 and scrolls, while 12 sideways does
            // not.
            return std::abs(view.along(point - touch.start)) > tapSlop;
        };
        if (ScrollView* list = listAround(touch.under.get(), movedAlong)) {
            cancelTouch(touch);
            touch.dragged = list;
            list->beginDrag();
        }
    }
    // Last minus current, because a finger moving back pulls the content's end closer. The first
    // step covers only the latest movement, not the whole way from the start.
    if (touch.dragged) touch.dragged->dragBy(touch.dragged->along(touch.last - point));
    if (touch.pressed) touch.pressed->pointerMoved(localPoint(*touch.pressed, point));
    touch.last = point;
}

void Ui::cancelTouch(Touch& touch) {
    // Each reference is emptied before the call, so cancelling twice does nothing the second time.
    if (const auto pressed = std::exchange(touch.pressed, {})) pressed->pointerCancelled();
    if (const auto dragged = std::exchange(touch.dragged, {})) dragged->endDrag();
}

void Ui::hover(Widget* widget) {
    if (hovered_) hovered_->hovered = false;
    hovered_ = widget;
    if (hovered_) hovered_->hovered = true;
}

void Ui::on(const WheelEvent& event) {
    // Scrolling moves other widgets under the mouse; its next move sets the hover again.
    hover(nullptr);
    ScrollView* list = listAround(hitTest(inUnits(event.position)), [](const ScrollView&) { return true; });
    if (list) list->scrollTo(list->offset() + event.notches * wheelStep);
}

void Ui::on(const KeyEvent& event) {
    if (!event.down) {
        // The release goes to the widget that the key pressed, even if a field has gained the
        // focus since.
        if (const auto held = std::exchange(heldByKey_[event.key], {})) held->pointerUp(held->localRect().centre());
    } else if (event.key == KeyCode::Tab) {
        focusNextField();
    } else if (focus() && event.key != KeyCode::Escape) {
        // Escape skips the field, so it falls through to drop the focus and act as a hotkey.
        focus()->press(event.key);
    } else if (!event.repeat && !heldByKey_[event.key]) {
        setFocus(nullptr);
        pressHotkey(event.key);
    }
}

void Ui::pressHotkey(KeyCode key) {
    Button* frontmost = nullptr;
    forEachVisible(*root_, [&](Widget& widget) {
        auto* button = dynamic_cast<Button*>(&widget);
        if (button && button->enabled && std::ranges::count(button->hotkeys, key) > 0 && reachablePoint(*button)) {
            // The walk runs from back to front, so the last match wins.
            frontmost = button;
        }
    });
    if (frontmost) {
        heldByKey_[key] = frontmost;
        frontmost->pointerDown(frontmost->localRect().centre());
    } else if (key == KeyCode::Escape) {
        gui_->escapePressed_ = true;
    }
}

void Ui::focusNextField() {
    std::vector<InputField*> fields;
    forEachVisible(*root_, [&](Widget& widget) {
        auto* field = dynamic_cast<InputField*>(&widget);
        if (field && reachablePoint(*field)) fields.push_back(field);
    });
    if (fields.empty()) return;
    // With three fields, focus on index 2 gives 3, which wraps to 0. Without a focused field in
    // the list, find() returns the end, and the result wraps to the first field as well.
    const auto next = std::ranges::find(fields, focus()) - fields.begin() + 1;
    setFocus(fields[next < std::ssize(fields) ? next : 0]);
    focus()->press(KeyCode::End);
}

void Ui::on(const TextEvent& event) {
    if (InputField* field = focus()) field->insert(event.text);
}

void Ui::on(const FocusLostEvent&) {
    // Both maps are emptied before their presses are cancelled. Cancelling, unlike pointerUp(),
    // does not complete a tap.
    for (auto& [pointer, touch] : std::exchange(touches_, {})) cancelTouch(touch);
    for (const auto& [key, held] : std::exchange(heldByKey_, {})) {
        if (held) held->pointerCancelled();
    }
    hover(nullptr);
}

}  // namespace corvane
