/*
 * Builds the settings screen from the option table and lets the player delete the career. When the
 * scene starts, SettingsUI stores the missing defaults, lays the options out two to a row and adds
 * the career tile below them. Moving a slider writes its position to the settings at once, under
 * the option's key. Deleting the career erases its keys and then loads the main menu.
 */
#include "menus/settings/settings_ui.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "menus/settings/options.h"
#include "rules/climb_data.h"
#include "rules/driver_points.h"
#include "save/keys/career.h"
#include "save/settings.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

constexpr std::size_t optionsPerRow = 2;
constexpr float rowGap = 12;

// What this leaves of the career is written afresh when the next one is created.
void wipeCareer(Settings& settings) {
    // Each pass of the loop below erases four keys: one climb result, and one reputation in each
    // of these three car sets.
    constexpr std::string_view wipedCarsets[] = {"cup25", "xfi25", "cts25"};
    settings.erase(keys::climbFirstName, keys::climbLastName, keys::climbDifficulty, keys::climbReputation,
                   keys::climbRound, keys::contractedSeries, keys::contractedTeam, keys::contractedNumber,
                   keys::contractedTarget, keys::contractedPerformance, keys::emailIndex);
    DriverPoints::erasePoints(settings, SeriesIndex::career());
    for (int index = 0; index < carNumberCount; ++index) {
        settings.erase(keys::climbResult(index));
        for (const auto carset : wipedCarsets) settings.erase(keys::aiReputation({std::string(carset), index}));
    }
}

// The text column grows, which pushes whatever the caller adds to the far end of the tile.
Node<Widget> settingTile(std::string_view iconName, std::string_view title, std::string_view hint) {
    return row({.gap = 18, .padding = {22, 8}}, icon(iconName, 38, look::mutedInk),
               column({.gap = 2, .justify = Align::Center}, label(title, look::heading.sized(30)),
                      label(hint, look::caption))
                   .grow())
        .background(look::tile);
}

Node<Widget> optionTile(Settings& settings, const Option& option) {
    const std::string name(option.slider);
    const int value = settings.get(option.key);
    // The label's name comes from the slider's: "audioSlider" gives "audioSliderLabel".
    auto caption =
        label(option.SliderValueDesc(value), look::figure.colored(look::accent).right()).name(name + "Label").width(70);
    // The handler outlives this call, so it refers to the entry in the static option table and to
    // the label widget itself, not to the local node.
    auto control = slider(name, option.first, option.last())
                       .width(170)
                       .onChange([&settings, &option, &caption = *caption](int position) {
                           settings.set(option.key, position);
                           caption.setText(option.SliderValueDesc(position));
                       });
    // A stored value without a caption shows as the default. Camera zoom runs from 1 to 3, so a
    // stored 0 puts the slider at 1, "Far".
    control->setValue(option.positionOf(value));
    return settingTile(option.icon, option.title, option.hint).holding(control, caption);
}

class SettingsUI : public Component {
public:
    explicit SettingsUI(Settings& settings) : settings_(settings) {}

    void onStart() override {
        // Must come before the tiles are built, as each reads its key once to set its slider and
        // caption.
        InitialiseSettings(settings_);
        auto rows = column({.gap = rowGap});
        Widget* line = nullptr;
        for (std::size_t index = 0; const Option& option : allOptions()) {
            // The index is tested before it is raised, so 0, 2, 4 and 6 open a new row, and line
            // is set before its first use. An odd last tile would fill its row alone.
            if (index++ % optionsPerRow == 0) line = &rows->append(row({.gap = rowGap}).grow());
            line->append(optionTile(settings_, option).grow());
        }
        rows->append(careerTile().grow());
        showScreen(scene(), header("Settings", backTo(scenes::mainMenu)), std::move(rows));
    }

private:
    Node<Widget> careerTile() {
        // A career counts as under way when it has a player name. This changes the hint alone.
        const std::optional<std::string> driver = ClimbData(settings_).getPlayerName();
        const std::string_view hint =
            driver ? "Erases your driver, contract and reputation at once, and for good. Your cars and balances stay."
                   : "You have no career under way.";
        return settingTile("user", "Career", hint)
            .holding(textButton("Delete Career", Emphasis::Danger, "trash").name("DeleteClimb").onClick([this] {
                DeleteClimb();
            }));
    }

    void DeleteClimb() {
        // Wiped before the scene is loaded, so that the menu finds no career.
        wipeCareer(settings_);
        engine().loadScene(scenes::mainMenu);
    }

    Settings& settings_;
};

}  // namespace

void addSettingsScene(const Services& services) {
    // The scene is built later from a reference to the services, so they must outlive the engine's
    // use of this callback.
    services.engine.addScene(scenes::settings,
                             [&services](Scene& scene) { scene.create("Main").add<SettingsUI>(services.settings); });
}

}  // namespace corvane
