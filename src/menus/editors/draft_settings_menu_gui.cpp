/*
 * Shows one row for each draft and speed setting, with buttons that change it by one and a button
 * that resets them all. There is no draft copy and no Save here: each press goes straight to the
 * settings, and the next pass reads the new value back. The table of tunings drives the defaults,
 * the rows and the reset alike, so a new entry gets all three.
 */
#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "menus/editors/editors.h"
#include "menus/editors/tool_page.h"
#include "save/keys/store.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

// Gives all tunings the same range, 1 to 99, starting at 50.
constexpr SteppedSetting tuning(IntKey key, std::string_view label, std::string_view icon) {
    return {.key = key, .label = label, .icon = icon, .least = 1, .most = 99, .initial = 50};
}

constexpr SteppedSetting tunings[] = {
    tuning(keys::customDraftDistance, "Draft Distance", "road"),
    tuning(keys::customDraftStrength, "Draft Strength", "bolt"),
    tuning(keys::customMaxSpeed, "Max Speed", "gauge"),
    tuning(keys::customAcceleration, "Acceleration", "stopwatch"),
};

// In blocks.
constexpr float rowPitch = 4;
// Has to grow with the table: four rows start at 4, 8, 12 and 16, the reset button at 20 ends at
// 22, and 2 blocks are left over.
constexpr float formHeight = 24;

class DraftSettingsMenuGUI : public Component {
public:
    explicit DraftSettingsMenuGUI(Settings& settings) : settings_(settings) {}

    void onCreate() override {
        // Fills in only what is missing, so values tuned earlier are kept.
        for (const SteppedSetting& setting : tunings) settings_.setIfMissing(setting.key, setting.initial);
    }

    void onGui(Gui& gui) override {
        ToolPage page(engine(), gui);
        page.beginForm("Draft Settings", formHeight);
        float y = rowPitch;
        for (const SteppedSetting& setting : tunings) {
            tuningRow(page, y, setting);
            y += rowPitch;
        }
        if (page.button({2, y, 5, 2}, "Reset All", "ResetAll")) {
            // The rows above are already drawn by now, so the reset values appear on the next
            // pass.
            for (const SteppedSetting& setting : tunings) settings_.set(setting.key, setting.initial);
        }
        page.endForm();
    }

private:
    void tuningRow(ToolPage& page, float y, const SteppedSetting& setting) {
        const int value = setting.read(settings_);
        page.card(y, setting.icon);
        page.label({2, y, 8, 2}, setting.label);
        page.label({11, y, 2, 2}, std::to_string(value), look::figure.centered(), ToolPage::labelFont);
        // Named after the key, not the label, so the button names stay the same if a label is
        // reworded. At 99 the button is not drawn, nor is the one below at 1, which keeps the
        // value in range.
        if (value < setting.most && page.button({13, y, 1, 2}, "+", fmt::format("{}Up", setting.key.name))) {
            settings_.set(setting.key, value + 1);
        }
        if (value > setting.least && page.button({14, y, 1, 2}, "-", fmt::format("{}Down", setting.key.name))) {
            settings_.set(setting.key, value - 1);
        }
        page.meter(y, setting, value);
    }

    Settings& settings_;
};

}  // namespace

void addDraftSettingsScene(const Services& services) {
    services.engine.addScene(scenes::draftSettings, [&services](Scene& scene) {
        ui::addBackdrop(scene);
        scene.create("Main").add<DraftSettingsMenuGUI>(services.settings);
    });
}

}  // namespace corvane
