/*
 * Runs the mods screen: the list of mods, the prompts that create or delete a folder, and the file
 * picker that installs configs and pictures. A picker stays open over many frames, so pickFile
 * keeps it together with the function that is to handle its answer, and onFrame polls it until one
 * comes. Folder actions and installs both end in report, which reloads the list and shows the
 * alert, if there is one.
 */
#include "menus/mods/mods_ui.h"

#include "catalogue/mod_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/file_picker.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "menus/mods/mod_folders.h"
#include "menus/mods/mods_view.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

constexpr FileRequest configRequest{.title = "Choose a mod config file", .patterns = "*.json *.JSON *.txt *.TXT"};
constexpr FileRequest pictureRequest{.title = "Choose a mod picture", .patterns = "*.png *.PNG"};

// Has the signature of Installer, so that pickFile can take it just like writeJSONToFolder.
ModAlert installPicture(ModData& mods, const std::filesystem::path& picked) {
    logLine("Picked file: {}", picked.native());
    logLine("Picked car waiting: {}", picked.native());
    return writeImageToFolder(mods, picked);
}

class ModsUI : public Component {
public:
    explicit ModsUI(const Services& services) : services_(services) {}

    void onCreate() override {
        // Comes first, because the lines below use the widgets that view_ points to.
        view_ = showModsScreen(scene(), [this] { dismiss(); });
        view_.pathName->setText(services_.mods.modsFolder().native());
        view_.pickJsonFile->onClick = [this] { pickJsonFile(); };
        view_.pickCarFiles->onClick = [this] { pickCarFiles(); };
        connect(*view_.openCreate, view_.createPrompt, createModFolder);
        connect(*view_.openDelete, view_.deletePrompt, deleteModFolder);
    }

    void onStart() override { LoadMods(); }

    void onFrame() override {
        // Empty while no picker is open or the open one has no answer yet.
        const std::optional<PickedFile> picked = picker_ ? picker_->poll() : std::nullopt;
        if (!picked) return;
        // Closes the picker and its waiting popup before report may open an alert. picked is a
        // separate value, so it outlives the picker. Any outcome not named below ends here without
        // a message.
        dismiss();
        if (picked->outcome == PickedFile::Outcome::Picked) {
            report(install_(services_.mods, picked->path));
        } else if (picked->outcome == PickedFile::Outcome::NoPicker) {
            report(ModAlert{"No File Picker",
                            "The file picker could not be opened. Install zenity, or copy the mod's folder into " +
                                services_.mods.modsFolder().native() + " yourself."});
        }
    }

private:
    using Installer = ModAlert (*)(ModData&, const std::filesystem::path&);
    using FolderAction = std::optional<ModAlert> (*)(ModData&, std::string_view);

    // Rebuilds all rows from the folders on disk. listMods also stores the list of usable mods, so
    // the setting is renewed along with the screen.
    void LoadMods() {
        view_.modsFrame->destroyChildren();
        int place = 0;
        for (const ListedMod& mod : listMods(services_.mods, services_.settings)) {
            // Places count from 1, so a place still at 0 after the loop means that no mod was
            // found.
            view_.modsFrame->append(modRow(services_.cars, mod).with<UIAnimate>(UIAnimate::entrance(++place)));
        }
        if (place == 0) view_.modsFrame->append(noMods());
    }

    // Gives an opener and its prompt their handlers. The prompt is captured by value, so the
    // handlers do not depend on the reference passed in.
    void connect(Button& opener, const ModPrompt& prompt, FolderAction action) {
        opener.onClick = [this, prompt] {
            prompts_.showPopup(*prompt.dialog);
            // Emptied on opening rather than on closing, because the handler below hides the
            // prompt before it reads the text.
            prompt.input->setText("");
            scene().ui().setFocus(prompt.input);
        };
        // Submitting the field and clicking the button run the same handler.
        prompt.input->onSubmit = prompt.confirm->onClick = [this, prompt, action] {
            dismiss();
            report(action(services_.mods, prompt.input->text()));
        };
    }

    void pickJsonFile() { pickFile(configRequest, writeJSONToFolder); }
    void pickCarFiles() { pickFile(pictureRequest, installPicture); }

    // Replaces any picker that is still held. install_ must be set along with it, or onFrame would
    // pass the file to the installer of an earlier request.
    void pickFile(const FileRequest& request, Installer install) {
        picker_ = engine().platform().pickFile(request);
        install_ = install;
        prompts_.showPopup(*view_.pickerWait);
    }

    // Dropping the picker also drops an answer that has not been polled yet, so nothing is
    // installed after this.
    void dismiss() {
        picker_.reset();
        prompts_.hidePopup();
    }

    // Reloads even after a failure. An empty alert, as from a folder created without trouble,
    // shows nothing.
    void report(const std::optional<ModAlert>& alert) {
        LoadMods();
        if (alert) view_.alertPopup->showPopup(alert->title, alert->text, ui::logoPicture, false, 0, 0, alert->picture);
    }

    const Services& services_;
    ModsView view_;
    PromptManager prompts_;
    std::unique_ptr<FilePicker> picker_;  // while it is open
    Installer install_ = nullptr;         // for the file that it answers
};

}  // namespace

// The scene's builder and ModsUI both keep a reference, so services must outlive the scene and its
// registration.
void addModsScene(const Services& services) {
    services.engine.addScene(scenes::mods, [&services](Scene& scene) { scene.create("Main").add<ModsUI>(services); });
}

}  // namespace corvane
