/*
 * Builds the controls, screen parts and popups as nodes that a caller can restyle before appending
 * them. Most buttons start in textButton, and okButton, navButton and backButton add a name, a
 * hotkey or a MenuButton to what it returns. The Emphasis of a button passes through boxOf and
 * inkOf, so its box and its ink are picked from the same value. Widget names such as "Caption" are
 * how later calls find a part again. For a whole screen, showScreen lays the backdrop first, then
 * the header and body, and adds the alert manager last.
 */
#include "ui_kit/kit.h"

#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/menu_button.h"

namespace corvane::ui {
namespace {

constexpr float headerHeight = 60;
constexpr TextStyle buttonText = look::subheading.sized(28).centered();
constexpr BoxStyle fieldBox{.fill = look::sunken, .border = look::outline, .borderWidth = 1, .radius = 8};
// Shared by inputField and guiSkin, so that fields in both kinds of screen look alike.
constexpr InputStyle inputStyle{
    .box = fieldBox, .text = look::body, .placeholder = look::mutedInk.faded(0.7F), .focus = look::accent};

BoxStyle boxOf(Emphasis emphasis) {
    switch (emphasis) {
        case Emphasis::Primary: return look::primaryButton;
        case Emphasis::Danger: return look::dangerButton;
        case Emphasis::Plain: break;
    }
    // Plain leaves the switch to end here, and so would a value outside the enumerators, so every
    // path returns a box.
    return look::plainButton;
}

// Only the amber primary box needs dark ink; the danger box takes the same light ink as the plain
// one.
Color inkOf(Emphasis emphasis) {
    return emphasis == Emphasis::Primary ? look::inkOnAccent : look::ink;
}

void paintBackdrop(Canvas& canvas, const Rect& screen) {
    canvas.box(screen, {.fill = Color::rgb(0x161C27), .fadeTo = look::ground});
    // Racing stripes across the far corner.
    const float lean = screen.height * 0.3F;
    // Starts 40 beyond the screen's edge, and each later stripe ends its predecessor's width plus
    // 22 further left. On a screen 1000 wide and 500 high, lean is 150 and the boxes end at 1040,
    // 828 and 742.
    float right = screen.right() + 40;
    for (const float width : {190.0F, 64.0F, 22.0F}) {
        canvas.box({right - width - lean, 0, width + lean, screen.height},
                   {.fill = colors::white.faded(0.028F), .fadeTo = colors::white.faded(0), .slant = lean});
        right -= width + 22;
    }
    canvas.box({0, 0, screen.width, 4}, {.fill = look::accent, .fadeTo = look::accent.faded(0), .sideways = true});
}

void paintAsphalt(Canvas& canvas, const Rect& area) {
    canvas.box(area, {.fill = Color::rgb(0x3A4354), .fadeTo = Color::rgb(0x232A37), .radius = 8});

    constexpr float dashPitch = 56;
    constexpr float edge = 9;
    // At least one dash, since the count divides the width below. An area 300 wide gives 5 dashes
    // with a pitch of 282 / 5 = 56.4, so the row is stretched to fit between the edges instead of
    // ending in a part of a dash.
    const int dashes = std::max(static_cast<int>(area.width / dashPitch), 1);
    const float pitch = (area.width - 2 * edge) / static_cast<float>(dashes);
    for (int dash = 0; dash < dashes; ++dash) {
        // A dash covers 0.56 of its pitch and starts 0.22 into it, which leaves 0.22 behind it and
        // keeps the row symmetrical.
        const float x = area.x + edge + pitch * (static_cast<float>(dash) + 0.22F);
        canvas.box({x, area.y + edge, pitch * 0.56F, 3}, {.fill = colors::white.faded(0.2F)});
    }
    canvas.box({area.x + edge, area.bottom() - edge - 3, area.width - 2 * edge, 3}, {.fill = look::accent.faded(0.6F)});
}

}  // namespace

Node<Button> textButton(std::string_view caption, Emphasis emphasis, std::string_view iconName) {
    auto face = make<Button>(Flow::Row, Arrangement{.gap = 10, .padding = {26, 0}, .justify = Align::Center});
    // Without an icon name no child is added, so the caption is centred alone.
    if (!iconName.empty()) face->append(icon(iconName, 26, inkOf(emphasis)));
    face->append(label(caption, buttonText.colored(inkOf(emphasis))).name("Caption"));
    return std::move(face).height(look::touchSize).background(boxOf(emphasis));
}

Node<Button> okButton(std::function<void()> action) {
    return textButton("OK", Emphasis::Primary)
        .name("hidePopup")
        .width(200)
        .place(Align::End, Align::Center)
        .hotkey(KeyCode::Enter)
        .onClick(std::move(action));
}

// Wider than tall by the slant that each of the three button boxes has: 68 by 56.
Node<Button> iconButton(std::string_view iconName, Emphasis emphasis) {
    return button(icon(iconName, 28, inkOf(emphasis)))
        .size(look::touchSize + look::slant, look::touchSize)
        .background(boxOf(emphasis));
}

// Sets no onClick, because MenuButton installs its own only on a button that has none.
Node<Button> navButton(std::string name, std::string_view caption, std::string_view scene, Emphasis emphasis,
                       std::string_view icon) {
    return textButton(caption, emphasis, icon).name(std::move(name)).with<MenuButton>(scene);
}

// The button must hold a label named "Caption", as those built by textButton do. One from
// iconButton has none.
void setCaption(Button& button, std::string_view caption) {
    button.find<Label>("Caption")->setText(caption);
}

Node<Button> backButton(std::function<void()> action) {
    return textButton("Back", Emphasis::Plain, "back")
        .name("Back")
        .padding({20, 0, 26, 0})
        .hotkey(KeyCode::Escape)
        .onClick(std::move(action));
}

// The empty action is deliberate: it leaves onClick unset, so that MenuButton fills it in and
// opens the scene.
Node<Button> backTo(std::string_view scene) {
    return backButton({}).with<MenuButton>(scene);
}

Node<Picture> icon(std::string_view name, float size, Color tint) {
    return picture(std::string("Icons/").append(name)).size(size, size).tint(tint);
}

Node<Label> chip(std::string_view text, Color fill) {
    // Weighs the channels 2:5:1, so the sum is 8 times a mean brightness and is compared with 8 *
    // 140. The accent gives 510 + 900 + 0 = 1410, above 1120, and gets dark ink; look::bad gives
    // 510 + 450 + 95 = 1055 and gets light ink.
    const bool bright = 2 * fill.r + 5 * fill.g + fill.b > 8 * 140;
    return label(text, look::subheading.sized(20).centered().colored(bright ? look::inkOnAccent : look::ink))
        .height(28)
        .padding({14, 0})
        .place(Align::Start, Align::Center)
        .background({.fill = fill, .radius = 3, .slant = 6});
}

Node<Widget> sectionTitle(std::string_view text) {
    return row({.gap = 10}, box({.fill = look::accent, .slant = 5}).size(11, 22),
               label(text, look::subheading.sized(28)))
        .height(32);
}

Node<Widget> divider() {
    return box({.fill = look::outline.faded(0.6F)}).height(1);
}

Node<Widget> emptyState(std::string_view iconName, std::string_view text) {
    return column({.gap = 14, .padding = 24, .justify = Align::Center},
                  icon(iconName, 64, look::outline.lighter(0.15F)),
                  label(text, look::body.colored(look::mutedInk).centered().wrapped()).maxWidth(560));
}

Node<Widget> asphalt() {
    return stack(drawing(paintAsphalt));
}

Node<ProgressBar> progressBar(float share, Color fill) {
    return make<ProgressBar>(share, fill).height(12);
}

Node<InputField> inputField(std::string name, std::string_view placeholder) {
    // The placeholder is copied into a string here, so the caller's view need not outlive the
    // call.
    return make<InputField>(std::string(placeholder), inputStyle)
        .name(std::move(name))
        .height(look::touchSize)
        .minWidth(120);
}

Node<Slider> slider(std::string name, int least, int most) {
    constexpr SliderStyle style{.track = look::outline, .fill = look::accent, .knob = look::ink};
    return make<Slider>(least, most, style).name(std::move(name)).height(48).minWidth(120);
}

Node<Widget> header(std::string_view title) {
    // The title grows over the free width, which pushes whatever is appended after it to the right
    // end.
    return row({.gap = look::gap}, label(title, look::title).name("ScreenTitle").grow()).height(headerHeight);
}

Node<Widget> header(std::string_view title, Node<Button> back) {
    return row({.gap = look::gap}, back, label(title, look::title).name("ScreenTitle").grow()).height(headerHeight);
}

Node<Widget> dialog(std::string_view title, float width, Node<Widget> body, std::string close,
                    std::function<void()> onClose) {
    constexpr BoxStyle card{
        .fill = Color::rgb(0x202837), .fadeTo = look::surface, .border = look::outline, .borderWidth = 1, .radius = 14};
    auto top = row({.gap = 14}, box({.fill = look::accent, .slant = 7}).size(15, 30),
                   label(title, look::heading.sized(38)).name("DialogTitle").grow(),
                   iconButton("close").name(std::move(close)).hotkey(KeyCode::Escape).onClick(std::move(onClose)));
    // The outer stack carries the scrim and stops input, while the column inside it is the card.
    // The padding keeps the card off the screen's edges.
    return stack({.padding = 24},
                 column({.gap = look::gap, .padding = {28, 20, 28, 26}}, std::move(top).height(look::touchSize), body)
                     .width(width)
                     .place(Align::Center, Align::Center)
                     .background(card))
        .background(look::scrim)
        .solid();
}

void showPopup(Scene& scene, const std::string& name, std::string_view title, float width, Node<Widget> body) {
    // The empty stack goes into the overlay first, because the close action needs a reference to
    // the widget it destroys. Destroying that stack takes scrim, card and button with it. A popup
    // named "Rules" gets a button named "closeRules".
    Widget& popup = scene.ui().overlay().append(stack().name(name));
    popup.append(dialog(title, width, std::move(body), "close" + name, [&popup] { popup.destroy(); }));
}

void addBackdrop(Scene& scene) {
    scene.background = look::ground;
    scene.ui().screen().append(drawing(paintBackdrop));
}

AlertManager& showScreen(Scene& scene, Node<Widget> header, Node<Widget> body) {
    // Must come before the column, so that the backdrop lies beneath the content.
    addBackdrop(scene);
    constexpr Insets margins{look::screenMargin, 20, look::screenMargin, 24};
    scene.ui().screen().append(column({.gap = look::gap, .padding = margins}, header, std::move(body).grow()));
    return AlertManager::addTo(scene);
}

GuiSkin guiSkin(Emphasis emphasis) {
    return {.label = look::subheading,
            .buttonText = buttonText.colored(inkOf(emphasis)),
            .button = boxOf(emphasis),
            .box = look::panel,
            .field = inputStyle};
}

}  // namespace corvane::ui
