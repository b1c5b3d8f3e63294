/*
 * Checks which cars are listed as running, wrecked or retired when a caution or the finish is
 * saved, and what the player's place adds to the career totals. Most tests set up the cars' states
 * by hand and call the ticker directly without running a step, so the order on the road is still
 * that of the grid. The results are read back from settings keyed by place, counted from 0, and
 * the player is car 8.
 */
#include "race_fixture.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

// Six cars in single file, each in another state: 1 is out by damage, 2 wrecked, 3 blown, 4 and 5 running.
class ClassificationTest : public RaceTest {
protected:
    void startSix(int lap) {
        choose({.laps = 10}, "1,x,2,x,3,x,4,x,player,x,5");
        start();
        director.lap = lap;
        car(1).wreckOver = true;
        // Damage retires a car at a caution from 50 upwards: car 1 is just out, while car 2 with
        // 49.9 may go on.
        car(1).wreckDamage = 50;
        car(2).isWrecking = true;
        car(2).wreckDamage = 49.9F;
        car(3).blownEngine = true;
    }

    // Reads up to the first missing place, so a leftover entry right behind the list shows up as
    // an extra value. Retired cars are keyed by their place in the whole field: behind four others
    // they begin at 4, which is what from is for.
    std::vector<int> stored(ComposedKey<int> (*key)(int), int from = 0) const {
        std::vector<int> values;
        for (int place = from; settings.has(key(place)); ++place) values.push_back(settings.get(key(place)));
        return values;
    }
};

TEST_F(ClassificationTest, ACautionSendsWrecksToTheBackAndRetiresTheRest) {
    startSix(4);
    race->ticker.saveCautionPositions();
    EXPECT_THAT(stored(keys::cautionPosition), ElementsAre(4, 8, 5, 2));
    EXPECT_THAT(stored(keys::dnfPosition, 4), ElementsAre(1, 3));
    EXPECT_THAT(stored(keys::dnfLap, 4), ElementsAre(4, 4));
    EXPECT_EQ(settings.get(keys::playerCautionPosition), 1);
    EXPECT_EQ(settings.get(keys::fieldSize), 4);

    // The second start takes up the saved caution, and the two retired cars keep their places 4
    // and 5.
    start();
    ASSERT_EQ(state.order.retired.size(), 2U);
    EXPECT_EQ(state.order.retired[1].place, 5);
    car(4).blownEngine = true;
    race->ticker.saveCautionPositions();
    // A car that retires later is placed ahead of those already out, so car 4 takes place 3.
    EXPECT_THAT(stored(keys::dnfPosition, 3), ElementsAre(4, 1, 3));
}

TEST_F(ClassificationTest, AtTheFlagEveryoneIsTimedWhereTheyAre) {
    startSix(10);
    // Left over from a larger field. Unless the save clears it, it would be read as a seventh
    // finisher.
    settings.set(keys::finishPosition(6), 77);
    settings.set(keys::expAdded, 1);
    race->ticker.checkFinishPositions(true);
    EXPECT_THAT(storedClassification(settings), ElementsAre(1, 2, 3, 4, 8, 5));
    EXPECT_THAT(stored(keys::finishTime), ElementsAre(0, 100, 200, 300, 400, 500));
    EXPECT_EQ(settings.get(keys::playerFinishPosition), 4);
    EXPECT_EQ(settings.get(keys::expAdded), 0);
    // Place 4 is the fifth, the last that counts as a top five.
    EXPECT_EQ(settings.get(keys::totalTop5s), 1);
    EXPECT_EQ(settings.get(keys::totalWins), 0);
}

TEST_F(ClassificationTest, AWreckOnTheLastLapPutsAllWrecksBehindThoseRunning) {
    startSix(10);
    playerCar().wreckOver = true;
    race->ticker.checkFinishPositions(false);
    EXPECT_THAT(stored(keys::finishPosition), ElementsAre(4, 5, 1, 2, 8));
    // The running cars are timed by where they are, 100 for each row behind the front: car 4 in
    // row 3 gets 300. The wrecks share one time that puts them last.
    EXPECT_THAT(stored(keys::finishTime), ElementsAre(300, 500, 99999, 99999, 99999));
    EXPECT_THAT(stored(keys::dnfPosition, 5), ElementsAre(3));
}

TEST_F(ClassificationTest, ARetiredPlayerIsListedOutAndCountsNoTopFive) {
    startSix(4);
    playerCar().blownEngine = true;
    race->ticker.checkFinishPositions(true);
    EXPECT_THAT(stored(keys::finishPosition), ElementsAre(4, 5, 2));
    EXPECT_THAT(stored(keys::dnfPosition, 3), ElementsAre(1, 3, 8));
    // The place on the road stays 4, which would be a top five. The totals go by the finish place,
    // which is 5 once the player is listed among the retired.
    EXPECT_EQ(state.order.position, 4);
    EXPECT_EQ(settings.get(keys::playerFinishPosition), 5);
    EXPECT_EQ(state.order.finishPlace, 5);
    EXPECT_EQ(settings.get(keys::totalTop5s), 0);
}

TEST_F(ClassificationTest, ALeaderWhoStopsOnTheLastLapIsListedAndCountedBehindThoseRunning) {
    choose({.laps = 10}, "player,x,1,x,2,x,3,x,4,x,5,x,6");
    start();
    director.lap = 10;
    playerCar().wreckOver = true;
    race->ticker.checkFinishPositions(false);
    // Still first on the road, so a win taken from this value would be counted and posted wrongly.
    EXPECT_EQ(state.order.position, 0);
    EXPECT_THAT(stored(keys::finishPosition), ElementsAre(1, 2, 3, 4, 5, 6, 8));
    EXPECT_EQ(settings.get(keys::playerFinishPosition), 6);
    EXPECT_EQ(state.order.finishPlace, 6);
    EXPECT_EQ(settings.get(keys::totalWins), 0);
    EXPECT_EQ(settings.get(keys::totalTop5s), 0);
    EXPECT_TRUE(posted.empty());
}

TEST_F(ClassificationTest, AWinCountsOnceThoughAChallengeClassifiesToo) {
    choose({.circuit = "Bristol", .laps = 1}, "player");
    settings.set(keys::raceMoment, "LiveMoment");
    settings.set(keys::momentCriteria(1), "FinishPositionLowerThan,1");
    settings.set(keys::totalWins, 6);
    start();
    EXPECT_EQ(runToHalt(), RaceStatus::Won);
    EXPECT_EQ(settings.get(keys::carWins({"cup24", 8})), 1);
    // Six wins before and one now. Counting in both the race and the challenge would give 8 or a
    // second post.
    EXPECT_THAT(posted, ElementsAre(Score{"AllTimeMostWins", 7}));
}

TEST_F(ClassificationTest, ABlownEngineThatReachesTheCautionLineEndsTheRace) {
    choose({.circuit = "Bristol"}, "player,5");
    settings.set(keys::raceModifier, "invincible");
    start();
    runToGreenFlag();
    playerCar().blownEngine = true;
    race->director.throwCaution();
    EXPECT_EQ(runToHalt(), RaceStatus::Retired);
    EXPECT_EQ(state.cautionSummary->carsInvolved, "Race Over");
    EXPECT_THAT(storedClassification(settings), ElementsAre(5, 8));
    // Without this key the next start does not take the race up again from the caution.
    EXPECT_FALSE(settings.has(keys::spawnFromCaution));
}

}  // namespace
}  // namespace corvane::test
