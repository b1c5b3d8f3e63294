#include "menus/main_menu/main_menu.h"

#include "engine/engine.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/scene_scripts.h"
#include "ui_kit/services.h"

namespace corvane {

void addMainMenuScene(const Services& services) {
    services.engine.addScene(scenes::mainMenu, [](Scene& scene) {
        using namespace ui;
        AlertManager& alerts = showScreen(
            scene, row(picture("wordmark").height(60), spacer(), label("", look::caption).with<GameVersion>()),
            column({.gap = look::gap, .align = Align::Start},
                   navButton("Race", "Race", scenes::seriesSelect, Emphasis::Primary, "flag"),
                   navButton("Garage", "Garage", scenes::garage, Emphasis::Plain, "garage"),
                   panel(sectionTitle("Kit"), chip("Live!"), progressBar(0.4F), inputField("a", "E-mail"),
                         slider("s", 0, 5), dropdown("d", {"One", "Two"}),
                         label("Take on the Live Time Trial. AVATAR Wave", look::body),
                         label("Take on the Live Time Trial 12345", look::caption), label("SPD 199.25", look::figure))
                       .width(500)));
        alerts.showPopup("Hey Rookie! You Need A Ride?",
                         "Some of the drivers have let you use their cars to get you started!", logoPicture, true, 3,
                         10);
    });
}

}  // namespace corvane
