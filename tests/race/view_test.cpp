#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/image.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "race/view/enviro_movement.h"
#include "race/view/race_hud.h"
#include "race/view/race_view.h"
#include "race_fixture.h"

namespace corvane::test {
namespace {

using playtest::Style;
using testing::Contains;
using RaceViewTest = Racing;
using SceneryTest = RaceTest;

float distance(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// What a player sees move between two frames, in screen units: the turn of the world, the slide of the camera beyond
// keeping up with the player's car (across the track, and in how far it looks ahead), and how far each car that is on
// screen in both goes.
struct Motion {
    float turn = 0;  // degrees
    Vec2 slide{};
    std::vector<std::optional<float>> cars;
};

class Filming {
public:
    Filming(playtest::Driver& game, RaceRunner& runner) : game_(game), runner_(runner) { shoot(); }

    std::vector<Motion> motions;

    // Runs a frame with the pilot at the controls; a pilot is asked before each step, as a player's hands would be.
    void frame(playtest::Pilot* pilot) {
        if (pilot && std::exchange(asked_, runner_.state().steps) != runner_.state().steps)
            pilot->drive(runner_.state(), runner_);
        game_.runFrame();
        const auto [view, camera, cars] = std::exchange(last_, {});
        shoot();
        Motion& motion = motions.emplace_back();
        const Vec2 before = view.xAxis;
        const Vec2 after = last_.view.xAxis;
        motion.turn =
            toDegrees(std::atan2(before.x * after.y - before.y * after.x, before.x * after.x + before.y * after.y));
        motion.slide = (last_.camera - camera) * last_.view.scale();
        for (std::size_t car = 0; car < cars.size(); ++car) {
            const bool seen = cars[car] && last_.cars[car];
            motion.cars.push_back(seen ? std::optional(distance(*cars[car], *last_.cars[car])) : std::nullopt);
        }
    }

private:
    struct Shot {
        Affine view;
        Vec2 camera;  // where it looks, from the player's car along the track
        std::vector<std::optional<Vec2>> cars;
    };

    void shoot() {
        last_.view = game_.engine().scene().findComponent<RaceView>()->worldToScreen();
        const Vec2 units = game_.engine().screen().units();
        const Rect screen{0, 0, units.x, units.y};
        const float playerZ = runner_.carObjects().front()->shownTransform().position.z;
        last_.camera = last_.view.inverse() * (units / 2.0F) - Vec2{0, playerZ};
        for (const Object* car : runner_.carObjects()) {
            const Transform shown = car->shownTransform();
            const Vec2 at = last_.view * Vec2{shown.position.x, shown.position.z};
            last_.cars.push_back(screen.contains(at) ? std::optional(at) : std::nullopt);
        }
    }

    playtest::Driver& game_;
    RaceRunner& runner_;
    std::int64_t asked_ = -1;
    Shot last_;
};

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

// Some thirty new letters and six pictures at the green flag, or forty letters at the first caution, took a frame
// twice as long as the others.
TEST_F(RaceViewTest, NoFrameAfterTheFirstDecodesAPictureOrDrawsABurstOfLetters) {
    startRace();
    Engine& engine = game->engine();
    engine.draw();
    std::size_t mostLetters = 0;
    std::uint64_t laterPictures = 0;
    const auto frame = [&] {
        game->runFrame();
        const std::size_t letters = engine.fonts().glyphCount();
        const std::uint64_t pictures = engine.resources().decoded();
        engine.draw();
        mostLetters = std::max(mostLetters, engine.fonts().glyphCount() - letters);
        laterPictures += engine.resources().decoded() - pictures;
    };
    while (!race().player.dashboard.shown) frame();
    for (int again = 0; again < 60; ++again) frame();
    wreckPlayer();
    for (int again = 0; again < 60 * 60 && race().status() != RaceStatus::Caution; ++again) frame();
    ASSERT_EQ(race().status(), RaceStatus::Caution);
    frame();
    EXPECT_LE(mostLetters, 2U);
    EXPECT_EQ(laterPictures, 0U);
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
            game->wait(0.6);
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

// Frame by frame through the green flag, a corner, a lane change and a wreck, at 60 frames to 50 steps a second: the
// camera sets off and stops turning and sliding gently, and no car on screen leaps, stalls for a frame or judders.
TEST_F(RaceViewTest, TheViewGlidesFromFrameToFrame) {
    startRace({.circuit = "Bristol", .laps = 2});
    Filming film(*game, runner());
    const auto pilot = playtest::makePilot(Style::Racer, 3);
    int corners = 0;
    for (bool onTurn = false; corners < 2 && !race().halted(); film.frame(pilot.get())) {
        if (std::exchange(onTurn, race().director.onTurn) != onTurn) ++corners;
    }
    // Up to the wall, away from the middle of the track where the camera waits, and into it in the next corner.
    while (!race().playerCar().isWrecking && !race().halted()) {
        runner().turnRight();
        film.frame(nullptr);
    }
    ASSERT_TRUE(race().playerCar().isWrecking);
    for (int frame = 0; frame < 120; ++frame) film.frame(nullptr);

    const std::vector<Motion>& motions = film.motions;
    float turning = 0;
    float sliding = 0;
    for (std::size_t frame = 1; frame < motions.size(); ++frame) {
        turning = std::max(turning, std::abs(motions[frame].turn - motions[frame - 1].turn));
        sliding = std::max(sliding, distance(motions[frame - 1].slide, motions[frame].slide));
    }
    // Bristol's corners turn the world by 0.83 degrees a frame, and the camera slides onto a wreck by several units a
    // frame: each speed is taken up and let go over many frames.
    EXPECT_LT(turning, 0.15F);
    EXPECT_LT(sliding, 1.5F);
    int carsSeen = 0;
    std::vector<std::string> faults;
    for (std::size_t car = 0; car < motions.front().cars.size(); ++car) {
        for (std::size_t frame = 1; frame + 1 < motions.size(); ++frame) {
            const auto before = motions[frame - 1].cars[car];
            const auto now = motions[frame].cars[car];
            const auto after = motions[frame + 1].cars[car];
            if (!before || !now || !after) continue;
            ++carsSeen;
            const std::string where = fmt::format(" car {} at frame {}", car, frame);
            if (*now > std::max(2.5F * std::max(*before, *after), 2.0F)) faults.push_back("leaps:" + where);
            if (*now == 0 && std::min(*before, *after) > 0.3F) faults.push_back("stalls:" + where);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(carsSeen, 5'000);
}

// Steps the ground along with the race, and finds what a frame could show changing under the player's eyes: a tile in
// sight that learns a new stretch, or a start line in sight that leaps between one step and the next.
class Ground {
public:
    explicit Ground(const RaceState& race) : movement_(race) { look(); }

    std::vector<std::string> faults;

    void step() {
        // The end of one step and the start of the next are the same moment.
        const auto lineBefore = inSight(1);
        movement_.step();
        const auto lineAfter = inSight(0);
        if (lineBefore && lineAfter && std::abs(*lineAfter - *lineBefore) > 1e-3)
            faults.push_back(fmt::format("the line leaps from {} to {}", *lineBefore, *lineAfter));
        look();
    }

private:
    static constexpr double tileLength = EnviroMovement::tileLength;
    static constexpr double sight = 17;  // beyond the corner of a wide window, from its middle

    void look() {
        const auto nearest = static_cast<std::int64_t>((movement_.distance(1) - sight) / tileLength);
        for (auto tile = nearest; tile * tileLength < movement_.distance(1) + sight; ++tile) {
            const Stretch now = movement_.stretchOf(tile);
            const auto [was, fresh] = seen_.try_emplace(tile, now);
            if (!fresh && (was->second.corner != now.corner || was->second.front != now.front ||
                           was->second.pitGap != now.pitGap))
                faults.push_back(fmt::format("tile {} changes in sight", tile));
        }
    }

    // Where the start line lies from the player's car, if that is in sight.
    std::optional<double> inSight(float stepFraction) const {
        const auto line = movement_.startLine(stepFraction);
        if (!line || std::abs(*line - movement_.distance(stepFraction)) > sight) return std::nullopt;
        return *line - movement_.distance(stepFraction);
    }

    EnviroMovement movement_;
    std::map<std::int64_t, Stretch> seen_;
};

// Over two laps of a short track from the start, and from a restart after a caution, where the ground is slowest.
TEST_F(SceneryTest, NothingInSightChangesOrLeapsAsTheGroundSlidesBy) {
    choose({.circuit = "Bristol"});
    for (const bool restart : {false, true}) {
        if (restart) {
            wreckPlayer();
            ASSERT_EQ(runToHalt(), RaceStatus::Caution);
        }
        start();
        Ground ground(state);
        for (int step = 0; step < 1'200 && !state.halted(); ++step) {
            run();
            ground.step();
        }
        EXPECT_THAT(ground.faults, testing::IsEmpty()) << (restart ? "after the restart" : "from the start");
    }
}

}  // namespace
}  // namespace corvane::test
