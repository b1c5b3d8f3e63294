/*
 * Drives the player and AI cars through lane changes, contact, drafting, pushing, engine failure
 * and wrecks, and checks the resulting positions, speeds and race status. The plain tests call the
 * handling and dashboard functions directly. The fixture tests choose a race and a grid, start it,
 * mostly run to the green flag, then steer or alter a car's state and step the race on. Grid
 * strings fill rows of two from the front, with x for an empty place, so "5,x,player" puts the
 * player right behind car 5.
 */
#include "race/cars/ai_movement.h"
#include "race/cars/dashboard.h"
#include "race_fixture.h"

namespace corvane::test {
namespace {

using CarsTest = RaceTest;

TEST(Handling, EveryLaneChangeIsOneLaneWide) {
    for (const char* carset : {"cup24", "irl24"}) {
        for (int skill = -1; skill < 20; ++skill) {
            const LaneChange change = laneChangeFor(carset, skill);
            // Speed and duration trade off against each other: a change that takes 12 steps must
            // move four times as fast as one that takes 48, or the car would stop beside its lane.
            EXPECT_NEAR(change.speed * change.duration, laneWidth, 1e-4) << skill;
        }
    }
    EXPECT_EQ(laneChangeFor("irl24", 2).duration, 40);
    EXPECT_EQ(laneChangeFor("irl24", 11).duration, 12);
    EXPECT_EQ(laneChangeFor("irl24", std::nullopt).duration, 48);
    EXPECT_EQ(laneChangeFor("cup24", 17).duration, 80);
}

TEST(Handling, APassIsTimedByTheGapAndTheClosingSpeed) {
    const struct {
        const char* model;
        float distance, closing;
        // The gap and the closing speed count together: 2.4 is too slow from 2.6 away, while 2 is
        // enough from 2. At 1.2 with no closing speed the answer depends on the model, no for
        // cup24 and yes for irl24.
        bool passes;
    } cases[] = {{"cup24", 4.9F, 2.6F, true}, {"cup24", 2.6F, 2.4F, false},  {"cup24", 2, 2, true},
                 {"cup24", 1.4F, 1.1F, true}, {"cup24", 1.2F, 0.4F, true},   {"cup24", 1.2F, 0, false},
                 {"irl24", 1.2F, 0, true},    {"indyold", 4.9F, 2.6F, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(timedPass(c.distance, c.closing, aiHandling(c.model)), c.passes) << c.model << " " << c.distance;
    }
}

TEST(Dashboard, GearsAndDamageGrades) {
    EXPECT_EQ(readEngine(205, 0, 0, 0).gear, 4);
    EXPECT_FLOAT_EQ(readEngine(205, 0, 0, 0).revs, 9500);
    // The second argument costs 50 revs a unit here: 9500 - 30 * 50 = 8000.
    EXPECT_FLOAT_EQ(readEngine(205, 30, 0, 0).revs, 8000);
    EXPECT_FLOAT_EQ(readEngine(202, 80, 0, 1).pitch, 2.6F);
    EXPECT_EQ(readEngine(200, 0, -120, 0).gear, 1);
    EXPECT_EQ(readEngine(200, 0, -210, 0).revs, 0);

    // The middle grades are one per cent for 15 points of damage: 750 / 15 = 50, 300 / 15 = 20, 30
    // / 15 = 2. At 1200 that would give 80, but the grade stays at 70, and 20 points are still
    // graded None.
    const std::pair<float, const char*> grades[] = {
        {1200, "Heavy (70%)"}, {750, "Heavy (50%)"}, {300, "Minor (20%)"}, {30, "Scrapes (2%)"}, {20, "None"}};
    for (const auto& [damage, grade] : grades) EXPECT_EQ(calculateDamageGrade(damage, false), grade);
    // A blown engine overrides the damage, even when there is none.
    EXPECT_EQ(calculateDamageGrade(0, true), "Blown Engine (100%)");
}

TEST_F(CarsTest, ATapChangesOneLaneAndTheApronSendsTheCarBack) {
    choose({}, "player");
    startOutside();
    runToGreenFlag();
    // Both rounds end in the same lane. The first tap moves the car there, and the second takes it
    // onto the apron, from which it is sent back.
    for (int tap = 0; tap < 2; ++tap) {
        race->player().changeLane(Side::Left);
        // The next tap comes in the middle of the change. The 40 and 45 steps together leave room
        // for one change, not for two in a row.
        run(40);
        race->player().changeLane(Side::Left);  // ignored
        run(45);
        EXPECT_NEAR(playerCar().position.x, laneX(3), 0.12F);
        EXPECT_FALSE(playerCar().isChangingLane());
    }
}

TEST_F(CarsTest, HeldSteeringSlidesUntilItIsLetGo) {
    settings.set(keys::steeringType, 1);
    choose({}, "player");
    startOutside();
    runToGreenFlag();
    race->player().changeLane(Side::Left);
    run(30);
    race->player().releaseSteering();
    run(30);
    // With held steering the car stops where it is let go, not in the middle of a lane: 31 steps
    // of 0.015 to the left are 0.465.
    EXPECT_NEAR(playerCar().position.x, -31 * 0.015F, 0.001F);
}

TEST_F(CarsTest, ALaneChangeIntoALevelNeighbourIsTurnedBack) {
    choose({}, "player,5");
    startOutside();
    runToGreenFlag();
    race->player().changeLane(Side::Left);
    // A negative laneticker marks a change to the left that has been turned back. For a change to
    // the right, as in the wall test, the sign is positive.
    ASSERT_TRUE(runUntil([&] { return playerCar().laneticker < 0; }, 20));
    EXPECT_TRUE(playerCar().sparksLeft.playing);
    EXPECT_TRUE(car(5).sparksRight.playing);
    runUntil([&] { return !playerCar().isChangingLane(); });
    EXPECT_NEAR(playerCar().position.x, 0, 0.001F);
}

TEST_F(CarsTest, TheWallCostsSpeedOnAStraightAndWrecksInACorner) {
    choose({.circuit = "Indianapolis"}, "player");
    startOutside();
    runToGreenFlag();
    race->player().changeLane(Side::Right);
    run(81);
    // Taken after the first change has ended in the outer lane, so that the difference below holds
    // only what the wall costs.
    const float speed = playerCar().speed;
    said(Phrase::Wallhit);
    race->player().changeLane(Side::Right);
    ASSERT_TRUE(runUntil([&] { return playerCar().laneticker > 0; }, 20));
    EXPECT_GE(playerCar().position.x, wallX);
    EXPECT_TRUE(said(Phrase::Wallhit));
    EXPECT_TRUE(playerCar().sparksRight.playing);
    EXPECT_NEAR(playerCar().speed, speed - 1.2F, 0.05F);
    EXPECT_FALSE(playerCar().isWrecking);

    wreckPlayer();
    ASSERT_TRUE(playerCar().isWrecking && director.cautionOut);
    const float z = playerCar().position.y;
    ASSERT_EQ(runToHalt(), RaceStatus::Caution);
    EXPECT_TRUE(playerCar().wreckOver);
    // A wrecked car drops back from the field, which shows as a falling y.
    EXPECT_LT(playerCar().position.y, z - 200);
    EXPECT_GT(std::abs(playerCar().yaw), 5);
    EXPECT_EQ(state.cautionSummary->carsInvolved, "1 Cars Involved");
}

TEST_F(CarsTest, ModifiersAndTheWreckSettingDecideWhetherTheWallWrecks) {
    const struct {
        const char* modifier;
        int wreckFreq;
        // The modifier is matched with its case, so "Invincible" protects nobody. A wreckFreq of 1
        // keeps the wall from wrecking the car, unless wallride is set.
        bool wrecks;
    } cases[] = {{"", 1, false}, {"invincible", 2, false}, {"Invincible", 2, true}, {"wallride", 1, true}};
    for (const auto& c : cases) {
        choose({.circuit = "Bristol", .laps = 2, .wreckFreq = c.wreckFreq}, "player");
        settings.set(keys::raceModifier, c.modifier);
        start();
        wreckPlayer();
        EXPECT_EQ(playerCar().isWrecking, c.wrecks) << c.modifier;
    }
}

TEST_F(CarsTest, TheDraftPullsBothKindsOfCarByTheirOwnFormula) {
    choose({}, "5,x,x,x,player,x,x,x,9");
    startOutside();
    runToGreenFlag();
    // The pull fades with distance and turns into a loss near the end of the reach, as 0.0025 *
    // 750 = 1.875. With a reach of 9 and no speed offset, a distance of 3 gives 6 / 750 - 0.0025 =
    // 0.0055, and a distance of 8 gives about -0.0012.
    const auto gain = [&](const CarState& car, const CarState& leader, float offsetShare) {
        const float reach = 9.0F + cars.getRarity(car.look.car);
        const float distance = leader.position.y - car.position.y - carHalfSize.y;
        return ((reach - distance) / 750 - 0.0025F) * (200 - offsetShare * director.carSpeedOffset) / 200;
    };
    // Both expected speeds must be worked out before the step, since it moves the cars that the
    // formula measures between. The player bears the whole speed offset, an AI car half of it.
    const float playerSpeed = playerCar().speed + gain(playerCar(), car(5), 1);
    const float aiSpeed = car(9).speed + gain(car(9), playerCar(), 0.5F);
    run();
    EXPECT_NEAR(playerCar().speed, playerSpeed, 5e-5);
    EXPECT_NEAR(car(9).speed, aiSpeed, 5e-5);
}

TEST_F(CarsTest, APushHandsOnAQuarterOfTheDifferenceAndLocksThePusher) {
    choose({.wreckFreq = 1}, "5,x,player");
    startOutside();
    runToGreenFlag();
    const float pushedSpeed = car(5).speed;
    playerCar().speed = pushedSpeed + 4;
    ASSERT_TRUE(runUntil([&] { return race->control[playerCar().carNum].givenSpeed != 0; }, 20));
    const float given = race->control[playerCar().carNum].givenSpeed;
    // The pusher is 4 faster, and a quarter of that is 1. The tolerance covers what the speeds
    // drift by before the cars touch.
    EXPECT_NEAR(given, pushedSpeed + 1, 0.1F);
    EXPECT_EQ(race->control[playerCar().carNum].tandemPosition, 2);
    run();
    EXPECT_NEAR(playerCar().speed, given, 0.25F);
}

TEST_F(CarsTest, ACarBehindCannotDriveThroughABrakingPlayer) {
    choose({.wreckFreq = 1});
    start();
    runToGreenFlag();
    race->player().holdBrake();
    for (int step = 0; step < 1500; ++step) {
        run();
        for (const CarState& other : state.field) {
            // Positive on both axes means that the cars overlap, and the smaller value is how
            // deep. One negative axis is enough to keep them apart.
            const Vec2 overlap = carHalfSize * 2.0F - Vec2{std::abs(other.position.x - playerCar().position.x),
                                                           std::abs(other.position.y - playerCar().position.y)};
            ASSERT_TRUE(other.isPlayer || std::min(overlap.x, overlap.y) < 0.15F) << step;
        }
    }
    EXPECT_NEAR(playerCar().speed, 199, 0.3F);
}

TEST_F(CarsTest, PushingForLongBlowsTheEngine) {
    choose({.laps = 10, .wreckFreq = 1}, "5,x,player");
    startOutside();
    runToGreenFlag();
    EXPECT_TRUE(runUntil([&] {
        // On the other car's bumper, whichever lane it takes.
        const float apart = car(5).position.x - playerCar().position.x;
        // Asked again at each step for as long as the cars are apart, which does no harm because a
        // tap during a lane change is ignored.
        if (std::abs(apart) > 0.4F) race->player().changeLane(apart < 0 ? Side::Left : Side::Right);
        return playerCar().blownEngine;
    }));
    EXPECT_TRUE(state.player.dashboard.hot);
    EXPECT_NEAR(state.player.dashboard.engineTemp, 260.5F, 1.6F);
    EXPECT_TRUE(playerCar().engineSmoke.playing);
}

TEST_F(CarsTest, ABlownEngineSlowsToAWreckOrLimpsOnWithWrecksOff) {
    for (const int wreckFreq : {2, 1}) {
        choose({.laps = 2, .wreckFreq = wreckFreq}, "player");
        start();
        runToGreenFlag();
        playerCar().blownEngine = true;
        run(200);
        // Both settings let the car slow to 195. There it wrecks with a wreckFreq of 2, and holds
        // that speed to the finish with 1.
        EXPECT_EQ(playerCar().isWrecking, wreckFreq == 2);
        EXPECT_NEAR(playerCar().speed, 195, 0.05F);
        EXPECT_EQ(runToHalt(), wreckFreq == 2 ? RaceStatus::Retired : RaceStatus::Finished);
    }
}

TEST_F(CarsTest, AWreckCollectsThePackAndStaysBetweenTheWalls) {
    choose({.aiLevel = 3});
    start();
    wreckPlayer();
    // Stepped one by one, so that a car which leaves the track for a moment is caught too, not
    // just one that ends up outside.
    while (!state.halted()) {
        run();
        for (const CarState& car : state.field) {
            ASSERT_LT(car.position.x, 1.7F);
            ASSERT_GT(car.position.x, trackLimitX(3));
        }
    }
    EXPECT_GT(state.player.totalWreckers, 5);
    // The tally has to agree with the cars' own flags, so a car hit twice must not count twice.
    EXPECT_EQ(state.player.totalWreckers, std::ranges::count_if(state.field, &CarState::hasCrashed));
}

}  // namespace
}  // namespace corvane::test
