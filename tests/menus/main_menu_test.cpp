/*
 * Checks the main menu as the screen that puts the stored state in order when it opens: starting
 * values, starter cars, one level a visit, leftovers of the last race. Most tests write settings,
 * open the scene again and read settings and texts back. Settings changed while the screen is open
 * reach its live texts and counters as frames run, so those tests wait or count frames. Changed
 * options need a restart of the game instead. The other tests follow the buttons to further scenes
 * and back.
 */
#include <climits>
#include <functional>

#include "catalogue/driver_names.h"
#include "engine/audio/audio.h"
#include "engine/core/version.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "support/hearing.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

class MainMenu : public Play {
protected:
    // Enters the scene again within the running game, which repeats what the menu does on opening;
    // restart begins the whole game anew.
    void revisit() { game->open(scenes::mainMenu); }
    // Dereferences what find returns, so the name has to belong to a widget of the current scene.
    Widget& widget(std::string_view name) { return *game->engine().scene().find<Widget>(name); }
    std::string text(std::string_view name) { return widget(name).shownText(); }
};

TEST_F(MainMenu, SetsANewPlayerUpOnce) {
    EXPECT_TRUE(shows("Hey Rookie! You Need A Ride?"));
    dismissAlert();
    const std::string version = "v" + std::string(applicationVersion());
    EXPECT_THAT(game->texts(), testing::IsSupersetOf<std::vector<std::string>>(
                                   {"10000", "10", "20/40", "Level 1", "Week 1 / Day 1", version}));
    EXPECT_EQ(settings().get(keys::wreckFreq), 2);
    EXPECT_FALSE(settings().has(keys::steeringType));

    // Values unlike the starting ones show that the setup is not repeated: the money stays at 7
    // and wreckFreq at 3. The 90'000 seconds are 25 hours, enough to move the day count from 1 to
    // 2.
    settings().set(keys::prizeMoney, 7);
    settings().set(keys::wreckFreq, 3);
    game->platform().wallClock += 90'000;
    restart();
    EXPECT_FALSE(offers("hidePopup"));
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"7", "42/42", "Week 1 / Day 2"}));
    EXPECT_EQ(settings().get(keys::wreckFreq), 3);
}

TEST_F(MainMenu, GivesStartersThatCanRaceAndTakesNoProgressAway) {
    const DriverNames& cars = game->game().services().cars;
    int owned = 0;
    for (const std::string_view carset : DriverNames::series) {
        for (const CarId& car : cars.getCars(carset)) {
            if (settings().get(keys::carUnlocked(car)) != 1) continue;
            ++owned;
            EXPECT_GE(settings().get(keys::carClass(car)), cars.getRarity(car)) << carKey(car);
        }
    }
    EXPECT_EQ(owned, 33);

    // A class that is too low for the car is raised, and the parts collected towards it are lost:
    // class 2 with 9 parts becomes class 3 with 0. The same car at class 3 keeps its 9 parts, and
    // so do the other two.
    const struct {
        CarId car;
        int carClass, classAfter, partsAfter;
    } cases[] = {{{"cup26", 10}, 4, 4, 9}, {{"irc00", 8}, 2, 3, 0}, {{"irc00", 8}, 3, 3, 9}, {{"cup20", 18}, 2, 2, 9}};
    for (const auto& [car, carClass, classAfter, partsAfter] : cases) {
        settings().set(keys::carClass(car), carClass);
        settings().set(keys::carGears(car), 9);
        revisit();
        EXPECT_EQ(settings().get(keys::carClass(car)), classAfter) << carKey(car);
        EXPECT_EQ(settings().get(keys::carGears(car)), partsAfter) << carKey(car);
    }
}

TEST_F(MainMenu, RaisesThePlayerOneLevelAVisit) {
    // The 300 points cover the 100 of level 1 and the 125 of level 2 and leave 75. The first visit
    // still grants level 2 alone; with 200 points over against a step of 125, the bar stands at
    // 101. The next visit grants level 3, and the bar falls to 51 for the 75 left.
    settings().set(keys::exp, 100 + 125 + 75);
    revisit();
    EXPECT_TRUE(shows("You've reached level 2, and have been rewarded 10 Gears!"));
    EXPECT_EQ(text("GearsLabel"), "20");
    EXPECT_EQ(widget("LevelProgress").placement().width, 101);

    revisit();
    EXPECT_EQ(text("LevelLabel"), "Level 3");
    EXPECT_EQ(widget("LevelProgress").placement().width, 51);
}

