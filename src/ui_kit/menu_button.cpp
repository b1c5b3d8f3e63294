#include "ui_kit/menu_button.h"

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"

namespace corvane {

void MenuButton::onCreate() {
    auto* button = dynamic_cast<Button*>(&object());
    if (button && !button->onClick) button->onClick = [this] { loadScene(); };
}

void MenuButton::loadScene() {
    scene().tweens().reset();
    if (!URLName.empty()) {
        engine().platform().openUrl(URLName);
    } else if (!SceneName.empty()) {
        engine().loadScene(SceneName);
    }
}

void MenuButton::loadInProgressChampionship(Settings& settings) {
    scene().tweens().reset();
    if (settings.get(keys::championshipSubseries).empty()) {
        engine().loadScene(scenes::seriesSelect);
    } else {
        resumeStoredChampionship(engine(), settings);
    }
}

void resumeStoredChampionship(Engine& engine, Settings& settings) {
    settings.set(keys::carTexture, settings.get(keys::championshipCarTexture));
    settings.set(keys::carChoice, settings.get(keys::championshipCarChoice));
    settings.set(keys::carSeries, settings.get(keys::championshipCarSeries));
    settings.set(keys::activePath, "ChampionshipRace");
    engine.loadScene(scenes::championshipHub);
}

}  // namespace corvane
