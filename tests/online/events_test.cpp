/*
 * Plays the weekly events through the game's screens by tapping controls, then checks the scene,
 * the texts shown and the stored settings. One fixture supplies the way from the main menu through
 * garage and race and back. A second adds a registered player and an operator who changes title
 * data behind the game's back. Its tests publish, then visit the main menu or sign in again so
 * that the game reads the change, and only then look at the tiles. Earlier wins are written
 * straight into the settings, which opens later chapters without racing.
 */
#include <fmt/core.h>

#include "backend/operator.h"
#include "catalogue/driver_names.h"
#include "device.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "online/backend/local_backend.h"
#include "rules/car_progress.h"
#include "rules/event_data.h"
#include "rules/series_index.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class Events : public test::Racing {
protected:
    Events() { dismissAlert(); }

    // The week is stored before the tap, so the events screen is built from it. The game must be
    // on a screen that offers Events, as the main menu does.
    void openEvents(int week) {
        settings().set(keys::gameWeek, week);
        game->tap("Events");
    }

    // Stores a best finish of 1 under the chapter's series index, which is enough for the chapter
    // to count as won.
    void win(int event, int chapter) {
        settings().set(keys::bestFinishPosition(SeriesIndex::event(event, chapter).text(), "1"), 1);
    }

    // Keeps the order in which the game lists its controls, which the tests compare. An empty
    // prefix matches every control.
    std::vector<std::string> offered(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& control : game->controls()) {
            if (control.name.starts_with(prefix)) names.push_back(control.name);
        }
        return names;
    }

    // From the garage into the race, with the first car that may enter.
    void enterRace() {
        // Each turn either taps the first car on offer or switches to the next carset, whose cars
        // the following turn looks at. The loop ends early once the garage is left, and does
        // nothing if the chapter never led there.
        for (const std::string_view carset : DriverNames::series) {
            if (game->scene() != scenes::garage) break;
            dismissAlert();
            if (const auto cars = offered("Car"); !cars.empty()) {
                game->tap(cars.front());
            } else {
                game->tap("SeriesSelect");
                game->tap(carset);
            }
        }
        // A chapter may lead straight into its race; only otherwise is there a track left to
        // choose.
        if (!game->inRace()) game->tap("Track0");
    }

    void leaveForMainMenu() {
        // Each turn taps the first way out that the current screen offers, in this order of
        // preference. The limit of eight turns keeps a screen without an exit from hanging the
        // test; the assertion below then reports where it got stuck.
        for (int taps = 0; taps < 8 && game->scene() != scenes::mainMenu; ++taps) {
            dismissAlert();
            for (const char* way : {"endChallenge", "Results", "NextButton", "Quit", "Back"}) {
                if (!offers(way)) continue;
                game->tap(way);
                break;
            }
        }
        ASSERT_EQ(game->scene(), scenes::mainMenu);
        dismissAlert();
    }
};

TEST_F(Events, AWeekIsFoundInTheDigitsOfTheGameWeekAndOnlyCoveredEventsMoveLast) {
    const std::vector<std::string> names = {"10th Anniversary", "Classics",   "Modern Era",
                                            "Last Word",        "Iron Nerve", "Quiet Storm"};
    // Reads the event names from the tiles in screen order and drops their other lines. Unlike
    // offered(), this also sees a covered event, which has a name but no control to tap.
    const auto listed = [&] {
        std::vector<std::string> inOrder;
        for (const std::string& text : game->texts("tileFrame")) {
            if (std::ranges::find(names, text) != names.end()) inOrder.push_back(text);
        }
        return inOrder;
    };
    const auto lines = [&](std::string_view line) { return std::ranges::count(game->texts("tileFrame"), line); };

    openEvents(12);
    EXPECT_THAT(offered("Event"), ElementsAre("Event6", "Event5", "Event4", "Event3", "Event1", "Event0"));
    EXPECT_EQ(listed(), names);
    EXPECT_EQ(lines("Live!"), 6);
    game->tap("Event3");
    EXPECT_TRUE(offers("Chapter0"));
    game->tap("Back");
    game->tap("Back");

    // Quiet Storm is not live in week 2, yet its line shows a 2, so it stays open and in its place.
    openEvents(2);
    // Event3, Last Word, is covered in week 2: its control is gone here, and its name moves to the
    // end of the list below.
    EXPECT_THAT(offered("Event"), ElementsAre("Event6", "Event5", "Event4", "Event1", "Event0"));
    EXPECT_THAT(listed(),
                ElementsAre("10th Anniversary", "Classics", "Modern Era", "Iron Nerve", "Quiet Storm", "Last Word"));
    // The six tiles add up: four are live, Quiet Storm shows its weeks, and Last Word is not on
    // this week.
    EXPECT_EQ(lines("Live!"), 4);
    EXPECT_EQ(lines("Week 4,8,12"), 1);
    EXPECT_EQ(lines("Not This Week"), 1);
    game->tap("Event0");
    EXPECT_TRUE(offers("Chapter0"));
}