TEST_F(MainMenu, ForgetsTheLastRaceAndMendsTheOptions) {
    settings().set(keys::activePath, "EventRace");
    settings().set(keys::expAdded, 1);
    settings().set(keys::liveTimeTrial, "Daytona");
    // -1 is no valid choice and is mended to on, while the 0 stored further down is the player's
    // own choice of silence and has to survive the visit.
    settings().set(keys::audioOn, -1);
    settings().set(keys::fpsLimit, 3);
    revisit();
    EXPECT_FALSE(settings().has(keys::activePath));
    EXPECT_EQ(settings().get(keys::expAdded), 0);
    EXPECT_EQ(settings().get(keys::liveTimeTrial), "");
    EXPECT_EQ(settings().get(keys::audioOn), 1);
    EXPECT_EQ(game->engine().targetFrameRate, 120);

    settings().set(keys::audioOn, 0);
    revisit();
    EXPECT_EQ(settings().get(keys::audioOn), 0);
}

TEST_F(MainMenu, TheCrowdIsHeardWhileTheSoundIsOnAndNotOverTheNextScreen) {
    options.audio = AudioOutput::Loopback;
    restart();
    const auto listen = [&] {
        Recording heard;
        // Each of the 60 frames is followed by its own 1/60 s of sound, so the game and the
        // recording advance together through one second.
        for (int frame = 0; frame < 60; ++frame) {
            game->runFrame();
            heard.append(game->engine().audio().render(1.0F / 60));
        }
        return heard;
    };
    // A value that the options screen never stores is taken as on.
    for (const auto& [audioOn, on] : {std::pair{-1, true}, {0, false}, {1, true}}) {
        settings().set(keys::audioOn, audioOn);
        revisit();
        const Recording heard = listen();
        // With the sound off both comparisons have to come out false, and the peak of 0 demands
        // complete silence. With it on, the crowd must be clearly audible and still peak below
        // 0.5.
        EXPECT_EQ(heard.level() > 0.02F, on) << audioOn;
        EXPECT_EQ(heard.peak() > 0, on) << audioOn;
        EXPECT_LT(heard.peak(), 0.5F);
    }
    game->tap("Garage");
    EXPECT_EQ(listen().peak(), 0);
}

TEST_F(MainMenu, KeepsTheLiveTextsFresh) {
    const auto expectAfterASecond = [this](std::string_view name, const std::string& fragment) {
        // The wait runs just past a second, so that the texts are renewed without the screen being
        // opened again. ElementsAre with one matcher also demands that the name holds exactly one
        // text.
        game->wait(1.1);
        EXPECT_THAT(game->texts(name), ElementsAre(testing::HasSubstr(fragment)));
    };
    dismissAlert();
    expectAfterASecond("TimeTrialDesc", "Register a free account");
    expectAfterASecond("EventTournamentDesc", "upcoming online Tournaments!");
    EXPECT_THAT(game->texts("VersionNotice"), testing::IsEmpty());

    // The settings add up from here on, so the steps also show what outranks what: the update
    // notice replaces the line on no active trial, and an active trial then replaces the notice
    // although the newer version is still stored.
    settings().set(keys::playerUsername, "Ames");
    expectAfterASecond("TimeTrialDesc", "There is No Active Time Trial");
    expectAfterASecond("EventTournamentDesc", "no active Tournament.");
    settings().set(keys::latestVersion, "99.0.0");
    expectAfterASecond("TimeTrialDesc", "latest version of the game (v99.0.0)");
    expectAfterASecond("VersionNotice", "Latest Is v99.0.0");

    settings().set(keys::liveTimeTrial, "Bristol");
    settings().set(keys::liveTimeTrialActive, 1);
    expectAfterASecond("TimeTrialDesc", "Set your fastest lap at Bristol");
    EXPECT_EQ(widget("LiveTimeTrial").background.fill, Color::rgb(0x00C800));
    settings().set(keys::liveTimeTrialActive, 0);
    expectAfterASecond("TimeTrialDesc", "The Bristol Time Trial has ended.");

    settings().set(keys::eventTournament, "Winter Cup");
    expectAfterASecond("EventTournamentTitle", "Winter Cup");
    settings().set(keys::specialEvent, "cup24Final4");
    expectAfterASecond("LiveChallenge", "Special Event\nThe Championship Race");
    settings().set(keys::momentName, "Photo Finish");
    settings().set(keys::momentAILevel, "1");
    settings().set(keys::momentSeries, "cup24");
    settings().set(keys::momentCar, "cup24livery99");
    settings().set(keys::momentTrack, "2");
    settings().set(keys::momentLap, "5");
    settings().set(keys::momentCriteria(1), "FinishPositionLowerThan,1");
    expectAfterASecond("LiveChallenge", "Live Moments Challenge\nPhoto Finish");
    // Only the lap changes: with 5 the moment takes the place of the special event, with 6 it is
    // passed over and the event returns.
    settings().set(keys::momentLap, "6");
    expectAfterASecond("LiveChallenge", "Special Event\nThe Championship Race");
    settings().set(keys::momentLap, "5");
    expectAfterASecond("LiveChallenge", "Live Moments Challenge\nPhoto Finish");
    EXPECT_TRUE(mentions("Photo Finish", "Events"));
    settings().set(keys::messageAlert, "New paints!");
    expectAfterASecond("LatestNews", "New paints!");
}

