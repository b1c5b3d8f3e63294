/*
 * Plays seasons through the menus, the hub, the races and the results, and checks what each step
 * leaves in the settings. To save time the tests write a season's state by hand, such as a late
 * round, and then go on through the game's own buttons. A season's values are stored under the key
 * of its series, which for a mod includes the mod's own name. The tests also cover scenes that are
 * opened again, seasons that are already spent and saves with senseless numbers.
 */
#include "save/keys/season.h"

#include <fmt/core.h>

#include <climits>

#include "engine/scene/scene.h"
#include "rules/race_type.h"
#include "save/keys/car.h"
#include "save/keys/career.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "support/racing.h"
#include "ui_kit/progress_bar.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

class Seasons : public Racing {
protected:
    Seasons() {
        settings().set(keys::level, 1);
        // Wrecks are turned off, so that a season's races do not hang on chance accidents.
        settings().set(keys::wreckFreq, 0);
        settings().set(keys::carUnlocked(starter), 1);
        settings().set(keys::carClass(starter), 3);
    }

    void openMenu(int menu) {
        game->open(scenes::seriesSelect);
        game->tap("SeriesMenu" + std::to_string(menu));
    }

    void raceToResults() {
        // Driving makes sense only with a race open, so a start that failed is reported here. As
        // in any helper, the assertion returns to the test and does not end it.
        ASSERT_TRUE(game->inRace());
        driveToEnd(playtest::Style::Racer);
        game->tap("Results");
        ASSERT_EQ(game->scene(), scenes::raceResults);
    }

    void installMod(const std::string& key) {
        // The track list has four entries but gives two rounds: x is no number and 24 is not a
        // circuit that can be raced, which leaves 8 for Bristol and 1 for Daytona.
        folder.write("Mods/" + key + "/" + key + ".json", R"({"modName": "Mud",
            "drivers": [{"carNum": 12, "carDriver": "Ames"}, {"carNum": 7, "carDriver": "Bell"},
                        {"carNum": 30, "carDriver": "Cole"}, {"carNum": 31, "carDriver": "Dunn"}],
            "series": [{"seriesName": "Mud Cup", "seriesTracklist": "8,x,24,1"}]})");
    }

    const CarId starter{"cup26", 8};
};

TEST_F(Seasons, ASeasonGoesOnInItsOwnCarWhateverWasRacedSince) {
    openMenu(0);
    for (const char* target : {"SeriesChild00", "Car8", "ChampionshipSelector"}) game->tap(target);
    // One round is marked as raced, so the season is under way when another car is chosen.
    settings().set(keys::seasonRound("00"), 1);
    chooseRace({.carset = "cup24", .car = 5});
    openMenu(0);
    for (const char* target : {"SeriesChild00", "GoRace"}) game->tap(target);
    // The season's stored car wins over the one picked for the race in between.
    EXPECT_EQ(race().playerCar().look.car, starter);
}

TEST_F(Seasons, EachModsSeriesIsAChampionshipOfItsOwnWithoutTermsOrRewards) {
    // The two mods have the same content and differ in their key alone, so a mix-up of their
    // seasons shows in the points.
    installMod("modaa");
    installMod("modbb");
    settings().set(keys::modsList, "modaa|Mud,modbb|Mud");
    // These points belong to the first mod's season and must still be 99 after the second mod's
    // season has been raced.
    settings().set(keys::seasonPoints("modaa100", 7), 99);
    // A class limit and a prize left by an earlier series have to go when a mod's series is
    // picked, or they would be applied to it.
    settings().set(keys::subseriesMinClass, 6);
    settings().set(keys::seriesPrize, "Rarity4");

    openMenu(10);
    EXPECT_TRUE(shows("100% Difficulty", "SeriesChild101") && shows("4% Laps", "SeriesChild101"));
    game->tap("SeriesChild101");
    EXPECT_FALSE(settings().has(keys::subseriesMinClass) || settings().has(keys::seriesPrize));
    for (const char* target : {"SeriesSelect", "modbb", "Car7"}) game->tap(target);
    EXPECT_TRUE(mentions("no rewards are paid"));
    game->tap("All 2 Rounds");
    EXPECT_TRUE(shows("Mud Cup", "Title") && shows("Bell", "OwnRow"));
    for (const char* circuit : {"Bristol", "Daytona"}) {
        game->tap("GoRace");
        EXPECT_EQ(game->scene(), circuit);
        raceToResults();
        game->tap("NextButton");
    }
    EXPECT_GT(settings().get(keys::seasonPoints("modbb100", 7)), 0);
    EXPECT_EQ(settings().get(keys::seasonPoints("modaa100", 7)), 99);

    game->tap("EndSeason");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(settings().get(keys::seasonRound("modbb100"), -1), 0);
}

TEST_F(Seasons, TheSeasonsRewardsTellTheExperienceOfTheLevelReachedSinceTheLastRound) {
    openMenu(0);
    for (const char* target : {"SeriesChild00", "Car8", "ChampionshipSelector"}) game->tap(target);
    // The next round is the last, so a single race finishes the season.
    settings().set(keys::seasonRound("00"), settings().get(keys::seasonLength("00")) - 1);
    // The level needs 100, so a gain of 5 or more reaches it. With a gain of 40 the results would
    // say +40 (135/100), and the rewards after the new level +40 (35/125).
    settings().set(keys::exp, 95);
    game->tap("GoRace");
    raceToResults();
    const int gained = settings().get(keys::exp) - 95;
    EXPECT_EQ(settings().get(keys::expInfo), fmt::format("+{} ({}/100)", gained, 95 + gained));

    game->tap("NextButton");
    // Leaving the hub lets the level rise before the season's rewards are opened. That gap between
    // booking and telling is what this test is about.
    game->tap("Back");
    ASSERT_EQ(settings().get(keys::level), 2);
    dismissAlert();
    openMenu(0);
    game->tap("SeriesChild00");
    game->tap("EndSeason");
    ASSERT_EQ(game->scene(), scenes::raceRewards);
    const int exp = settings().get(keys::exp);
    // Reaching level 2 takes the 100 off the experience, and the next level needs 125.
    EXPECT_EQ(exp, 95 + gained - 100);
    EXPECT_TRUE(shows(fmt::format("+{} ({}/125)", gained, exp), "ExpTitle"));
    EXPECT_FLOAT_EQ(game->engine().scene().find<ProgressBar>("ExpBar")->share, static_cast<float>(exp) / 125);
}