TEST_F(Events, ChaptersOpenInOrderAndAWonOnePaysOnlyOnce) {
    // Wins in chapters 0 to 3 open chapter 4 as well, but not chapter 5, whose tap therefore
    // throws.
    for (int chapter = 0; chapter <= 3; ++chapter) win(0, chapter);
    openEvents(4);
    game->tap("Event0");
    // The wins were never raced, so their rewards are still owed and are paid on entering the
    // event. The second visit further down must stay silent, or a reward would be paid twice.
    EXPECT_TRUE(shows("Unclaimed Rewards Collected"));
    EXPECT_EQ(settings().get(keys::altUnlocked({"cup20", 48}, 1)), 1);
    dismissAlert();
    EXPECT_THAT(offered("Chapter"), ElementsAre("Chapter0", "Chapter1", "Chapter2", "Chapter3", "Chapter4"));
    EXPECT_THROW(game->tap("Chapter5"), playtest::Failure);

    // The second argument names the tile that holds the control. A closed chapter still tells what
    // it requires.
    game->tap("loadEventRequirements", "Chapter5");
    EXPECT_TRUE(shows("Driver Class: B+ \nExact Car: #48"));
    game->tap("closeEntryReqsPopup");
    game->tap("Back");
    game->tap("Event0");
    EXPECT_FALSE(shows("Unclaimed Rewards Collected"));

    // Leftovers of another race, which starting a chapter must clear, or the chapter would be run
    // with them.
    settings().set(keys::raceMoment, "Daytona79");
    settings().set(keys::raceCautions, 0);
    game->tap("Chapter3");
    // Event 0 and chapter 3 give 03EVENT. Chapter 3 was already won, so this start counts as a
    // replay.
    EXPECT_EQ(settings().get(keys::currentSeriesIndex), "03EVENT");
    EXPECT_EQ(settings().get(keys::eventReplay), 1);
    EXPECT_FALSE(settings().has(keys::raceMoment) || settings().has(keys::raceCautions));
}

TEST_F(Events, AChapterLeadsToItsBoardAndBack) {
    openEvents(1);
    game->tap("Event6");
    game->tap("loadEventLeaderboard", "Chapter1");
    EXPECT_EQ(game->scene(), scenes::eventLeaderboard);
    EXPECT_EQ(settings().get(keys::eventLeaderboardCode), "QZ10TD");
    game->tap("Back");
    // The code exists only while the board is open; going back removes it.
    EXPECT_FALSE(settings().has(keys::eventLeaderboardCode));
}

TEST_F(Events, APublishedMomentComesFirstAndIsRaced) {
    const std::pair<TextKey, const char*> published[] = {{keys::momentName, "Last Gasp"},   {keys::momentAILevel, "3"},
                                                         {keys::momentSeries, "cup24"},     {keys::momentTrack, "1"},
                                                         {keys::momentCar, "cup24livery9"}, {keys::momentLap, "3"}};
    // Written straight to the settings, so this test needs neither a backend nor a sign-in.
    for (const auto& [key, value] : published) settings().set(key, value);
    settings().set(keys::momentCriteria(1), "CrossTheLine,Yes");
    settings().set(keys::wreckFreq, 1);
    openEvents(1);
    game->tap("Event4");
    // The published moment is Chapter9, yet it is listed ahead of the built-in chapters.
    EXPECT_EQ(offered("Chapter").front(), "Chapter9");
    game->tap("Chapter9");
    enterRace();
    driveToEnd(playtest::Style::Racer);
    EXPECT_TRUE(settings().has(keys::momentComplete));
}

