#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "ui_kit/look.h"
#include "ui_kit/progress_bar.h"

namespace corvane {
class AlertManager;
struct GuiSkin;
}  // namespace corvane

// The pieces that screens are laid out from, in the game's look. Icons are named without their "Icons/".
namespace corvane::ui {

// The picture of most alerts.
inline constexpr std::string_view logoPicture = "qz2logo";

enum class Emphasis {
    Primary,  // the way on; one to a screen
    Plain,
    Danger,
};

// Its label is the widget named "Caption"; see setCaption.
Node<Button> textButton(std::string_view caption, Emphasis emphasis = Emphasis::Plain, std::string_view icon = {});
Node<Button> iconButton(std::string_view icon, Emphasis emphasis = Emphasis::Plain);
// A text button that opens a scene.
Node<Button> navButton(std::string name, std::string_view caption, std::string_view scene,
                       Emphasis emphasis = Emphasis::Plain, std::string_view icon = {});
void setCaption(Button& button, std::string_view caption);
// The "hidePopup" button that closes a notice; Enter presses it too.
Node<Button> okButton(std::function<void()> action);

// The control named "Back", which Escape works too.
Node<Button> backButton(std::function<void()> action);
Node<Button> backTo(std::string_view scene);

Node<Picture> icon(std::string_view name, float size, Color tint = colors::white);
// A short word on a coloured, slanted tag.
Node<Label> chip(std::string_view text, Color fill = look::accent);
// A heading behind an accent stripe.
Node<Widget> sectionTitle(std::string_view text);
Node<Widget> divider();
// What a list shows in place of rows.
Node<Widget> emptyState(std::string_view icon, std::string_view text);
// A stretch of track to stand a car on. It is a stack, and has no size of its own.
Node<Widget> asphalt();

Node<ProgressBar> progressBar(float share = 0, Color fill = look::accent);
Node<InputField> inputField(std::string name, std::string_view placeholder);
Node<Slider> slider(std::string name, int least, int most);

// A padded column on a panel.
Node<Widget> panel(AnyNode auto&&... children) {
    return column({.gap = 12, .padding = 20}, children...).background(look::panel);
}

// The top row of a screen. Its title is the label named "ScreenTitle"; what it holds further stands on the right.
Node<Widget> header(std::string_view title);
Node<Widget> header(std::string_view title, Node<Button> back);

// A card in the middle of a dimmed screen, blocking all behind it. Append it to Ui::overlay(). `close` is the
// name of the button in its corner, which calls `onClose` and which Escape works too. The title is "DialogTitle".
Node<Widget> dialog(std::string_view title, float width, Node<Widget> body, std::string close,
                    std::function<void()> onClose);

// Shows a dialog as the object `name`, until its button "close<name>" takes it out of the scene again.
void showPopup(Scene& scene, const std::string& name, std::string_view title, float width, Node<Widget> body);

// The ground that every menu stands on.
void addBackdrop(Scene& scene);
// Makes the scene a menu screen: the backdrop, the header, the body filling the rest, and the alert popup.
AlertManager& showScreen(Scene& scene, Node<Widget> header, Node<Widget> body);

// For immediate-mode screens, which go on to set the font sizes.
GuiSkin guiSkin(Emphasis emphasis = Emphasis::Plain);

}  // namespace corvane::ui