TEST_F(Seasons, ASeasonThatIsQuitOrSpentIsOfferedAfresh) {
    openMenu(0);
    for (const char* target : {"SeriesChild00", "Car8", "ChampionshipSelector"}) game->tap(target);
    // The series has three rounds, so round 3 means that the season is spent. The track selection
    // then offers the circuits again and falls back to a single race.
    settings().set(keys::seasonRound("00"), 3);
    game->open(scenes::trackSelect);
    EXPECT_TRUE(offers("Track2"));
    EXPECT_EQ(readRaceType(settings()), RaceType::Single);

    game->tap("ChampionshipSelector");
    settings().set(keys::seasonRound("00"), 1);
    game->tap("quitChampionship");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
    EXPECT_EQ(settings().get(keys::seasonRound("00")), 0);

    // A season without rounds gives the hub nothing to show, and it sends the player on to the
    // main menu.
    settings().set(keys::seasonLength("00"), 0);
    game->open(scenes::championshipHub);
    EXPECT_EQ(game->scene(), scenes::mainMenu);
}

TEST_F(Seasons, TheOnlyCircuitStartsAtOnce) {
    chooseRace();
    // The starts are read after the race has been chosen, so the check holds whatever the count
    // was before.
    const int starts = settings().get(keys::totalStarts);
    settings().set(keys::seriesTrackList, "8");
    game->open(scenes::trackSelect);
    EXPECT_EQ(game->scene(), "Bristol");
    EXPECT_EQ(settings().get(keys::totalStarts), starts + 1);
}

TEST_F(Seasons, ACareersResultIsBookedOnceHoweverOftenItIsOpened) {
    settings().set(keys::currentSeriesIndex, "999");
    storeRaceType(settings(), RaceType::Championship);
    settings().set(keys::carSeries, "cup25");
    settings().set(keys::contractedNumber, 8);
    settings().set(keys::climbLastName, "Quill");
    settings().set(keys::climbReputation, 250);
    settings().set(keys::seasonRound("999"), 4);
    // The contracted car 8 wins and car 5 is second, which earns car 5 the 35 points checked
    // below.
    settings().set(keys::finishPosition(0), 8);
    settings().set(keys::finishPosition(1), 5);
    game->open(scenes::raceResults);
    EXPECT_TRUE(shows("Quill", "OwnRow"));
    // The race belongs to round index 4. Its result is stored there as 1, counted from one, and
    // the round then moves on to 5.
    EXPECT_EQ(settings().get(keys::climbResult(4)), 1);
    EXPECT_EQ(settings().get(keys::seasonRound("999")), 5);
    EXPECT_EQ(settings().get(keys::seasonPoints("999", 5)), 35);
    EXPECT_GT(settings().get(keys::climbReputationGain), 32);
    EXPECT_EQ(settings().get(keys::climbReputation), 250 + settings().get(keys::climbReputationGain));
    EXPECT_TRUE(settings().has(keys::aiReputation({"cup25", 5})));

    // Coming back from the leaderboard opens the results again. The whole set is compared, so a
    // second booking of points, reputation or round would show.
    const Settings::Values booked = settings().all();
    game->tap("Leaderboard");
    game->tap("Back");
    EXPECT_EQ(game->scene(), scenes::raceResults);
    EXPECT_EQ(settings().all(), booked);
}

TEST_F(Seasons, AbsurdSavesStillLeaveAWayOn) {
    // The two extremes make sums such as a place plus one or a round minus one overflow if they
    // are not guarded, and -1 stands for an index below the range.
    for (const int value : {INT_MIN, -1, INT_MAX}) {
        for (const auto scene : {scenes::championshipHub, scenes::raceResults, scenes::raceRewards}) {
            // The state is written anew for each scene, because the scene opened before may have
            // changed it.
            settings().set(keys::currentSeriesIndex, "00");
            settings().set(keys::seasonCarSeries("00"), "cup25");
            storeRaceType(settings(), RaceType::Championship);
            settings().set(keys::championshipReward, 1);
            settings().set(keys::expAdded, 0);
            for (const IntKey key : {keys::carChoice, keys::playerFinishPosition, keys::raceEntries, keys::raceLaps,
                                     keys::raceAILevel, keys::level, keys::exp}) {
                settings().set(key, value);
            }
            for (const auto& key : {keys::seasonRound("00"), keys::seasonLength("00"), keys::finishPosition(1),
                                    keys::dnfPosition(2), keys::dnfLap(2)}) {
                settings().set(key, value);
            }
            game->open(scene);
            // One control is enough to pass: the player must have something to tap, whatever the
            // numbers on the screen look like.
            EXPECT_FALSE(game->controls().empty()) << scene << " " << value;
        }
    }
}

}  // namespace
}  // namespace corvane::test
