/*
 * Runs the events screen, which shows either the list of events or the chapters of one event in
 * the same scroll view. Which of the two is showing is held in openEvent_, and the back button and
 * the start of a race both go by it. Tiles hold copies of what they were drawn from, so each tap
 * asks the event data again before it opens an event or starts a chapter. Starting one writes the
 * race settings and then loads the garage.
 */
#include "catalogue/car_look.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "online/events/chapters.h"
#include "online/events/event_screens.h"
#include "online/events/event_tiles.h"
#include "rules/series_index.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/entry_popups.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// Its chapters are the ones that post scores.
constexpr int eventWithBoards = 6;

// The weekly events, and the chapters of the one that is open.
class EventsUI : public Component {
public:
    // The week is read once here and kept, so the tiles are all judged by the same week while the
    // screen is open. Without a stored week it is 1.
    explicit EventsUI(const Services& services)
        : services_(services), settings_(services.settings), week_(settings_.get(keys::gameWeek, 1)) {}

    void onStart() override {
        auto top = header("", backButton([this] { dynamicBackButton(); }))
                       .holding(chip(fmt::format("Week {}", week_), look::raised));
        title_ = top->find<Label>("ScreenTitle");
        // This fills in tiles_ and alerts_, and the line before it title_. loadEvents uses the
        // title and the tiles at once, so it must come after both.
        alerts_ = &showScreen(scene(), std::move(top), scroll(grid(eventGrid).name("tileFrame")).bind(tiles_));
        loadEvents();
        // Drops the board chosen on an earlier visit, which loadEventLeaderboard stores again when
        // a board is opened.
        settings_.erase(keys::eventLeaderboardName, keys::eventLeaderboardCode);
    }

private:
    // Both lists begin here, because they share one title and one grid. The scroll position goes
    // back to the top, or a new list would open as far down as the last one was left.
    void beginList(std::string_view title) {
        title_->setText(title);
        tiles_->content().destroyChildren();
        tiles_->scrollTo(0);
    }

    // The newest first, and the covered ones after the others.
    void loadEvents() {
        // With no event open, the back button leaves the screen instead of returning to this list.
        openEvent_.reset();
        beginList("Events");
        std::vector<WeeklyEvent> events = services_.events.loadEvents();
        std::ranges::reverse(events);
        // The partition is stable, so each part keeps its newest-first order. Events 1 to 5 with 2
        // and 4 covered come out as 5, 3, 1, 4, 2.
        std::stable_partition(events.begin(), events.end(),
                              [this](const WeeklyEvent& event) { return !event.isCoveredIn(week_); });
        for (const WeeklyEvent& event : events) {
            tiles_->content().append(eventTile(event, week_)
                                         .name(fmt::format("Event{}", event.number))
                                         .with<UIAnimate>(UIAnimate::entrance(event.number + 1))
                                         .onClick([this, event] { openSubMenu(event); }));
        }
    }

    // The backend may have withdrawn the special event since its tile was drawn.
    void openSubMenu(const WeeklyEvent& event) {
        if (services_.events.findEvent(event.number)) return loadSubEvents(event);
        loadEvents();
        tellNoLongerRunning(event.name);
    }

    void loadSubEvents(const WeeklyEvent& event) {
        // Set before the chapter tiles exist, because loadEvent reads it without checking that it
        // holds an event.
        openEvent_ = event;
        beginList(event.name);
        std::vector<Chapter> chapters = services_.events.chapters(event.number);
        // The live moment is the last chapter of its event, and is to be seen first.
        if (event.number == SeriesIndex::liveMoment().menu) std::ranges::reverse(chapters);
        for (const Chapter& chapter : chapters) loadSubEvent(event, chapter);
    }

