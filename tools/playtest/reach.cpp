/*
 * Finds the widget that a text means and checks that a tap would land on it. reach gathers the
 * visible matches and hands them to tryReach, which scrolls the lists around each one, asks the Ui
 * what can be hit, and keeps the new offsets only on success. isReachable makes the same kind of
 * check for a control but always puts the lists back.
 */
#include "playtest/reach.h"

#include <fmt/core.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"

namespace corvane::playtest {
namespace {

// Scrolls every list around a widget so that it is in view, and back again unless keep() is called.
class ScrolledIntoView {
public:
    explicit ScrolledIntoView(const Widget& widget) {
        const Widget* shown = &widget;
        for (Widget* above = widget.parentWidget(); above; above = above->parentWidget()) {
            if (auto* list = dynamic_cast<ScrollView*>(above)) {
                before_.emplace_back(list, list->offset());
                // The innermost list scrolls to the widget, and each list further out scrolls to
                // the list inside it. The offset is saved first, for the destructor.
                list->scrollIntoView(*std::exchange(shown, list));
            }
        }
    }
    ~ScrolledIntoView() {
        for (const auto& [list, offset] : before_) list->scrollTo(offset);
    }
    ScrolledIntoView(const ScrolledIntoView&) = delete;
    ScrolledIntoView& operator=(const ScrolledIntoView&) = delete;

    void keep() { before_.clear(); }

private:
    std::vector<std::pair<ScrollView*, float>> before_;
};

Widget* controlAround(Widget& widget) {
    // The nearest solid widget, counting the one given, or null when none encloses it.
    if (widget.solid) return &widget;
    return widget.parentWidget() ? controlAround(*widget.parentWidget()) : nullptr;
}

}  // namespace

std::optional<Reach> tryReach(Ui& ui, Widget& widget) {
    ScrolledIntoView scrolled(widget);
    std::optional<Reach> found;
    if (widget.isControl()) {
        if (const auto point = ui.reachablePoint(widget)) found = {&widget, *point};
    } else {
        const Vec2 centre = widget.toScreen() * widget.localRect().centre();
        Widget* hit = ui.hitTest(centre);
        // The centre of a plain label is hit through whatever takes the tap there. That counts if
        // it is a control inside the widget, or the solid one around it, such as a button under
        // its caption.
        if (hit && hit->isControl() && (hit->isWithin(widget) || hit == controlAround(widget))) found = {hit, centre};
    }
    if (found) scrolled.keep();
    return found;
}

bool liesIn(const Object& object, std::string_view name) {
    return name.empty() || object.name == name || (object.parent() && liesIn(*object.parent(), name));
}

bool isReachable(Ui& ui, Widget& control) {
    const ScrolledIntoView scrolled(control);
    // The answer is worked out before the destructor scrolls back.
    return ui.reachablePoint(control).has_value();
}

Reach reach(Ui& ui, std::string_view target, std::string_view within, bool (*accepts)(const Widget&)) {
    std::vector<Widget*> named, captioned, labelled;
    forEachVisible(ui.root(), [&](Widget& widget) {
        // An empty target would otherwise match widgets that have no name.
        if (target.empty() || !liesIn(widget, within) || (accepts && !accepts(widget))) return;
        if (widget.name == target) {
            named.push_back(&widget);
        } else if (widget.caption() == target) {
            captioned.push_back(&widget);
        } else if (widget.shownText() == target) {
            labelled.push_back(&widget);
        }
    });
    // A match that cannot be tapped does not end the search: the next one is tried, then the next
    // kind.
    for (const auto* candidates : {&named, &captioned, &labelled}) {
        for (Widget* candidate : *candidates) {
            if (const auto found = tryReach(ui, *candidate)) return *found;
        }
    }
    const bool present = !named.empty() || !captioned.empty();
    throw Failure(
        fmt::format("\"{}\" is {}", target, present ? "covered, disabled or no control" : "missing or hidden"));
}

}  // namespace corvane::playtest
