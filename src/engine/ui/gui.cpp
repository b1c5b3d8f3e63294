/*
 * Maps immediate-mode calls onto widgets that persist between passes. beginPass unmarks the known
 * controls, control() claims a matching one or makes it, and endPass destroys those that nobody
 * asked for. Handlers note taps and edits in activated_, where the next call for the same widget
 * picks them up.
 */
#include "engine/ui/gui.h"

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace corvane {

void Gui::beginPass(float pixelsPerUnit) {
    // Sizes were converted with the old scale, so a new scale starts over with new widgets.
    if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) layer_.destroyChildren();
    container_ = &layer_;
    for (Control& control : controls_) control.asked = false;
}

void Gui::endPass() {
    for (const Control& control : controls_) {
        if (!control.asked && control.widget) control.widget->destroy();
    }
    // Also drops the records of widgets that went together with their container.
    std::erase_if(controls_, [](const Control& control) { return !control.widget; });
    // What no call picked up in this pass is forgotten, so a tap cannot take effect later and no
    // pointer to a destroyed widget stays behind.
    activated_.clear();
    escapePressed_ = false;
}

template <class T, class Make>
T& Gui::control(Kind kind, const Rect& rect, Make make) {
    for (Control& control : controls_) {
        // Skipping those already asked for gives two equal calls in one pass a widget each, in
        // call order. The match on `kind` is what makes the static_cast below valid.
        if (control.widget && !control.asked && control.kind == kind && control.rect == rect &&
            control.container == container_) {
            control.asked = true;
            // Children are kept in call order, so that later calls lie in front even when the
            // widgets are reused.
            container_->moveToEnd(*control.widget);
            return static_cast<T&>(*control.widget);
        }
    }
    // At 2 pixels per unit, a rectangle at x 100 with width 300 gets a left margin of 50 and a
    // width of 150.
    const Vec2 corner = rect.position() / pixelsPerUnit_;
    const Vec2 size = rect.size() / pixelsPerUnit_;
    T& widget = container_->append(
        make().size(size.x, size.y).margin({corner.x, corner.y, 0, 0}).place(Align::Start, Align::Start));
    controls_.push_back({kind, rect, container_, &widget, true});
    return widget;
}

bool Gui::takeActivation(const Widget& widget) {
    // Removes all entries of the widget, so several edits between two passes are answered by a
    // single true.
    return std::erase(activated_, &widget) > 0;
}

void Gui::box(const Rect& rect) {
    control<Widget>(Kind::Box, rect, [] { return ui::stack(); }).background = skin.box;
}

void Gui::label(const Rect& rect, std::string_view text) {
    Label& label = control<Label>(Kind::Label, rect, [] { return ui::label("", {}); });
    label.setText(text);
    label.setStyle(inUnits(skin.label));
}

void Gui::picture(const Rect& rect, TexturePtr texture, Color tint) {
    Picture& picture = control<Picture>(Kind::Picture, rect, [] { return ui::picture(); });
    picture.setTexture(std::move(texture));
    picture.tint = tint;
}

bool Gui::button(const Rect& rect, std::string_view caption, std::optional<KeyCode> hotkey, std::string_view name) {
    // Runs only when a widget is created: the hotkey and the handler are set once, while name,
    // look and caption are refreshed by each call.
    Button& button = control<Button>(Kind::Button, rect, [&] {
        auto node = ui::button(ui::label("", {})).padding({8, 0});
        if (hotkey) node->hotkeys = {*hotkey};
        node->onClick = [this, &widget = *node] { activated_.push_back(&widget); };
        return node;
    });
    button.name = name.empty() ? caption : name;
    button.background = skin.button;
    // Relies on the label being the first child, as it was built above.
    auto& label = static_cast<Label&>(*button.widgets().front());
    label.setText(caption);
    label.setStyle(inUnits(skin.buttonText));
    return takeActivation(button);
}

std::string Gui::textField(const Rect& rect, std::string_view text, int maxCharacters, std::string_view name) {
    InputField& field = control<InputField>(Kind::Field, rect, [&] {
        InputStyle style = skin.field;
        style.text = inUnits(style.text);
        auto node = ui::make<InputField>("", style);
        node->onChange = [this, &widget = *node](const std::string&) { activated_.push_back(&widget); };
        return node;
    });
    field.name = name;
    field.maxCharacters = maxCharacters;
    // After an edit the player's text wins; otherwise the caller's text is put in. setText does
    // not call onChange, so this does not count as an edit.
    if (!takeActivation(field)) field.setText(text);
    return field.text();
}

void Gui::beginScrollView(const Rect& rect, float contentHeight) {
    // From here until endScrollView, controls are appended to the content of the view.
    container_ = &control<ScrollView>(Kind::ScrollView, rect, [] { return ui::scroll(ui::stack()); }).content();
    container_->editPlacement().height = contentHeight / pixelsPerUnit_;
}

void Gui::scrollToEnd() {
    // The container is the view's content, so its parent is the view. Outside a scroll view the
    // cast gives null and nothing happens.
    auto* view = dynamic_cast<ScrollView*>(container_->parent());
    if (!view) return;
    // maxOffset() reads laid out rectangles, so controls added in this pass must be laid out
    // before it is evaluated.
    layer_.scene().ui().layOut();
    view->scrollTo(view->maxOffset());
}

}  // namespace corvane