TEST_F(MainMenu, TheAccountButtonLeadsToTheLoginOrTheRememberedAccount) {
    dismissAlert();
    game->tap("LoginButton");
    EXPECT_EQ(game->scene(), scenes::login);

    game->open(scenes::registration);
    game->type("usernameInput", "Ames");
    game->type("emailInput", "ames@example.com");
    game->type("passwordInput", "long enough");
    game->tap("RegisterButton");
    ASSERT_TRUE(settings().has(keys::playerUsername));

    revisit();
    dismissAlert();
    game->tap("Ames");
    EXPECT_EQ(game->scene(), scenes::myAccount);
}

TEST_F(MainMenu, LeadsToTheScreensAndEachLeadsBack) {
    const std::pair<const char*, std::string_view> ways[] = {
        {"Race", scenes::seriesSelect},
        {"Garage", scenes::garage},
        {"Store", scenes::store},
        {"LiveTimeTrial", scenes::timeTrial},
        {"Tournament", scenes::tournament},
        {"Settings", scenes::settings},
        {"Events", scenes::events},
        {"Challenges", scenes::challenges},
        {"Career", scenes::climbNew},
        {"Mods", scenes::mods},
        {"CircuitEditor", scenes::circuitEditor},
        {"CarEditor", scenes::carEditor},
        {"DraftSettings", scenes::draftSettings},
        {"LoginButton", scenes::login},
        {"Career", scenes::climbNew},
        {"Events", scenes::events},
        {"Challenges", scenes::challenges},
        {"Mods", scenes::mods},
        {"CircuitEditor", scenes::circuitEditor},
        {"CarEditor", scenes::carEditor},
        {"DraftSettings", scenes::draftSettings},
    };
    dismissAlert();
    for (const auto& [control, scene] : ways) {
        game->tap(control);
        EXPECT_EQ(game->scene(), scene);
        game->tap("Back");
        ASSERT_EQ(game->scene(), scenes::mainMenu) << control;
    }
    game->tap("PaintBooth");
    EXPECT_EQ(game->scene(), scenes::paintBooth);
}

