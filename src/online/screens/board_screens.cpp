/*
 * Builds the four leaderboard scenes: fastest laps, a challenge, the tournament and the live time
 * trial. Each builder reads from the settings what it is to show, fills a BoardPage and passes it
 * to showBoardScreen, which lays out the art and text beside a BoardView and starts the loading of
 * the board. The settings are read while the scene is built, so values that change later show only
 * when it is loaded again. addBoardScenes registers the builders with the engine.
 */
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "online/play_fab_manager.h"
#include "online/screens/board_view.h"
#include "online/screens/online_kit.h"
#include "online/screens/online_screens.h"
#include "rules/live_time_trial.h"
#include "rules/track_data.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/common_gui.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

// What sets one board screen apart from the others.
struct BoardPage {
    Board board;
    std::string_view scoreHeading;
    // The fastest laps put the player's own row below instead; the other pages keep this.
    BoardView::OwnRow ownRow = BoardView::OwnRow::Above;
    std::string_view art;
    std::string_view headline;
    bool live = false;
    // The page only views its texts, so a string made for it, as in buildTimeTrial, must live
    // until showBoardScreen has returned.
    std::string_view text;
    // Null leaves the circuit line out, as on the challenge and tournament pages, which set none.
    const Circuit* circuit = nullptr;
};

Node<Widget> circuitLine(const Circuit& circuit) {
    return row({.gap = look::gap, .padding = 12}, picture(circuit.picture).size(140, 70),
               label(circuit.name, look::subheading.wrapped()).grow())
        .background(look::well);
}

void showBoardScreen(Scene& scene, const Services& services, Node<Widget> top, const BoardPage& page) {
    auto about = column(
        {.gap = 12}, row({.gap = 12}, sectionTitle(page.headline).grow(), chip("Live", look::good).active(page.live)),
        label(page.text, look::body.sized(18).colored(look::mutedInk).wrapped()));
    // This has to happen before the column is moved into the art card below.
    if (page.circuit) about->append(circuitLine(*page.circuit));

    // BoardView::make sets this while the layout is being put together, so load() can be called
    // only after showScreen.
    BoardView* view = nullptr;
    showScreen(scene, std::move(top),
               row({.gap = look::gap}, artCard(page.art, std::move(about)).grow(3),
                   panel(BoardView::make(services.online, page.scoreHeading, page.ownRow, view).grow()).grow(5)));
    view->load(page.board);
}

// The way back from the fastest laps.
class LeaderboardManager : public Component {
public:
    void onGui(Gui& gui) override {
        constexpr int backFontSize = 64;
        CommonGUI common(engine(), gui);
        gui.skin = guiSkin();
        // guiSkin() replaces the whole skin, so the size is set after it, and both come before the
        // button that is to use them.
        gui.skin.buttonText.size = common.fontSize(backFontSize);
        common.BackButton(scenes::raceResults);
    }
};

void buildLeaderboard(Scene& scene, const Services& services) {
    // The one name picks the board, completes the header and finds the circuit's picture, so the
    // three agree.
    const std::string circuitName = services.settings.get(keys::currentCircuit);
    logLine("Get leaderboard: {}", circuitName);
    scene.create("Main").add<LeaderboardManager>();
    // The back button takes the first eighth of the width.
    showBoardScreen(scene, services, row(spacer(), header("Fastest Lap - " + circuitName).grow(7.5F)),
                    {.board = fastestLapBoard(circuitName),
                     .scoreHeading = "Speed",
                     .ownRow = BoardView::OwnRow::Below,
                     .art = "Art/race",
                     .headline = "Lap Records",
                     .text = "The five fastest laps on record at this circuit.",
                     .circuit = TrackData::find(circuitName)});
}

// Names the score column of a challenge by the format of its board. Any format without a case of
// its own is headed as a time.
std::string_view scoreHeadingOf(ScoreFormat challengeFormat) {
    switch (challengeFormat) {
        case ScoreFormat::Count: return "Cars Wrecked";
        case ScoreFormat::Margin: return "Winning Margin";
        case ScoreFormat::FinishingPlace: return "Finish";
        default: return "Time To Lead";
    }
}

