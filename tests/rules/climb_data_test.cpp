/*
 * Checks career progress held in the settings: starting values, season and round counters, what
 * reputation earns, and how results are judged. The fixture's career object works on the same
 * settings as the tests, so a test writes a key and then expects the object to answer from the new
 * value. The calendar, target and review checks call static functions and need no stored career.
 */
#include "rules/climb_data.h"

#include <climits>

#include "rules_fixture.h"
#include "save/keys/career.h"

namespace corvane {
namespace {

class Career : public test::RulesTest {
protected:
    ClimbData climb{settings};
};

TEST_F(Career, ANewCareerStoresItsStartingValuesAndMovesOn) {
    EXPECT_EQ(climb.getPlayerName(), std::nullopt);
    EXPECT_EQ(climb.getCurrentSeries(), std::nullopt);
    // Called for their side effect: each getter stores its starting value when the key is absent.
    // The exact comparison below also shows that the name and series lookups stored nothing.
    climb.getClimbSeason();
    climb.getSeasonRound();
    climb.getReputation();
    EXPECT_EQ(settings.all(), (Settings::Values{{"ClimbSeason", 1}, {"ClimbRound", -1}, {"ClimbReputation", 250}}));

    EXPECT_EQ(climb.incrementRound(), 0);
    climb.resetSeasonRound();
    EXPECT_EQ(climb.getSeasonRound(), -1);
    settings.set(keys::climbSeason, 6);
    climb.incrementSeason();
    EXPECT_EQ(climb.getClimbSeason(), 7);
    settings.set(keys::climbFirstName, "Ada");
    EXPECT_EQ(climb.getPlayerName(), "Ada ");
}

TEST_F(Career, OffersImproveAtEachThresholdOfReputation) {
    struct Threshold {
        const char* carset;
        // The rating one point short of the reputation is below, and the rating at it is from:
        // cts25 gives 1 at 999 and 2 at 1000. The lowest entry is INT_MIN + 1 so that taking one
        // away does not overflow.
        int reputation, below, from;
    };
    const Threshold thresholds[] = {
        {"arc25", INT_MIN + 1, 1, 1}, {"arc25", 251, 1, 2},  {"arc25", 750, 2, 4},  {"cts25", 750, 0, 1},
        {"cts25", 1000, 1, 2},        {"cts25", 1750, 2, 4}, {"xfi25", 1250, 0, 1}, {"xfi25", 1750, 1, 2},
        {"xfi25", 3000, 2, 4},        {"cup25", 2500, 0, 1}, {"cup25", 3500, 1, 2}, {"cup25", 5000, 2, 4},
        {"cup26", INT_MAX, 0, 0},
    };
    for (const Threshold& step : thresholds) {
        SCOPED_TRACE(testing::Message() << step.carset << " at " << step.reputation);
        settings.set(keys::climbReputation, step.reputation - 1);
        EXPECT_EQ(climb.getRatingFromRep(step.carset), step.below);
        settings.set(keys::climbReputation, step.reputation);
        EXPECT_EQ(climb.getRatingFromRep(step.carset), step.from);
    }

    // Here the boundary belongs to the lower series: 750 still gives arc25 and 751 gives cts25,
    // although the rating for cts25 already starts at 750.
    for (const auto& [reputation, carset] : {std::pair{INT_MIN, "arc25"},
                                             {750, "arc25"},
                                             {751, "cts25"},
                                             {1500, "cts25"},
                                             {1501, "xfi25"},
                                             {2500, "xfi25"},
                                             {2501, "cup25"}}) {
        settings.set(keys::climbReputation, reputation);
        EXPECT_EQ(climb.getSeriesFromRep(), carset);
    }
}

TEST_F(Career, EachCarsetHasItsCalendar) {
    for (const auto& [carset, length] :
         {std::pair{"cup25", 32}, {"xfi25", 26}, {"cts25", 23}, {"arc25", 12}, {"", 32}}) {
        EXPECT_EQ(ClimbData::getSeriesLength(carset), length) << carset;
    }
    EXPECT_EQ(ClimbData::seriesTypeFromPrefix("qz-2se"), "QZSE");
}

TEST_F(Career, ResultsAreJudgedAgainstTheCarsTarget) {
    EXPECT_EQ(ClimbData::calcTargetPos(cars, {"cup22", 1}), 24);
    EXPECT_EQ(ClimbData::calcTargetPos(cars, {"cup22", 109}), 43);
    for (const auto& [place, gain] : {std::pair{0, 80}, {24, 8}, {39, -37}}) {
        EXPECT_EQ(ClimbData::calcBaseElo(place) + ClimbData::calcEloDiffFromTarget(place, 24), gain);
    }

    const auto review = [](int placesAhead) { return ClimbData::loadPerformanceComments(40, 40 - placesAhead); };
    // Each number is the lowest of its band, so 30 and 31 read alike and 29 differs.
    for (const int bandStart : {30, 20, 9, 4, -3, -10, -17}) {
        EXPECT_EQ(review(bandStart), review(bandStart + 1));
        EXPECT_NE(review(bandStart), review(bandStart - 1));
    }
    EXPECT_TRUE(review(30).starts_with("You're performing well above all expectations"));
    // The gap between these two does not fit in an int, and a separate text is expected for it.
    EXPECT_TRUE(ClimbData::loadPerformanceComments(INT_MIN, INT_MAX).starts_with("We are currently re-evaluating"));
}

}  // namespace
}  // namespace corvane
