#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "race_fixture.h"

namespace corvane::test {
namespace {

using playtest::Style;
using testing::Contains;
using RaceViewTest = Racing;

TEST_F(RaceViewTest, TheControlsAndPanelsLeadFromTheGreenFlagToTheFinish) {
    startRace({.circuit = "Bristol", .laps = 2, .wreckFreq = 1});
    runToGreenFlag();
    game->wait(0.1);
    game->hold("holdBrake");
    EXPECT_TRUE(race().player.brakesOn);
    game->release();
    EXPECT_FALSE(race().player.brakesOn);
    game->press(KeyCode::Escape);
    EXPECT_EQ(race().status(), RaceStatus::Paused);
    game->press(KeyCode::Escape);
    game->tap("HUDScreenCycler");
    EXPECT_THAT(game->texts("HUD"), Contains("BEST N/A"));
    const int place = drive(Style::Idle).place;
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"P" + std::to_string(place + 1), std::string("Results")}));
}

TEST_F(RaceViewTest, AWreckOffersTheRestart) {
    startRace();
    wreckPlayer();
    ASSERT_EQ(drive(Style::Idle).status, RaceStatus::Caution);
    game->tap("CautionRestart");
    EXPECT_EQ(race().status(), RaceStatus::Running);
}

TEST_F(RaceViewTest, TheWorldHasNoEdgeAtAnyRollOrWindowShape) {
    constexpr Color nothing = Color::rgb(0xFF00FF);
    settings().set(keys::cameraZoom, 0);
    startRace();
    game->engine().scene().background = nothing;
    for (const Screen screen : {Screen{480, 135}, Screen{200, 300}}) {
        for (const float roll : {0.0F, 37.0F, 90.0F}) {
            game->engine().resize(screen);
            race().director.cameraRoll = roll;
            game->wait(0.1);
            EXPECT_EQ(std::ranges::count(game->shot().pixels, nothing), 0) << screen.width << " at " << roll;
        }
    }
}

}  // namespace
}  // namespace corvane::test