void buildEventLeaderboard(Scene& scene, const Services& services) {
    const std::string name = services.settings.get(keys::eventLeaderboardName);
    const std::string code = services.settings.get(keys::eventLeaderboardCode);
    logLine("Leaderboard Name: {}", name);
    logLine("Challenge Code: {}", code);
    // The code alone decides which board is loaded and how its scores read. The name serves only
    // for the header, so both settings have to be stored for the same challenge before this scene
    // is loaded.
    const Board board = eventBoard(code);
    showBoardScreen(scene, services, header("Challenge Leaderboard - " + name, backTo(scenes::events)),
                    {.board = board,
                     .scoreHeading = scoreHeadingOf(board.format),
                     .art = "Art/challenges",
                     .headline = "Challenge",
                     .text = "Race this challenge while you are logged in to set a score. Your best one counts."});
}

void buildTournament(Scene& scene, const Services& services) {
    const std::string title = services.settings.get(keys::eventTournament);
    // An empty title means that no tournament is on. The board is loaded all the same, without the
    // live mark and with the other text.
    const bool running = !title.empty();
    showBoardScreen(scene, services, header(title, backTo(scenes::mainMenu)),
                    {.board = eventTournamentBoard(),
                     .scoreHeading = "Points",
                     .art = "Art/tournament",
                     .headline = "Tournament",
                     .live = running,
                     .text = running ? "Take on the Live Time Trial throughout this tournament to score points!"
                                     : "There is currently no active Tournament."});
}

// The order of the checks matters. A trial that is not running but still names its circuit has
// ended, and its standings remain on the board. Only when no circuit is named can the game's age
// be the reason, and only if that is ruled out is there said to be no trial.
std::string timeTrialText(const LiveTimeTrial& trial, const Services& services) {
    if (trial.isRunning()) {
        return "Set your fastest lap at this circuit in any race series with an official Cup car. Top 5 win prizes!";
    }
    if (!trial.circuit.empty()) return "This time trial has ended. These are the final standings.";
    // The title data leaves a running trial out of a game that is too old for it.
    if (!services.online.isLatestVersion()) return tooOldForLiveTimeTrial(services.settings);
    return "No time trial is running. The next one will be announced on the main menu.";
}

void buildTimeTrial(Scene& scene, const Services& services) {
    const LiveTimeTrial trial = LiveTimeTrial::read(services.settings);
    const std::string text = timeTrialText(trial, services);
    // The page shows the trial as it was read above, so fresh values need the scene to be built
    // again. The answer comes in a later frame, and the guard ties the callback to this scene's
    // root, so that it does not pull a player who has left back here.
    const auto reopen = scene.root().lifetime().guard([&services] { services.engine.loadScene(scenes::timeTrial); });
    auto refresh = textButton("Refresh", Emphasis::Plain, "restart")
                       .name("CheckLiveTimeTrial")
                       .active(services.online.isSignedIn())
                       .onClick([&services, reopen] { services.online.CheckLiveTimeTrial(reopen); });
    showBoardScreen(scene, services,
                    header("Live Time Trial - " + trial.circuit, backTo(scenes::mainMenu)).holding(refresh),
                    {.board = liveTimeTrialBoard(),
                     .scoreHeading = "Lap Time",
                     .art = "Art/timetrial",
                     .headline = "Time Trial",
                     .live = trial.isRunning(),
                     .text = text,
                     .circuit = TrackData::find(trial.circuit)});
}

}  // namespace

// The engine keeps the builders and runs one whenever its scene is loaded. They hold the services
// by reference, so the services must outlive the scenes registered here.
void addBoardScenes(const Services& services) {
    const auto add = [&services](std::string_view name, void (*build)(Scene&, const Services&)) {
        // The function pointer is copied because the parameter is gone by the time the scene is
        // built.
        services.engine.addScene(name, [&services, build](Scene& scene) { build(scene, services); });
    };
    add(scenes::leaderboard, buildLeaderboard);
    add(scenes::eventLeaderboard, buildEventLeaderboard);
    add(scenes::tournament, buildTournament);
    add(scenes::timeTrial, buildTimeTrial);
}

}  // namespace corvane
