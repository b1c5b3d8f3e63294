#include "backend/operator.h"
#include "device.h"
#include "online/backend/local_backend.h"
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
    ASSERT_THAT(ownRow, testing::ElementsAre("1", "mira", testing::EndsWith("s")));
    EXPECT_NEAR(std::stof(ownRow[2]), fastestLap, 0.001);
}

}  // namespace
}  // namespace corvane::test
