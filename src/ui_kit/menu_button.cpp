#include "ui_kit/menu_button.h"

#include <algorithm>

#include "catalogue/car_names.h"
#include "catalogue/driver_names.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "rules/series_index.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

bool canResumeStoredChampionship(const DriverNames& cars) {
    const Settings& settings = cars.settings();
    if (settings.get(keys::championshipSubseries).empty()) return false;
    // The hub shows the season of the series chosen last, with the car of that season's carset.
    const std::optional<SeriesIndex> series = SeriesIndex::current(settings);
    if (!series) return false;
    const std::string season = series->storageName();
    const int round = std::max(settings.get(keys::seasonRound(season)), 0);
    const int length = settings.get(keys::seasonLength(season));
    // A season that has no round left and never had a second one sends the hub back to the main menu.
    if (round >= length && length <= 1) return false;
    const std::string carset = settings.get(keys::seasonCarSeries(season));
    const int number = settings.get(keys::championshipCarChoice);
    const std::optional<CarId> car = cars.fromRaceNumber(carset, number);
    // The race knows the player's car by its livery.
    const std::optional<PaintId> livery = parseLiveryName(settings.get(keys::championshipCarTexture));
    return settings.get(keys::championshipCarSeries) == carset && car && cars.getName(*car) && livery &&
           livery->car == CarId{carset, number};
}

}  // namespace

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

void MenuButton::loadInProgressChampionship(const DriverNames& cars) {
    scene().tweens().reset();
    Settings& settings = cars.settings();
    if (!canResumeStoredChampionship(cars)) {
        // As the hub would have, so that the menu offers no longer what it cannot show.
        if (!settings.get(keys::championshipSubseries).empty()) settings.erase(keys::championshipSubseries);
        engine().loadScene(scenes::seriesSelect);
        return;
    }
    settings.set(keys::carTexture, settings.get(keys::championshipCarTexture));
    settings.set(keys::carChoice, settings.get(keys::championshipCarChoice));
    settings.set(keys::carSeries, settings.get(keys::championshipCarSeries));
    settings.set(keys::activePath, "ChampionshipRace");
    engine().loadScene(scenes::championshipHub);
}

}  // namespace corvane
