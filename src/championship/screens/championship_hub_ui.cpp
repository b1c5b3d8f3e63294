/*
 * Shows the standings of a running season beside its next round, and offers the way on to the
 * track list or, once the season is over, to its end. buildHub decides whether there is a season
 * to show and sends the player to the main menu if not. The component keeps its own Season, from
 * which the title, table and round panel are drawn, and it writes the car series and race type
 * that the following race is set up with. Finishing or quitting goes through that Season before
 * the next scene loads.
 */
#include "catalogue/mod_data.h"
#include "championship/screens/championship_kit.h"
#include "championship/screens/championship_screens.h"
#include "championship/screens/driver_table.h"
#include "championship/season.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "rules/race_hand_over.h"
#include "rules/race_type.h"
#include "rules/series_data.h"
#include "rules/track_data.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

// The screen between the rounds of a season.
class ChampionshipHubUI : public Component {
public:
    ChampionshipHubUI(const Services& services, Season season)
        : services_(services), settings_(services.settings), season_(std::move(season)) {}

    void onStart() override {
        // This comes before the screen is built, because chosenCarOnTrack looks the car up by the
        // carSeries stored here.
        takeUpSeason();
        const std::vector<DriverLine> lines = standingLines(services_.cars, season_.standings(services_.cars),
                                                            settings_.get(keys::carChoice), isCareer());
        // A player whose car has left its carset comes last.
        const int place = static_cast<int>(std::ranges::find_if(lines, &DriverLine::own) - lines.begin());
        // payRewards reads this place, from 0, so it is stored as soon as a finished season is
        // shown and not when the button is pressed.
        if (season_.isOver()) settings_.set(keys::playerFinishPosition, place);

        showScreen(scene(), top(),
                   row({.gap = look::gap}, driverTable(services_, "standingsFrame", "Points", lines).grow(3),
                       roundPanel(place).grow(2)));
    }

private:
    bool isCareer() const { return season_.series().isCareer(); }

    void takeUpSeason() {
        const std::string carset = season_.carset();
        logLine("Championship Tracklist: {}", settings_.get(keys::seasonTracklist(season_.series().storageName())));
        settings_.set(keys::carSeries, carset);
        // The race type makes the next race use the season's lap multiplier, and makes bookResults
        // advance the round.
        storeRaceType(settings_, RaceType::Championship);
        if (services_.mods.isModSeries(carset)) {
            logLine("This series is a mod:{}", carset);
        } else {
            logLine("Car Texture: {}", settings_.get(keys::carTexture));
        }
    }

    std::string title() const {
        if (season_.isOver()) return "Championship Finished";
        const SeriesIndex& series = season_.series();
        // Names of mod series come from the mods and the others from the built-in list. A series
        // found in neither leaves the title empty.
        if (series.kind == SeriesIndex::Kind::Mod) {
            return services_.mods.getModSeriesName(series.modKey, series.subseries).value_or("");
        }
        const SubSeries* builtIn = SeriesData::find(series.menu, series.subseries);
        return builtIn ? std::string(builtIn->name) : "";
    }

    // A career's season cannot be left, and leaving a finished one would only throw its reward away.
    Node<Widget> top() {
        return withTitleNamed("Title", header(title(), backTo(isCareer() ? scenes::climbHub : scenes::mainMenu)))
            .holding(textButton("Quit Season", Emphasis::Danger)
                         .name("quitChampionship")
                         .active(!isCareer() && !season_.isOver())
                         .onClick([this] { quitChampionship(); }));
    }

    const Circuit* shownCircuit() const {
        const std::vector<int> circuits = season_.circuits();
        // A finished season has no next round, so its first circuit serves as the backdrop. A
        // round beyond the list, or an empty list, gives null, and roundPanel then shows neither
        // name nor picture.
        const int round = season_.isOver() ? 0 : season_.round();
        return round < std::ssize(circuits) ? TrackData::find(circuits[round]) : nullptr;
    }

    Node<Widget> roundPanel(int place) {
        const bool over = season_.isOver();
        const Circuit* circuit = shownCircuit();
        const std::string round =
            over ? "Championship Over" : fmt::format("Round {}/{}", season_.round() + 1, season_.length());
        const std::string headline = over ? ordinal(place + 1) + " Place" : std::string(circuit ? circuit->name : "");
        // The bar counts the rounds already run, while the label names the one to come: with
        // round() at 2 of 10 it reads "Round 3/10" and stands at 0.2.
        const float progress = static_cast<float>(season_.round()) / static_cast<float>(season_.length());

        // Once the season is over the circuit fades to a quarter behind the trophy, which takes
        // the accent colour only for the champion.
        auto map =
            stack({.padding = 12}, picture(circuit ? circuit->picture : "").name("NextTrack").alpha(over ? 0.25F : 1),
                  icon("trophy", 110, place == 0 ? look::accent : look::ink).active(over));
        // Both buttons are always built, and `over` makes exactly one of them active, so a
        // finished season cannot lead to another race from here.
        return panel(
            row({.gap = look::gap}, chip(round).name("NextRound"), progressBar(progress).grow()).height(28),
            label(headline, look::title.sized(46)).name("NextTrackLabel").height(50),
            std::move(map).background(look::well).grow(3), chosenCarOnTrack(services_.cars, "NextCar").grow(2),
            navButton("GoRace", "Go Race", scenes::trackSelect, Emphasis::Primary, "flag").active(!over),
            textButton("End Season", Emphasis::Primary, "trophy").name("EndSeason").active(over).onClick([this] {
                endChampionship();
            }));
    }

    // The answer of end() picks the scene: true goes to the rewards, false straight to the main
    // menu.
    void endChampionship() { engine().loadScene(season_.end(services_.cars) ? scenes::raceRewards : scenes::mainMenu); }

    void quitChampionship() {
        season_.quit();
        engine().loadScene(scenes::mainMenu);
    }

    // Held by reference, as is the settings object, so the services must outlive this screen. The
    // season is a copy of the one that buildHub found.
    const Services& services_;
    Settings& settings_;
    Season season_;
};

void buildHub(Scene& scene, const Services& services) {
    clearRaceHandOver(services.settings);
    // A season that an earlier release kept is taken up once: from here on it is the hub's.
    services.settings.erase(keys::championshipSubseries);
    const std::optional<Season> season = Season::current(services.settings);
    // No season is started with fewer than two rounds.
    if (!season || (season->isOver() && season->length() <= 1)) {
        logLine("Championship Length Bug: {}", season ? season->length() : 0);
        services.engine.loadScene(scenes::mainMenu);
        // Leaving here matters: the line below reads the season, which may be absent.
        return;
    }
    scene.create("Main").add<ChampionshipHubUI>(services, *season);
}

}  // namespace

void addChampionshipHubScene(const Services& services) {
    // The builder keeps a reference to the services and uses it whenever the scene opens, so they
    // must last as long as the engine can open it.
    services.engine.addScene(scenes::championshipHub, [&services](Scene& scene) { buildHub(scene, services); });
}

}  // namespace corvane
