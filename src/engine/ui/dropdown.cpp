/*
 * Shows the chosen option in a label and, on a tap, builds a list of all options in the scene's
 * overlay. The list sits inside a button whose click or Escape key closes it. Picking a row
 * destroys that button, then goes through select() and calls onChange.
 */
#include "engine/ui/dropdown.h"

#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

constexpr float rowHeight = 52;
constexpr float sidePadding = 16;
constexpr float arrowRoom = 44;
constexpr float listGap = 6;

}  // namespace

Dropdown::Dropdown(std::vector<std::string> options, const DropdownStyle& style)
    : Button(Flow::Stack, {.padding = {sidePadding, 0, arrowRoom, 0}}), options_(std::move(options)), style_(style) {
    background = style.box;
    label_ = &append(ui::label("", style.text));
    onClick = [this] { openList(); };
    // Shows the first option. With no options select() returns early and the label stays blank.
    select(0);
}

void Dropdown::select(int index) {
    if (index < 0 || index >= std::ssize(options_)) return;
    selected_ = index;
    label_->setText(options_[index]);
}

void Dropdown::openList() {
    Widget& overlay = scene().ui().overlay();
    Button& outside = overlay.append(ui::button().name("CloseList").hotkey(KeyCode::Escape));
    outside.onClick = [&outside] { outside.destroy(); };

    const Rect own = toScreen().bounds(localRect());
    const float below = overlay.rect().height - own.bottom();
    // Opens downwards if there is at least as much room below as above, or if the rows fit below
    // anyway. With 300 above and 250 below, four rows (208) open downwards and five (260) upwards.
    const bool downwards = below >= own.y || below > rowHeight * static_cast<float>(options_.size());
    const Insets margin = downwards ? Insets{own.x, own.bottom() + listGap, 0, listGap}
                                    : Insets{own.x, listGap, 0, overlay.rect().height - own.y + listGap};
    ScrollView& list = outside.append(ui::scroll(ui::column())
                                          .background(style_.list)
                                          .width(own.width)
                                          .margin(margin)
                                          .place(Align::Start, downwards ? Align::Start : Align::End));

    for (int index = 0; index < std::ssize(options_); ++index) {
        // The rows live in the overlay, not among the children of this widget, so their action is
        // tied to its lifetime by a guard.
        const auto pick = lifetime().guard([this, index] {
            select(index);
            if (onChange) onChange(index);
        });
        const TextStyle text = index == selected_ ? style_.text.colored(style_.highlight) : style_.text;
        list.content().append(ui::button(ui::label(options_[index], text))
                                  .height(rowHeight)
                                  .padding({sidePadding, 0})
                                  .onClick([&outside, pick = pick]() mutable {
                                      // Button runs a copy of its handler, so `pick` stays valid
                                      // here even if the row goes with the list.
                                      outside.destroy();
                                      pick();
                                  }));
    }
}

void Dropdown::drawContent(Canvas& canvas) {
    // The tip points down, 5 below the middle, in the right padding that the label leaves free.
    const Vec2 tip{rect().width - arrowRoom / 2, rect().height / 2 + 5};
    const Vec2 arrow[] = {tip, tip + Vec2{-8, -9}, tip + Vec2{8, -9}};
    canvas.convexPolygon(arrow, style_.highlight);
}

}  // namespace corvane
