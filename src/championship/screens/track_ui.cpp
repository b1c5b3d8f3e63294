/*
 * Lets the player pick a circuit of the chosen series, or run them all as a championship. onStart
 * goes through the cases in order: an event that is over, a race already decided, a series without
 * circuits, and only then the choice. Each race starts through `start`, by its position in the
 * series' list of circuits; the same position names the tile and the stored best finish.
 */
#include <fmt/core.h>

#include "catalogue/mod_data.h"
#include "championship/race_start.h"
#include "championship/screens/championship_kit.h"
#include "championship/screens/championship_screens.h"
#include "championship/season.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "rules/event_data.h"
#include "rules/race_hand_over.h"
#include "rules/race_type.h"
#include "rules/track_data.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// Up to so many circuits share the height of the screen; more go into a grid that scrolls.
constexpr int shortList = 5;
// Size of a tile once the list is long enough for the grid; the tiles of a short list grow to fill
// the column instead.
constexpr Vec2 gridTileSize{400, 120};
constexpr float sidePanelWidth = 360;

// `large` is for the short list: the text grows by 1.3, so the figures go from 20 to 26 and the
// name from 30 to 39, and an arrow is added at the end.
Node<Button> trackTile(const Circuit& circuit, int laps, std::string_view bestFinish, bool large) {
    const float scale = large ? 1.3F : 1;
    const TextStyle figure = look::figure.sized(20 * scale);
    auto facts = column({.gap = 6, .justify = Align::Center}, label(circuit.name, look::heading.sized(30 * scale)),
                        row({.gap = 8}, label(fmt::format("Laps {}", laps), figure.colored(look::accent)), spacer(),
                            label("Best", figure.colored(look::mutedInk)), label(bestFinish, figure)));
    // The picture gets 2 parts of the free width and the facts 3.
    auto face =
        row({.gap = 14 * scale, .padding = {10, 10, 18 * scale, 10}},
            stack({.padding = 6}, picture(circuit.picture)).background(look::well).grow(2), std::move(facts).grow(3));
    if (large) face->append(icon("next", 32, look::mutedInk));
    return button(face).background(look::tile);
}

class TrackUI : public Component {
public:
    // The circuits are read once, so a position stays valid for as long as this screen is up.
    explicit TrackUI(const Services& services)
        : services_(services),
          settings_(services.settings),
          circuits_(circuitsOf(settings_.get(keys::seriesTrackList))) {}

    void onStart() override {
        // Both are erased ahead of all the ways out below, so what an earlier race stored is gone
        // even when a race starts without a screen.
        eraseClassification(settings_);
        eraseRestart(settings_);
        // The backend may have withdrawn the event on the way here. The way back leads to the events, which show what
        // is on now, as the garage would only send the player here again.
        if (!services_.events.offersSetUpRace()) {
            showScreen(scene(), top(scenes::events), noLongerRunning());
            return;
        }
        // A decided race starts at once, and no screen is built.
        if (const std::optional<int> position = decidedPosition()) return start(*position);
        // The tiles and the championship panel are built only when there is at least one circuit.
        showScreen(scene(), top(scenes::garage), circuits_.empty() ? noCircuits() : choices());
    }

private:
    // Shared by the screens of this scene, which differ in where the way back leads.
    Node<Widget> top(std::string_view wayBack) const {
        return header("Choose A Track", backTo(wayBack))
            .holding(label(settings_.get(keys::currentSeriesName), look::heading.colored(look::mutedInk)));
    }

    // A season's next round, or the only circuit, leaves the player nothing to choose.
    std::optional<int> decidedPosition() {
        // The season is asked only when the race type is a championship; a season that is merely
        // stored does not decide a single race. If prepareRound has no round to give, the count of
        // circuits decides.
        std::optional<Season> season = Season::current(settings_);
        if (season && readRaceType(settings_) == RaceType::Championship) {
            if (const std::optional<int> round = season->prepareRound()) return round;
        }
        // Position 0 is the only one there is. An empty list gives nothing here and ends at
        // noCircuits.
        return circuits_.size() == 1 ? std::optional(0) : std::nullopt;
    }

    static Node<Widget> noCircuits() { return emptyState("road", "This series has no circuit that can be raced."); }
    static Node<Widget> noLongerRunning() { return emptyState("flag", "This event is no longer running."); }

