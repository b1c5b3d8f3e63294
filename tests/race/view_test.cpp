#include <fmt/format.h>

#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "race/view/race_hud.h"
#include "race/view/race_view.h"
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
    EXPECT_FALSE(offers("turnLeft"));
    game->press(KeyCode::Escape);
    EXPECT_TRUE(offers("turnLeft"));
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

TEST(RaceCameraTest, TheRoadAheadStaysClearOfTheBoardAndTheCockpit) {
    constexpr float cameraSize = 7;
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1560, 720}, Vec2{1280, 960}}) {
        const Rect free{0, scoreboardHeight, screen.x, screen.y - scoreboardHeight - cockpitHeight};
        for (const float roll : {0.0F, 30.0F, 90.0F, -90.0F, 135.0F, 180.0F, 270.0F, -200.0F}) {
            const float ahead = lookAhead(screen, roll, cameraSize);
            // Where a point that far along the road from the player is drawn.
            const auto shown = [&](float along) {
                return screen / 2.0F + cameraTurn(roll).direction({0, along - ahead}) * (screen.y / 2 / cameraSize);
            };
            const std::string where = fmt::format("{}x{} at {}", screen.x, screen.y, roll);
            EXPECT_TRUE(free.contains(shown(6))) << "the car three lengths ahead, " << where;
            EXPECT_TRUE(free.contains(shown(-2))) << "the car on the bumper behind, " << where;
            if (std::fmod(roll, 180.0F) == 0) {
                EXPECT_EQ(ahead, 0) << "along the screen, " << where;
            }
        }
    }
}

}  // namespace
}  // namespace corvane::test
