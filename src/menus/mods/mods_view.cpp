/*
 * Builds the widgets of the mods screen and returns pointers to those that the caller has to fill,
 * listen to or open. showModsScreen lays out the list and the action buttons, then appends three
 * dialogs to the overlay, each of them hidden at first. The buttons get no click handlers here, so
 * the caller attaches them through the returned view. The list starts empty, and modRow and noMods
 * build what goes into it.
 */
#include "menus/mods/mods_view.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "menus/mods/mod_folders.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

constexpr float dialogWidth = 620;
constexpr TextStyle explanation = look::body.colored(look::mutedInk).wrapped();
// Lets the dialogs be built together with the screen and shown later.
constexpr UIAnimate::Options hiddenAtFirst{.startHidden = true};

// Lines the headings up with the rows.
Node<Widget> columns(Node<Widget> picture, Node<Widget> name, Node<Widget> author, Node<Widget> content,
                     Node<Widget> status, Node<Widget> folder) {
    // Four columns have fixed widths, 372 in all, and the name and author share what remains 3 to
    // 4. With 700 left after gaps and padding, the name gets 300 and the author 400. Headings and
    // rows must both come through here to stay aligned.
    return row({.gap = look::gap, .padding = {14, 0}}, std::move(picture).width(112), std::move(name).grow(3),
               std::move(author).grow(4), std::move(content).width(96), std::move(status).width(80),
               std::move(folder).width(84));
}

// The empty stack holds the place of the picture column, which has no heading. modsFrame is the
// column inside the scroll area, so rows added to it scroll while the headings and the path below
// stay put.
Node<Widget> modList(ModsView& view) {
    const auto heading = [](std::string_view text) { return label(text, look::caption); };
    return panel(
        sectionTitle("Installed Mods"),
        columns(stack(), heading("Name"), heading("Author"), heading("Content"), heading("Status"), heading("Folder")),
        scroll(column({.gap = 6}).name("modsFrame").bind(view.modsFrame)).grow(), divider(),
        row({.gap = 10}, icon("folder", 22, look::mutedInk),
            label("", look::caption.wrapped()).name("pathName").bind(view.pathName).grow()));
}

// Returned as a button rather than a plain widget so that the caller can still bind it.
Node<Button> step(std::string name, std::string_view iconName, std::string_view caption, std::string_view hint) {
    return button(row({.gap = look::gap, .padding = {18, 0}}, icon(iconName, 36, look::accent),
                      column({.justify = Align::Center}, label(caption, look::subheading.sized(28)),
                             label(hint, look::caption))
                          .grow(),
                      icon("next", 20, look::mutedInk)))
        .name(std::move(name))
        .height(88)
        .background(look::tile);
}

// The picture alone grows, so it takes the height that the buttons leave.
Node<Widget> actions(ModsView& view) {
    return column(
        {.gap = 12},
        stack(picture("Art/mods", Fit::Cover).rounded(look::radius),
              label("Your cars. Your series.", look::heading).margin({18, 12}).place(Align::Start, Align::End))
            .grow(),
        step("openCreate", "plus", "Create Mod", "Start with an empty folder").bind(view.openCreate),
        step("pickJsonFile", "list", "Upload Config", "Drivers and series, as JSON").bind(view.pickJsonFile),
        step("pickCarFiles", "picture", "Upload Picture", "A livery, alt paint or badge").bind(view.pickCarFiles),
        textButton("Delete Mod", Emphasis::Plain, "trash").name("openDelete").bind(view.openDelete));
}

// The confirm button comes in ready made, since each prompt gives it a caption, emphasis and name
// of its own. The input and the button are bound while the body is put together, and the dialog's
// address is taken once the overlay holds it. The result is plain pointers, so it can be copied
// freely.
ModPrompt addPrompt(Scene& scene, std::string_view title, std::string_view text, std::string inputName,
                    Node<Button> confirm, const std::function<void()>& dismiss) {
    ModPrompt prompt;
    auto body =
        column({.gap = look::gap}, label(text, explanation),
               row({.gap = look::gap}, inputField(std::move(inputName), "Folder name").bind(prompt.input).grow(),
                   std::move(confirm).bind(prompt.confirm).width(180)));
    prompt.dialog = &scene.ui().overlay().append(
        dialog(title, dialogWidth, std::move(body), "ClosePrompt", dismiss).with<UIAnimate>(hiddenAtFirst));
    return prompt;
}

}  // namespace

ModsView showModsScreen(Scene& scene, const std::function<void()>& dismiss) {
    ModsView view;
    // modList and actions fill different fields of the view, so it doesn't matter which argument
    // is evaluated first.
    view.alertPopup = &showScreen(scene, header("Mods", backTo(scenes::mainMenu)),
                                  row({.gap = look::gap}, modList(view).grow(), actions(view).width(380)));
    view.createPrompt = addPrompt(
        scene, "Create Mod", "Name the mod's folder in 5 characters. The names of its pictures start with them.",
        "createInput", textButton("Create", Emphasis::Primary).name("createModFolder"), dismiss);
    view.deletePrompt =
        addPrompt(scene, "Delete Mod", "Type the mod's folder name. The folder and all its files are deleted for good.",
                  "deleteInput", textButton("Delete", Emphasis::Danger).name("deleteModFolder"), dismiss);
    // Shares its dismiss callback with both prompts. The callback takes no argument, so it isn't
    // told which dialog was closed.
    view.pickerWait = &scene.ui().overlay().append(
        dialog("Choose a File", dialogWidth, label("The file picker is open in a window of its own.", explanation),
               "ClosePicker", dismiss)
            .with<UIAnimate>(hiddenAtFirst));
    return view;
}

Node<Widget> modRow(const DriverNames& cars, const ListedMod& mod) {
    // The mod's folder name serves as the car set here, with 0 as the number.
    const CarLook firstCar = carLook(cars, {mod.folder, 0});
    auto thumbnail = stack(icon("folder", 34, look::outline.lighter(0.15F)));
    // The picture is laid over the folder icon. Without a driver the icon is all that shows.
    if (!firstCar.driver.empty()) thumbnail->append(carPicture(cars, firstCar));
    // The arguments follow the order of the headings in modList. The row is named after the
    // folder, so a folder "abcde" gives "Mod_abcde".
    return columns(std::move(thumbnail).height(56), label(mod.name, look::heading.sized(30)),
                   label(mod.author, look::body), label(mod.content, look::figure.sized(22)),
                   stack(mod.usable ? chip("OK", look::good) : chip("Error", look::bad)),
                   label(mod.folder, look::body.colored(look::mutedInk)))
        .name("Mod_" + mod.folder)
        .height(76)
        .background(look::listRow);
}

Node<Widget> noMods() {
    return emptyState("folder",
                      "No mods yet.\nUpload a config file, then its pictures. There is a mod to try in the game's "
                      "examples folder.")
        .grow();
}

}  // namespace corvane
