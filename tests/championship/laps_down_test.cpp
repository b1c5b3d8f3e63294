// A car that a caution took out of the race is told on the results by the laps that it missed of the race.
#include "support/racing.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

class LapsDown : public Racing {
protected:
    LapsDown() { dismissAlert(); }
};

TEST_F(LapsDown, ARetiredCarMissesTheLapsUpToTheFlagOvertimeIncluded) {
    const struct {
        int laps, raceEnd;
        std::string_view gap;
    } cases[] = {{5, 5, "+4 LAPS"}, {3, 4, "+3 LAPS"}};
    for (const auto& [laps, raceEnd, gap] : cases) {
        SCOPED_TRACE(laps);
        startRace({.laps = laps, .wreckFreq = 0});
        // A car blows its engine on the first lap, and the caution stops the field at the line.
        runToGreenFlag();
        race().field[1].blownEngine = true;
        race().director.cautionOut = true;
        ASSERT_EQ(drive(playtest::Style::Idle).status, RaceStatus::Caution);
        ASSERT_EQ(race().director.lap, 1);
        EXPECT_EQ(driveToEnd(playtest::Style::Racer).status, RaceStatus::Finished);
        EXPECT_EQ(race().director.raceEnd, raceEnd);
        game->tap("Results");
        ASSERT_EQ(game->scene(), scenes::raceResults);
        EXPECT_TRUE(shows(gap, "resultsFrame"));
    }
}

}  // namespace
}  // namespace corvane::test
