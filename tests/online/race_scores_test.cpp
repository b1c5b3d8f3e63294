/*
 * Drives whole races in a running game and checks whether the fastest lap reaches the live time
 * trial's board. The tests play the operator by writing title data into the backend folder,
 * register a player, race to the end, then open the trial's screen and read its rows. Both
 * register before racing, so that an account is there when the lap is set.
 */
#include "backend/operator.h"
#include "device.h"
#include "online/backend/local_backend.h"
#include "save/keys/online.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

using RaceScores = Racing;

TEST_F(RaceScores, ALapOfThePublishedTimeTrialReachesItsBoard) {
    setTitleData(backendFolderIn(folder.path()), "LiveTimeTrial", "Daytona");
    setTitleData(backendFolderIn(folder.path()), "LiveTimeTrialActive", "Yes");
    game->game().services().online.RegisterButton("mira", emailOf("mira"), password, [] {});
    game->settle();

    startRace({.circuit = "Daytona", .laps = 3, .wreckFreq = 1});
    driveToEnd(playtest::Style::Racer);
    const float fastestLap = race().director.fastestRaceLap.value();

    game->open(scenes::timeTrial);
    const std::vector<std::string> ownRow = game->texts("OwnRow");
    // This has to be an assertion because ownRow[2] is read next and would be out of range in a
    // shorter row. std::stof stops at the trailing s, so a text such as 99.955s reads as 99.955.
    ASSERT_THAT(ownRow, testing::ElementsAre("1", "mira", testing::EndsWith("s")));
    EXPECT_NEAR(std::stof(ownRow[2]), fastestLap, 0.001);
}

// The trial runs at Phoenix as the race starts, and the operator changes it while the player is racing.
TEST_F(RaceScores, ALapCountsOnlyWhileItsCircuitIsStillTheLiveTrial) {
    struct Case {
        std::string key;
        std::string value;
        bool posted;
        std::string title;
    };
    const std::filesystem::path backend = backendFolderIn(folder.path());
    game->game().services().online.RegisterButton("mira", emailOf("mira"), password, [] {});
    game->settle();
    // The first three changes keep the lap off the board. The last writes Phoenix over Phoenix and
    // the lap is posted, so rewriting a value during the race does not by itself cost the lap.
    for (const Case& change : {
             Case{"LiveTimeTrial", "Daytona", false, "Live Time Trial - Daytona"},
             Case{"LiveTimeTrialActive", "No", false, "Live Time Trial - Phoenix"},
             Case{"TargetVersion", "99.0.0", false, "Live Time Trial - "},
             Case{"LiveTimeTrial", "Phoenix", true, "Live Time Trial - Phoenix"},
         }) {
        SCOPED_TRACE(change.key + " " + change.value);
        // Title data outlasts its case, so all three keys are reset: the 99.0.0 of the third case
        // would otherwise still stand in the fourth.
        setTitleData(backend, "LiveTimeTrial", "Phoenix");
        setTitleData(backend, "LiveTimeTrialActive", "Yes");
        setTitleData(backend, "TargetVersion", std::nullopt);
        clearBoard(backend, "FastestLapChallenge");
        game->open(scenes::mainMenu);
        game->settle();
        ASSERT_EQ(settings().get(keys::liveTimeTrial), "Phoenix");

        startRace({.circuit = "Phoenix", .laps = 3, .wreckFreq = 1});
        runToGreenFlag();
        ASSERT_EQ(setTitleData(backend, change.key, change.value), std::nullopt);
        driveToEnd(playtest::Style::Racer);
        // Without a lap in the race, an empty board would prove nothing about the trial.
        ASSERT_TRUE(race().director.fastestRaceLap);

        game->open(scenes::timeTrial);
        EXPECT_TRUE(shows(change.title));
        EXPECT_EQ(mentions("mira", "TopRows"), change.posted);
        EXPECT_EQ(shows("Nobody is on this leaderboard yet."), !change.posted);
    }
}

}  // namespace
}  // namespace corvane::test