    void loadSubEvent(const WeeklyEvent& event, const Chapter& chapter) {
        // Decides both the Won tag and the late hand-over of a paint below. It stays false for a
        // Replay event, whose chapters therefore show neither.
        const bool done = isChapterDone(settings_, event, chapter);
        auto tags = row(chip("Won", look::good).name("Done").active(done));
        auto buttons =
            row({.gap = 6},
                tileButton("loadEventLeaderboard", "list", [this, chapter] { loadEventLeaderboard(chapter); })
                    .active(event.number == eventWithBoards),
                tileButton("loadEventRequirements", "info",
                           [this, chapter] { showEntryReqsPopup(scene(), chapter.picture, getEntryReqs(chapter)); }),
                tileButton("loadEventRewards", "gift", [this, chapter] { loadEventRewards(chapter); }));
        tiles_->content().append(
            chapterTile(chapter, isChapterLocked(settings_, event, chapter), std::move(tags), std::move(buttons))
                .name(fmt::format("Chapter{}", chapter.number))
                .with<UIAnimate>(UIAnimate::entrance(chapter.number + 1))
                .onClick([this, chapter] { loadEvent(chapter); }));

        // Asked just for a done chapter, since checkRewardCollected does not check the win itself.
        // It marks the paint as unlocked, so the popup does not come back when the list is drawn
        // again.
        if (const auto paint = done ? checkRewardCollected(settings_, chapter) : std::nullopt) {
            const std::string driver = carLook(services_.cars, paint->car, paint->alt).driver;
            alerts_->showPopup("Unclaimed Rewards Collected", fmt::format("New {} Alt Paint Unlocked!", driver),
                               chapter.setPrize);
        }
    }

    void loadEventRewards(const Chapter& chapter) {
        // A paint prize has a popup of its own. This also means that a paint prize whose livery
        // name cannot be read goes on to the list of rewards below.
        if (const auto paint = prizePaint(chapter)) return showRewardsPopup(scene(), services_.cars, *paint);
        logLine("Show Rewards for: {}", chapter.prize);
        showRewardsPopup(scene(), services_.cars, EventData::ListRewards(services_.cars, chapter.prize));
    }

    // The next scene is given no arguments, so the title and the moment that serves as the board's
    // code travel in the settings and must be stored before it loads.
    void loadEventLeaderboard(const Chapter& chapter) {
        settings_.set(keys::eventLeaderboardName, chapter.title);
        settings_.set(keys::eventLeaderboardCode, chapter.moment);
        logLine("Leaderboard Name: {}", chapter.title);
        engine().loadScene(scenes::eventLeaderboard);
    }

    // The backend may have withdrawn the event or the live moment since the tile was drawn, or published another
    // moment in its place, and the list then shows what is on now. A moment that it has only changed is raced as it
    // is now.
    void loadEvent(const Chapter& chapter) {
        // A copy, because loadEvents empties openEvent_ and the name is still needed for the
        // message after it.
        const WeeklyEvent event = *openEvent_;
        if (!services_.events.findEvent(event.number)) {
            loadEvents();
            return tellNoLongerRunning(event.name);
        }
        // The title is part of the question, so a different moment that now has the same event and
        // chapter number is not raced by mistake.
        const std::optional<Chapter> now = services_.events.findOffered(event.number, chapter.number, chapter.title);
        if (!now) {
            loadSubEvents(event);
            return tellNoLongerRunning(chapter.title);
        }
        // Takes the chapter as it was just found, not the tile's copy, which may be out of date.
        setUpChapter(settings_, event, *now);
        engine().loadScene(scenes::garage);
    }

    void tellNoLongerRunning(std::string_view name) {
        alerts_->showPopup("No Longer Running", fmt::format("{} is no longer running.", name), logoPicture);
    }

    // Goes back one level at a time: from the chapters to the events, and from there to the main
    // menu. Leaving also erases the active path, which setUpChapter sets to EventRace.
    void dynamicBackButton() {
        if (openEvent_) return loadEvents();
        settings_.erase(keys::activePath);
        engine().loadScene(scenes::mainMenu);
    }

    const Services& services_;
    Settings& settings_;
    int week_;
    // Holds an event exactly while its chapters are listed.
    std::optional<WeeklyEvent> openEvent_;
    // These three point to widgets of the scene and stay null until onStart has built it.
    Label* title_ = nullptr;
    ScrollView* tiles_ = nullptr;
    AlertManager* alerts_ = nullptr;
};

}  // namespace

void addEventsScene(const Services& services) {
    // The services are captured by reference and used each time the scene is built, so they must
    // live as long as the engine can load it.
    services.engine.addScene(scenes::events,
                             [&services](Scene& scene) { scene.create("Main").add<EventsUI>(services); });
}

}  // namespace corvane