    Node<Widget> choices() {
        return row({.gap = look::gap}, loadAllTracks().grow(), championshipPanel().width(sidePanelWidth));
    }

    Node<Widget> loadAllTracks() {
        // Five circuits make a column of large tiles, six a grid of small ones.
        const bool few = circuits_.size() <= shortList;
        auto tileFrame = few ? column({.gap = 12}) : grid({.gap = 12, .cell = gridTileSize});
        // `position` counts along with the circuits and must go up once for each, as loadTrack
        // uses it as an index into circuits_.
        for (int position = 0; const int trackId : circuits_) {
            const Circuit& circuit = *TrackData::find(trackId);
            // The handler copies `position`; a reference would point to a counter that ends with
            // the loop.
            tileFrame->append(trackTile(circuit, calcRaceLaps(settings_, circuit.laps), bestFinish(position), few)
                                  .name(fmt::format("Track{}", position))
                                  .grow()
                                  .onClick([this, position] { loadTrack(position); })
                                  .with<UIAnimate>(UIAnimate::entrance(position + 1)));
            ++position;
        }
        // The short list goes without a scroll view, so its tiles can grow to the height of the
        // screen.
        if (few) return tileFrame;
        return scroll(std::move(tileFrame));
    }

    // Stored by series and position, not by circuit, so a circuit that a series visits twice has a
    // best finish for each visit. The key is tested first, so that a circuit without a result
    // reads "N/A" and not a number.
    std::string bestFinish(int position) const {
        const auto key = keys::bestFinishPosition(settings_.get(keys::currentSeriesIndex), std::to_string(position));
        return settings_.has(key) ? std::to_string(settings_.get(key)) : "N/A";
    }

    // The number of circuits serves as the number of rounds and as the factor in the terms: 8
    // circuits give "All 8 Rounds" and "x8 race rewards".
    Node<Widget> championshipPanel() {
        const std::size_t rounds = circuits_.size();
        // Without a current series, or in an event, the button stays visible but is disabled.
        const std::optional<SeriesIndex> series = SeriesIndex::current(settings_);
        // A mod's cars are paid nothing, in a season or out of one.
        const std::string terms = services_.mods.isModSeries(settings_.get(keys::carSeries))
                                      ? "A mod's cars race for the title alone: no rewards are paid."
                                      : fmt::format("x{} race rewards received at the end of the season.", rounds);
        return panel(chosenCarOnTrack(services_.cars, "ChosenCar").height(170),
                     picture("Art/tournament", Fit::Cover).rounded(8).grow(), sectionTitle("Championship"),
                     label(terms, look::body.sized(18).colored(look::mutedInk).wrapped()),
                     textButton(fmt::format("All {} Rounds", rounds), Emphasis::Primary, "trophy")
                         .name("ChampionshipSelector")
                         .enabled(series && series->kind != SeriesIndex::Kind::Event)
                         .onClick([this] { startChampionship(); }));
    }

    // A circuit picked by hand first loses its stored fastest lap of the race. A race that
    // decidedPosition settles goes straight to `start` and skips this.
    void loadTrack(int position) {
        settings_.erase(keys::raceFastestLap(TrackData::getTrackCodeName(circuits_[position])));
        start(position);
    }

    // Passes on both the circuit's id and its position, which must be an index into circuits_.
    void start(int position) { startRace(engine(), settings_, services_.cars, circuits_[position], position); }

    // The season is started before the hub is loaded, so that the hub finds it under way.
    void startChampionship() {
        if (std::optional<Season> season = Season::current(settings_)) season->start(services_.cars);
        engine().loadScene(scenes::championshipHub);
    }

    // circuits_ is initialised from settings_, and settings_ from services_, so the order of these
    // three matters.
    const Services& services_;
    Settings& settings_;
    const std::vector<int> circuits_;
};

}  // namespace

void addTrackSelectScene(const Services& services) {
    services.engine.addScene(scenes::trackSelect, [&services](Scene& scene) {
        // Choosing the circuits afresh leaves no earlier release's season to continue.
        services.settings.erase(keys::championshipSubseries);
        // Made after the erase above, because TrackUI reads the settings in its constructor and
        // asks for the current season as it starts.
        scene.create("Main").add<TrackUI>(services);
    });
}

}  // namespace corvane