TEST_F(Events, EveryChapterIsStartedByTappingAndRacedToItsEnd) {
    const DriverNames& cars = game->game().services().cars;
    // Owning every car of every carset means that no chapter can fail for want of a car that may
    // enter.
    for (const auto carset : DriverNames::series) {
        for (const CarId& car : cars.getCars(carset)) giveCar(settings(), car, 6);
    }
    settings().set(keys::specialEvent, "cup24Final4");
    // The special event was stored behind the back of the events, so they are loaded again before
    // the loop uses them.
    game->game().services().events.loadEvents();

    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        for (const Chapter& chapter : event.builtInChapters) {
            SCOPED_TRACE(chapter.title);
            // The first week listed is one in which the event is live: "4,8,12" gives week 4.
            openEvents(parseInt(split(event.weeks, ',').front()).value());
            game->tap(fmt::format("Event{}", event.number));
            // The win noted for the chapter before can raise a reward alert on this visit, which
            // would be in the way of the next tap.
            dismissAlert();
            game->tap(fmt::format("Chapter{}", chapter.number));
            enterRace();
            ASSERT_TRUE(game->inRace());
            driveToEnd(playtest::Style::Racer);
            game->wait(1);
            // A failed assertion leaves only the helper it stands in, so without this wrapper the
            // loop would carry on from the wrong screen.
            ASSERT_NO_FATAL_FAILURE(leaveForMainMenu());
            // Noted whatever the result of the race, so the next chapter is open even if this one
            // was lost.
            win(event.number, chapter.number);
        }
    }
}

TEST_F(Events, AMomentThatStartsLateInItsRaceIsToldByTheLapsItRanAndItsRetiredCarsByTheLapsTheyMissed) {
    const DriverNames& cars = game->game().services().cars;
    for (const auto carset : DriverNames::series) {
        for (const CarId& car : cars.getCars(carset)) giveCar(settings(), car, 6);
    }
    settings().set(keys::wreckFreq, 1);
    // Chapter 1 opens only once chapter 0 is won.
    win(3, 0);
    openEvents(1);
    game->tap("Event3");
    dismissAlert();
    game->tap("Chapter1");
    enterRace();
    ASSERT_TRUE(game->inRace());
    EXPECT_TRUE(shows("LAP 150 OF 160"));

    // A car blows its engine on the green flag lap, and the caution stops the field at the line.
    runToGreenFlag();
    race().field[1].blownEngine = true;
    race().director.cautionOut = true;
    // An idle drive runs until the caution ends it, one lap after the start on lap 150, so the
    // blown car is out on lap 151.
    ASSERT_EQ(drive(playtest::Style::Idle).status, RaceStatus::Caution);
    ASSERT_EQ(race().director.lap, 151);
    driveToEnd(playtest::Style::Racer);
    game->tap("Results");
    // The race ran from lap 150 to 160, which makes 10 laps, not 160. The retired car is 160 - 151
    // = 9 laps down.
    EXPECT_TRUE(shows("10 Laps"));
    EXPECT_TRUE(shows("+9 LAPS", "resultsFrame")) << "retired on lap 151 of 160";
}

// The operator publishes to the game's own backend, and the main menu reads it on each visit while signed in.
class LiveEvents : public Events {
protected:
    // The player registers first and the challenges are published afterwards, so a test has to
    // visit the main menu before the game knows of them.
    LiveEvents() {
        game->open(scenes::registration);
        game->type("usernameInput", "mira");
        game->type("emailInput", test::emailOf("mira"));
        game->type("passwordInput", test::password);
        game->tap("RegisterButton");
        publish({{"MomentName", "Last Gasp"},
                 {"MomentVisibility", "Public"},
                 {"MomentDescription", "Hold on."},
                 {"MomentImage", "cup24livery9"},
                 {"MomentAILevel", "3"},
                 {"MomentSeries", "cup24"},
                 {"MomentCar", "cup24livery9"},
                 {"MomentTrack", "1"},
                 {"MomentLap", "3"},
                 {"MomentCriteria1", "FinishPositionLowerThan,1"},
                 {"SpecialEvent", std::string(specialEventCode)}});
        settings().set(keys::wreckFreq, 1);
    }

    // Writes to the backend's folder directly, without a request from the game. An entry without a
    // value withdraws its key, while an empty string stays stored as an empty value.
    void publish(const std::vector<TitleEntry>& entries) const {
        ASSERT_EQ(setTitleData(backendFolderIn(folder.path()), entries), std::nullopt);
    }

    void visitMainMenu() {
        game->open(scenes::mainMenu);
        dismissAlert();
        game->wait(1.1);
    }

    // Empty when the main menu advertises no challenge.
    std::string challengeLabel() const {
        const std::vector<std::string> texts = game->texts("LiveChallenge");
        return texts.empty() ? "" : texts.back();
    }

    // As an answer to the sign-in that the main menu began, arriving on another screen.
    void signInAgain() const {
        // The scene is not opened again, so tiles already drawn stay as they are while the
        // settings change beneath them.
        game->game().services().online.LoginFromPrefs();
        game->settle();
    }