TEST_F(MainMenu, OffersToContinueOnlyASeasonOfAnEarlierRelease) {
    dismissAlert();
    // A season under way in a car of the garage, and what an earlier release kept of it.
    const CarId car{"cup26", 8};
    settings().set(keys::carUnlocked(car), 1);
    settings().set(keys::carClass(car), 3);
    game->open(scenes::seriesSelect);
    for (const char* target : {"SeriesMenu0", "SeriesChild00", "Car8", "ChampionshipSelector"}) game->tap(target);
    ASSERT_EQ(game->scene(), scenes::championshipHub);
    // What the earlier release kept is written by hand under its setting names. The chosen car is
    // then set to 10, so the 8 found after continuing has to come from the kept season.
    settings().setNamed("ChampionshipCarSeries", "cup26");
    settings().setNamed("ChampionshipCarChoice", 8);
    settings().setNamed("ChampionshipCarTexture", "cup26livery8");
    settings().set(keys::carChoice, 10);

    const struct {
        std::optional<std::string> subseries;
        bool offered;
    } cases[] = {{std::nullopt, false}, {"", false}, {"00", true}};
    // The case that is offered has to stay last, as the tap after the loop needs its button on the
    // screen.
    for (const auto& [subseries, offered] : cases) {
        subseries ? settings().setNamed("ChampionshipSubseries", *subseries)
                  : settings().eraseNamed("ChampionshipSubseries");
        revisit();
        EXPECT_EQ(offers("Continue Season"), offered) << subseries.value_or("missing");
    }
    game->tap("Continue Season");
    EXPECT_EQ(game->scene(), scenes::championshipHub);
    EXPECT_EQ(settings().get(keys::carChoice), 8);
    EXPECT_TRUE(game->engine().scene().find<Widget>("NextCar"));
    // Taken up, the season is the hub's, and the menu offers it no more.
    revisit();
    EXPECT_FALSE(offers("Continue Season"));

    // Without the car's livery the race would not know the player's car, and a season of an unknown series has no
    // hub: each is chosen afresh, and offered no more.
    const std::function<void()> unshown[] = {[&] { settings().eraseNamed("ChampionshipCarTexture"); },
                                             [&] {
                                                 settings().setNamed("ChampionshipCarTexture", "cup26livery8");
                                                 settings().set(keys::currentSeriesIndex, "0x");
                                             }};
    for (const auto& garble : unshown) {
        // The offer was dropped on the visit before, so it is put back for each case. The second
        // case also restores the livery, which leaves the unknown series as the only thing wrong.
        settings().setNamed("ChampionshipSubseries", "00");
        garble();
        revisit();
        game->tap("Continue Season");
        EXPECT_EQ(game->scene(), scenes::seriesSelect);
        revisit();
        EXPECT_FALSE(offers("Continue Season"));
    }
}

TEST_F(MainMenu, OffersOnlyTheLinksThatTheInstallationHas) {
    folder.write("installation.json", R"({"websiteUrl": "https://example.com/corvane"})");
    options.installationFile = folder.path() / "installation.json";
    restart();
    EXPECT_FALSE(offers("Community"));
    game->tap("Website");
    EXPECT_THAT(game->platform().openedUrls, ElementsAre("https://example.com/corvane"));
}

TEST_F(MainMenu, CountersCountTowardsTheStoredBalanceAndStopOnIt) {
    // The first loop lets up to 10 frames pass until the number moves, and that first move counts
    // as frame 1. The limit of 2000 ends the count if the wanted text does not appear.
    const auto framesToReach = [this](std::string_view name, std::string_view wanted) {
        const std::string before = text(name);
        for (int frame = 0; frame < 10 && text(name) == before; ++frame) game->runFrame();
        int frames = 1;
        for (; frames < 2000 && text(name) != wanted; ++frames) game->runFrame();
        return frames;
    };
    // The counter starts from the balance found on opening, so the balance is changed after the
    // visit. From 500, 30 frames of 10 lead to 200 and 100 frames of 1 to 100. The money covers
    // its 250'000 in 249 frames of 1000 and 1000 frames of 1.
    settings().set(keys::gears, 500);
    revisit();
    settings().set(keys::gears, 100);
    EXPECT_EQ(framesToReach("GearsLabel", "100"), 30 + 100);
    settings().add(keys::prizeMoney, 250'000);
    EXPECT_EQ(framesToReach("MoneyLabel", "260000"), 249 + 1000);

    // The distance from INT_MIN to INT_MAX does not fit in an int. The counter still has to climb
    // by 1000 a frame, which makes 3000 after 3 frames, and not turn round on a wrapped
    // difference.
    settings().set(keys::prizeMoney, INT_MIN);
    revisit();
    settings().set(keys::prizeMoney, INT_MAX);
    EXPECT_EQ(framesToReach("MoneyLabel", std::to_string(INT_MIN + 3000)), 3);
}

}  // namespace
}  // namespace corvane::test
