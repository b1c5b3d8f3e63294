/*
 * Runs the main menu: it does the start-up work, lays out the screen, shows at most one greeting
 * and starts the crowd noise. From then on a timer calls checkForPlayfabUpdates(), which reads the
 * live texts afresh and writes them into the widgets that view_ points to. The scene is registered
 * under its name and gets its MainMenuUI when it is built.
 */
#include "menus/main_menu/main_menu.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "menus/main_menu/live_texts.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/main_menu/start_up.h"
#include "online/play_fab_manager.h"
#include "rules/frame_rate.h"
#include "save/keys/player.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

constexpr float crowdVolume = 0.15F;
constexpr float refreshSeconds = 1;
constexpr Color liveGreen = Color::rgb(0x00C800);

// An empty label gives up its room.
void show(Label& label, std::string_view text) {
    label.setText(text);
    label.setActive(!text.empty());
}

class MainMenuUI : public Component {
public:
    explicit MainMenuUI(const Services& services) : services_(services), crowdNoise_(services.engine.audio()) {}

    void onCreate() override { engine().targetFrameRate = frameRateFor(services_.settings.get(keys::fpsLimit)); }

    void onStart() override {
        // The layout below reads the level and the date once, so whatever the start-up changes
        // there has to be stored before it.
        const StartUp startUp = runStartUp(services_.cars, services_.gameData, engine().platform().now());
        if (services_.online.isLoggedIn()) services_.online.LoginFromPrefs();
        view_ = layOutMainMenu(scene(), services_);
        // announce() needs view_.alerts, and the timer's method follows other pointers of view_
        // without a test, so both have to come after the layout.
        announce(startUp);
        startCrowd();
        every(refreshSeconds, [this] { checkForPlayfabUpdates(); });
    }

private:
    void announce(const StartUp& startUp) const {
        // On a first run a level-up is not announced, even if there is one.
        if (startUp.firstRun) {
            view_.alerts->showPopup("Hey Rookie! You Need A Ride?",
                                    "Some of the drivers have let you use their cars to get you started!",
                                    "cup22livery78");
            logLine("Open popup");
        } else if (const auto& levelUp = startUp.levelUp) {
            view_.alerts->showPopup(
                "Level Up",
                fmt::format("You've reached level {}, and have been rewarded {}!", levelUp->level, levelUp->reward),
                ui::logoPicture);
        }
    }

    void startCrowd() {
        // With the sound off the loop still plays, at volume 0.
        crowdNoise_.volume = services_.settings.get(keys::audioOn) == 0 ? 0 : crowdVolume;
        crowdNoise_.playLoop(engine().audio().clip("Sounds/menuCrowd"));
    }

    void checkForPlayfabUpdates() const {
        const auto live = LiveTexts::read(services_.settings, services_.events, services_.online.isLatestVersion());
        if (live.timeTrialIsLive) view_.timeTrialTile->background.fill = liveGreen;
        view_.timeTrialLiveTag->setActive(live.timeTrialIsLive);
        show(*view_.timeTrialDesc, live.timeTrial);
        show(*view_.tournamentTitle, live.tournamentTitle);
        show(*view_.tournamentDesc, live.tournament);
        show(*view_.liveChallenge, live.challenge);
        show(*view_.versionNotice, live.versionNotice);
        // Empty news hides the whole strip and not just the label, so show() is not used here.
        view_.latestNews->setText(live.news);
        view_.newsStrip->setActive(!live.news.empty());
    }

    const Services& services_;
    AudioSource crowdNoise_;
    MainMenuView view_;
};

}  // namespace

void addMainMenuScene(const Services& services) {
    // The scene's builder keeps a reference, so the services have to outlive it.
    services.engine.addScene(scenes::mainMenu,
                             [&services](Scene& scene) { scene.create("Main Camera").add<MainMenuUI>(services); });
}

}  // namespace corvane