    // Must start from the main menu and leaves the game on the chapters of Event4, so a caller can
    // tap Chapter9 next or go Back to the events.
    bool listsMoment() {
        openEvents(1);
        game->tap("Event4");
        return offers("Chapter9");
    }
};

// A moment is gone when it is hidden, when its name is empty or when its name is missing; each way
// must have the same effect.
const std::vector<TitleEntry> momentWithdrawals[] = {
    {{"MomentVisibility", "Private"}},
    {{"MomentName", ""}},
    {{"MomentName", std::nullopt}},
};
const std::vector<TitleEntry> specialEventWithdrawals[] = {
    {{"SpecialEvent", std::nullopt}},
    {{"SpecialEvent", ""}},
};

TEST_F(LiveEvents, AChallengeTakenBackLeavesTheEventsAsItLeavesTheMainMenu) {
    for (const std::vector<TitleEntry>& withdrawal : momentWithdrawals) {
        SCOPED_TRACE(withdrawal.front().key + " " + withdrawal.front().value.value_or("withdrawn"));
        // The withdrawal of the turn before changed either the name or the visibility, so both are
        // restored.
        publish({{"MomentName", "Last Gasp"}, {"MomentVisibility", "Public"}});
        visitMainMenu();
        EXPECT_EQ(challengeLabel(), "Live Moments Challenge\nLast Gasp");
        EXPECT_TRUE(listsMoment());

        publish(withdrawal);
        visitMainMenu();
        // The moment takes precedence on the main menu; once it is gone, the special event, still
        // published, takes its place.
        EXPECT_EQ(challengeLabel(), "Special Event\nThe Championship Race");
        EXPECT_FALSE(listsMoment());
        game->tap("Back");
        EXPECT_TRUE(offers("Event9"));
    }
    for (const std::vector<TitleEntry>& withdrawal : specialEventWithdrawals) {
        publish({{"SpecialEvent", std::string(specialEventCode)}});
        visitMainMenu();
        openEvents(1);
        EXPECT_TRUE(offers("Event9"));

        publish(withdrawal);
        visitMainMenu();
        // The last turn of the loop above left the moment without a name, so without the special
        // event nothing remains to advertise.
        EXPECT_EQ(challengeLabel(), "");
        openEvents(1);
        EXPECT_FALSE(offers("Event9")) << withdrawal.front().value.value_or("withdrawn");
    }
}

TEST_F(LiveEvents, ATileDrawnBeforeItsChallengeChangedStartsItAsItIsNowAndNotOnceItIsTakenBack) {
    visitMainMenu();
    EXPECT_TRUE(listsMoment());
    // The tile on screen was drawn when the moment began on lap 3. The tap must use the settings
    // as they are now, and so start on lap 2.
    publish({{"MomentLap", "2"}});
    signInAgain();
    game->tap("Chapter9");
    ASSERT_TRUE(game->inRace());
    EXPECT_EQ(settings().get(keys::startingLap), 2);

    visitMainMenu();
    EXPECT_TRUE(listsMoment());
    publish({{"MomentVisibility", "Private"}});
    signInAgain();
    game->tap("Chapter9");
    EXPECT_EQ(game->scene(), scenes::events);
    EXPECT_TRUE(shows("Last Gasp is no longer running.", "AlertPopup"));
    dismissAlert();
    // Dismissing the alert leaves a fresh list: the stale tile is gone and the built-in chapters
    // remain.
    EXPECT_FALSE(offers("Chapter9"));
    EXPECT_TRUE(offers("Chapter1"));

    game->tap("Back");
    // Published after going back, so the Event9 tile is already drawn and turns stale just as the
    // chapter did.
    publish({{"SpecialEvent", std::nullopt}});
    signInAgain();
    game->tap("Event9");
    EXPECT_TRUE(shows("The Championship Race is no longer running.", "AlertPopup"));
    dismissAlert();
    EXPECT_FALSE(offers("Event9"));
    EXPECT_TRUE(offers("Event4"));
}

