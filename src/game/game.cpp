/*
 * Builds the objects that outlive a scene, registers the scenes with the engine and drives the
 * frames. Scenes are given references into one heap-held State, through its Services or to single
 * fields, so what one scene leaves there the next can read. A frame polls the online backend, runs
 * the engine and ends in finishFrame. The constructor and destructor go through finishFrame too,
 * so starting and quitting also commit the save.
 */
#include "game/game.h"

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "championship/career/career_screens.h"
#include "championship/prizes/prize_screens.h"
#include "championship/screens/championship_screens.h"
#include "engine/audio/audio.h"
#include "engine/platform/installation.h"
#include "game/save_notice.h"
#include "menus/editors/editors.h"
#include "menus/garage/garage.h"
#include "menus/main_menu/main_menu.h"
#include "menus/mods/mods_ui.h"
#include "menus/settings/settings_ui.h"
#include "menus/store/store_ui.h"
#include "online/connection.h"
#include "online/events/event_screens.h"
#include "online/play_fab_manager.h"
#include "online/screens/online_screens.h"
#include "race/race_scene.h"
#include "race/score_board.h"
#include "race/state/race_state.h"
#include "rules/event_data.h"
#include "rules/game_data.h"
#include "save/keys/player.h"
#include "save/save_file.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

// Lets the race scenes send scores through the ScoreBoard interface, without a reference to the
// online manager itself.
class OnlineScoreBoard final : public ScoreBoard {
public:
    explicit OnlineScoreBoard(PlayFabManager& online) : online_(online) {}

    void sendLeaderboard(const Score& score) override {
        // An empty circuit marks an ordinary score; otherwise the score is a time trial lap and is
        // sent along with its circuit.
        if (score.timeTrialCircuit.empty()) return online_.SendLeaderboard(score.value, score.statistic);
        online_.SendTimeTrialLap(score.value, score.statistic, score.timeTrialCircuit);
    }

private:
    PlayFabManager& online_;
};

// How far the last race went, for its results.
std::optional<RaceDistance> distanceOf(const RaceState& race) {
    const std::optional<int> lapsRun = race.lapsRun();
    if (!lapsRun) return std::nullopt;
    return RaceDistance{.lapsRun = *lapsRun, .finalLap = race.finalLap()};
}

}  // namespace

// Members are built in this order and destroyed in reverse, and their initialisers use members
// above them: the save needs the engine's data folder, the mods need the save's settings. Moving a
// member above one it uses would hand it an object that is not yet built.
struct Game::State {
    State(Platform& platform, const GameConfig& config)
        : engine(platform, config.engine), installation(config.installationFile) {}

    Engine engine;
    Installation installation;
    SaveFile save{engine.dataFolder()};
    SaveNotice saveNotice{save, engine};
    ModData mods{save.settings(), engine.dataFolder() / "Mods"};
    DriverNames cars{save.settings(), mods};
    GameData gameData;
    EventData events{save.settings(), cars};
    std::unique_ptr<PlayFabManager> online =
        connectBackend(installation, engine.platform(), engine.dataFolder(), save.settings(), cars);
    // Dereferenced here and again for Services, so connectBackend has to return an object, and
    // replacing it later would leave both references dangling.
    OnlineScoreBoard scores{*online};
    RaceState race;
    std::vector<StorePick> weeklyPicks;
    std::optional<CarPrize> lastPrize;
    EditorState editors;

    Services services{engine, save.settings(), installation, mods, cars, gameData, events, *online};
};

Game::Game(Platform& platform, const GameConfig& config) : state_(std::make_unique<State>(platform, config)) {
    state_->mods.loadAllMods();
    addScenes();
    // This only asks for the menu. The finishFrame below makes the change, so the first runFrame
    // already has a scene to run.
    engine().loadScene(scenes::mainMenu);
    finishFrame();
}

Game::~Game() {
    finishFrame();
    engine().shutDown();
}

void Game::addScenes() {
    const Services& services = state_->services;
    addMainMenuScene(services);
    addSettingsScene(services);
    addStoreScene(services, state_->weeklyPicks);
    addPrizeCollectionScene(services, state_->lastPrize);
    addClassicPrizeScene(services);
    addGarageScene(services);
    addPaintBoothScene(services);
    addModsScene(services);
    addCircuitEditorScene(services, state_->editors.circuit);
    addCarEditorScene(services, state_->editors.currentCar);
    addDraftSettingsScene(services);
    addRaceScenes(engine(), {services.settings, services.cars, services.events, state_->scores, state_->race});
    addSignInScenes(services);
    addMyAccountScene(services);
    addBoardScenes(services);
    addEventsScene(services);
    addChallengesScene(services);
    addSeriesSelectScene(services);
    addTrackSelectScene(services);
    addChampionshipHubScene(services);
    // Registered before any race has run, so the results get a reference and a callback that works
    // out the distance when it is called, not values copied now.
    addRaceResultsScene(services, state_->race.order.position, [&race = state_->race] { return distanceOf(race); });
    addRaceRewardsScene(services);
    addClimbNewScene(services);
    addClimbHubScene(services);
}

void Game::runFrame(double seconds) {
    state_->online->poll();
    // Applied anew each frame, so a changed setting needs no call to the audio from the settings
    // screen.
    engine().audio().setMuted(state_->save.settings().get(keys::audioOn) == 0);
    engine().runFrame(seconds);
    finishFrame();
}

void Game::finishFrame() {
    engine().changeScene();
    // After the scene change, so that settings written during the change go into the same commit.
    // The notice comes after the commit, to pick up trouble it has just met.
    state_->save.commit();
    state_->saveNotice.update();
    showNextNotice(services());
}

const Services& Game::services() const {
    return state_->services;
}

Engine& Game::engine() const {
    return state_->engine;
}

}  // namespace corvane
