/*
 * Checks how the director counts laps, turns, cautions and lap records, and how corners translate
 * into lost speed and gearing. The fixture tests put laps, cautions and records into the settings,
 * start a race and run it to its halt, then compare the director's state with what was written
 * back. Several start twice on the same settings, because a caution or a record reaches the next
 * race through them.
 */
#include "race/director/circuit_gearing.h"
#include "race_fixture.h"
#include "rules/track_data.h"

namespace corvane::test {
namespace {

using DirectorTest = RaceTest;

TEST(CircuitGearing, CornersCostByTheirSweepAndTightness) {
    const struct {
        // Each limit still belongs to the cheaper side: 90 degrees at 4 steps a degree cost
        // nothing, 91 cost 10. Fewer steps a degree make a tighter corner, so 46 degrees cost 20
        // at 2 steps and 30 at 1.
        int degrees, stepsPerDegree, loss;
    } cases[] = {{90, 4, 0},  {91, 4, 10},  {45, 2, 0},   {46, 2, 20}, {45, 1, 15},
                 {46, 1, 30}, {160, 1, 30}, {161, 1, 60}, {170, 8, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(calcCornerSpeed({0, c.degrees, c.stepsPerDegree}, TrackType::Mid), c.loss) << c.degrees;
    }
    const auto gearing = [](std::string_view code) { return calcCircuitGearing(*TrackData::find(code)->layout); };
    EXPECT_FLOAT_EQ(gearing("Daytona"), 0.05F);
    EXPECT_FLOAT_EQ(gearing("Martinsville"), 0.25F);
    // This comes to 30 / 510, or about 0.059.
    EXPECT_FLOAT_EQ(gearing("Atlanta"), 20 * 1.5F / (160 + 350));
}

TEST_F(DirectorTest, EveryCircuitRunsItsLapsStepForStepAndTurnsTheCameraOnceALap) {
    settings.set(keys::cameraRotate, 1);
    for (const Circuit& circuit : TrackData::circuits()) {
        if (!circuit.layout) continue;
        SCOPED_TRACE(circuit.code);
        choose({.circuit = std::string(circuit.code), .laps = 2}, "player");
        start();
        runToGreenFlag();
        const TrackSection last = circuit.layout->sections[circuit.layout->turns - 1];
        const std::int64_t greenFlag = state.steps;
        const float roll = director.cameraRoll;
        // The field sets off at the beginning of the last section, so the green flag comes after
        // that straight, its corner and the stretch to the start line.
        EXPECT_EQ(greenFlag, last.straight + last.cornerSteps() + circuit.layout->startLine);
        EXPECT_EQ(director.lap, 1);
        EXPECT_TRUE(state.player.dashboard.shown);

        run(circuit.layout->lapSteps());
        EXPECT_EQ(director.lap, 2);
        EXPECT_FLOAT_EQ(director.cameraRoll, roll - 360);
        EXPECT_EQ(runToHalt(), RaceStatus::Finished);
        // Exact to the step: one step too many or too few in a lap would show here doubled.
        EXPECT_EQ(state.steps, greenFlag + 2 * circuit.layout->lapSteps());
        EXPECT_EQ(director.lap, 2);
        EXPECT_EQ(state.lapsRun(), 2);
    }
    // Two laps for each circuit with a layout. The total builds up over the loop, so a new circuit
    // changes the 33.
    EXPECT_EQ(settings.get(keys::totalLaps), 33 * 2);
}

TEST_F(DirectorTest, OnlyAnEventKeepsItsOwnLaps) {
    for (const bool event : {true, false}) {
        choose({.laps = 4});
        settings.set(keys::raceType, event ? "Event" : "");
        settings.set(keys::startingLap, 8);
        settings.set(keys::customRaceLaps, 10);
        start();
        // One less than the starting lap, as crossing the line at the green flag adds one.
        EXPECT_EQ(director.lap, 7);
        // An event ends one lap before its custom value of 10, which leaves laps 8 and 9 to run.
        // Any other race goes back to its own 4 laps, and as the lap is already past that, the
        // laps run are 0 and not negative.
        EXPECT_EQ(director.raceEnd, event ? 9 : 4);
        EXPECT_EQ(state.lapsRun(), event ? 2 : 0);
        EXPECT_EQ(settings.has(keys::startingLap), event);
        EXPECT_EQ(settings.has(keys::customRaceLaps), event);
    }
}

TEST_F(DirectorTest, ACautionStopsTheFieldAtTheLineAndALateOneExtendsTheRace) {
    // The race must reach at least three laps beyond the caution: from 97 that is the planned 100,
    // from 98 it becomes 101. Only a moved end counts as overtime.
    const struct { int cautionLap, raceEnd; } cases[] = {{97, 100}, {98, 101}, {99, 102}};
    for (const auto& c : cases) {
        choose({.circuit = "Bristol", .laps = 100, .wreckFreq = 1});
        settings.set(keys::startingLap, c.cautionLap);
        start();
        runToGreenFlag();
        race->director.throwCaution();
        ASSERT_EQ(runToHalt(), RaceStatus::Caution);
        EXPECT_EQ(director.lap, c.cautionLap);
        const std::vector<int> field = starters();

        start();
        EXPECT_THAT(starters(), testing::UnorderedElementsAreArray(field));
        EXPECT_EQ(director.lap, c.cautionLap + 1);
        EXPECT_EQ(director.raceEnd, c.raceEnd);
        EXPECT_EQ(director.overtime, c.raceEnd > 100);
        EXPECT_EQ(settings.get(keys::raceLaps), c.raceEnd);
        EXPECT_EQ(state.lapsRun(), c.raceEnd - c.cautionLap + 1) << "from the green flag on the lap of the start";
        // The start uses these keys up. Were they left, the race after this one would begin from
        // the same caution.
        EXPECT_FALSE(settings.has(keys::spawnFromCaution) || settings.has(keys::cautionLap));
    }
}

TEST_F(DirectorTest, NoCautionComesOutOnTheLastLapOrWhenTheyAreOff) {
    for (const int laps : {1, 3}) {
        choose({.circuit = "Bristol", .laps = laps}, "player");
        // One lap with cautions on tests the last lap, three laps with cautions off test the
        // setting.
        settings.set(keys::raceCautions, laps == 1 ? 1 : 0);
        start();
        runToGreenFlag();
        race->director.throwCaution();
        EXPECT_EQ(runToHalt(), RaceStatus::Finished);
    }
}

TEST_F(DirectorTest, ACornerEndsDuringThePlayersWreckWithoutTheCameraRoll) {
    choose({.circuit = "Bristol"}, "player");
    start();
    wreckPlayer();
    const int turn = director.turn;
    EXPECT_TRUE(runUntil([&] { return director.turn != turn; }));
}

TEST_F(DirectorTest, RecordsAndTheTimeTrialNeedATimedLap) {
    settings.set(keys::liveTimeTrial, "Indianapolis");
    settings.set(keys::liveTimeTrialActive, 1);
    choose({.circuit = "Indianapolis", .laps = 2}, "player");
    start();
    wreckPlayer();
    // The wreck came before a lap was complete, so there is no time to post.
    EXPECT_TRUE(posted.empty());

    choose({.circuit = "Indianapolis", .laps = 2}, "player");
    start();
    runToHalt();
    // Alone, the car settles at 200: a lap of 1720 steps takes 34.4 seconds.
    EXPECT_NEAR(director.fastestRaceLap.value_or(0), 34.4F, 0.15F);
    // The lap names its circuit, so that it is kept off the board of another one published meanwhile.
    EXPECT_THAT(posted, testing::Contains(testing::AllOf(
                            testing::Field(&Score::statistic, "FastestLapChallenge"),
                            testing::Field(&Score::value, testing::AllOf(testing::Ge(65550), testing::Le(65750))),
                            testing::Field(&Score::timeTrialCircuit, "Indianapolis"))));
    const int record = settings.get(keys::fastestLap("Indianapolis"));
    EXPECT_GT(record, 180'000);
    EXPECT_EQ(settings.get(keys::raceFastestLap("Indianapolis")), record);

    // A higher record is the better one, and the lap just driven must not replace it.
    settings.set(keys::fastestLap("Indianapolis"), 250'000);
    start();
    runToHalt();
    EXPECT_EQ(settings.get(keys::fastestLap("Indianapolis")), 250'000);
}

}  // namespace
}  // namespace corvane::test