// What an earlier visit set up stays stored until the main menu, and leads no further once the event is gone.
TEST_F(LiveEvents, TheTrackSelectionStartsNoRaceOfAnEventTakenBack) {
    const struct {
        const char* event;
        const char* chapter;
        std::vector<TitleEntry> withdrawal;
    } cases[] = {{"Event4", "Chapter9", momentWithdrawals[0]}, {"Event9", "Chapter0", specialEventWithdrawals[0]}};
    for (const auto& [event, chapter, withdrawal] : cases) {
        // Each turn restores both challenges, since the turn before took one of them back.
        publish({{"MomentVisibility", "Public"}, {"SpecialEvent", std::string(specialEventCode)}});
        visitMainMenu();
        openEvents(1);
        game->tap(event);
        game->tap(chapter);
        ASSERT_TRUE(game->inRace()) << event;
        publish(withdrawal);
        signInAgain();

        // Opened directly from the race, so the stored set-up is still there and only the check
        // for a live event can stop the start.
        game->open(scenes::trackSelect);
        EXPECT_FALSE(game->inRace()) << event;
        EXPECT_TRUE(shows("This event is no longer running.")) << event;
        game->tap("Back");
        EXPECT_EQ(game->scene(), scenes::events);
    }
}

// A moment may leave its series empty, and the operator's tool and the events take it so. The player drives its car
// all the same, so the race is of that car's carset, whatever the player chose last in the garage, or if nothing.
TEST_F(LiveEvents, AMomentWithoutASeriesIsRacedInTheCarsetOfItsCar) {
    const DriverNames& cars = game->game().services().cars;
    // Looks for a carset without a number 9. Were the race wrongly taken from the last choice, the
    // player's car would have no name there and the last expectation would fail.
    const auto lacksTheCar = [&](std::string_view carset) { return !cars.getName({std::string(carset), 9}); };
    const auto* other = std::ranges::find_if(DriverNames::series, lacksTheCar);
    ASSERT_NE(other, DriverNames::series.end());
    publish({{"MomentSeries", ""}});
    for (const std::optional<std::string_view> lastChosen :
         {std::optional<std::string_view>(), std::optional(*other)}) {
        SCOPED_TRACE(lastChosen.value_or("no car chosen yet"));
        settings().erase(keys::carSeries);
        if (lastChosen) settings().set(keys::carSeries, *lastChosen);
        visitMainMenu();
        ASSERT_TRUE(listsMoment());
        game->tap("Chapter9");
        ASSERT_TRUE(game->inRace());
        EXPECT_EQ(race().seriesPrefix, "cup24");
        EXPECT_EQ(race().fieldCarset, "cup24");
        EXPECT_TRUE(cars.getName({race().seriesPrefix, 9}).has_value()) << "the player's car is a plain white box";
    }
}

// The player began it while it was live, so it is theirs to finish; another try would be a new start.
TEST_F(LiveEvents, ARaceUnderWayWhenItsChallengeIsTakenBackIsJudgedAsItBeganButNotTriedAgain) {
    visitMainMenu();
    EXPECT_TRUE(listsMoment());
    game->tap("Chapter9");
    ASSERT_TRUE(game->inRace());
    publish({{"MomentVisibility", "Private"}});
    signInAgain();
    // The criteria are gone from the settings, so whatever the race shows or judges from here on
    // must come from what it kept at its start.
    ASSERT_FALSE(settings().has(keys::momentCriteria(1)));

    runToGreenFlag();
    race().field[1].blownEngine = true;
    race().director.cautionOut = true;
    ASSERT_EQ(drive(playtest::Style::Idle).status, RaceStatus::Caution);
    // A restart after a caution continues the same race, so it is allowed and keeps the goal and
    // the AI level of 3.
    game->tap("CautionRestart");
    ASSERT_TRUE(game->inRace());
    EXPECT_TRUE(shows("Win The Race", "ChallengesContainer"));
    EXPECT_EQ(settings().get(keys::raceAILevel), 3);

    EXPECT_EQ(driveToEnd(playtest::Style::Idle).status, RaceStatus::Lost);
    EXPECT_FALSE(settings().has(keys::momentComplete));
    // A retry reads the challenge anew. It stays on the race screen but offers only the way out.
    game->tap("retryChallenge");
    ASSERT_TRUE(game->inRace());
    EXPECT_TRUE(shows("Challenge Ended"));
    EXPECT_TRUE(shows("This challenge is no longer running."));
    EXPECT_FALSE(offers("retryChallenge"));
    game->tap("quitChallenge");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
}

TEST_F(Events, EachChallengeTileLeadsToItsMoment) {
    game->tap("Challenges");
    // R2 is missing from the controls because its chapter is still closed; its tile gives the
    // reason instead.
    EXPECT_THAT(offered(""), ElementsAre("Back", "R1", "R3", "R4", "R5", "R6", "R7", "T1", "T2", "C1", "C2", "C3"));
    EXPECT_TRUE(shows("Win The Chapter Before", "R2")) << "the ninth chapter of its event";
    game->tap("R6");
    EXPECT_EQ(settings().get(keys::raceMoment), "Daytona79");
}

}  // namespace
}  // namespace corvane
