// A player whose race ends early is booked, paid and told of at the place where the result lists the car, whatever the
// kind of race, and not at the place where the car stopped.
#include "championship/race_results.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "rules/race_hand_over.h"
#include "rules/scoring.h"
#include "save/keys/career.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

// Each test reaches a race by its own route and then does the same: retire, find the listed place,
// compare what was booked. The tests differ in what follows the results screen.
class RetiredPlayer : public Racing {
protected:
    RetiredPlayer() { dismissAlert(); }

    void tap(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) game->tap(target);
    }

    // Blows the engine at the green flag, so that the caution ends the player's race at the line, and opens the
    // results. Answers where the car ran when it stopped.
    int retire() {
        // The engine is blown after the green flag, when the race is under way. The front entry of
        // the field is the player's car, so the caution ends in Retired, where another car's
        // failure would end in Caution.
        runToGreenFlag();
        race().field.front().blownEngine = true;
        race().director.cautionOut = true;
        EXPECT_EQ(drive(playtest::Style::Idle).status, RaceStatus::Retired);
        // The running place has to be read before the tap, which leaves the race.
        const int running = race().order.position;
        game->tap("Results");
        EXPECT_EQ(game->scene(), scenes::raceResults);
        return running;
    }

    // The list of retirements holds a car number for each place, so the place is found by
    // searching for the player's number. An empty place reads as -1 and matches no car.
    int listedPlace() const {
        const int number = settings().get(keys::carChoice);
        for (int place = 0; place < storedPlaces; ++place) {
            if (settings().get(keys::dnfPosition(place), -1) == number) return place;
        }
        // The failure is recorded without leaving the function, which has to return a number. The
        // callers compare it with the running place.
        ADD_FAILURE() << "the player is not among the retirements";
        return -1;
    }

    // What the results screen shows and books.
    void expectBookedAt(int place) const {
        // The place counts from zero, while the texts, finishPos and the best finish count from
        // one. Place 29, for example, is shown as 30th and stored as 29 in playerFinishPosition
        // and 30 in finishPos.
        EXPECT_TRUE(shows("Retired", "PlayerResult"));
        EXPECT_TRUE(shows(ordinal(place + 1), "PlayerResult"));
        EXPECT_FALSE(shows("You Finished"));
        EXPECT_EQ(settings().get(keys::playerFinishPosition), place);
        EXPECT_EQ(settings().get(keys::finishPos), place + 1);
        const int experience = raceExperience(settings().get(keys::raceAILevel), place);
        // The gain is matched up to the bracket, because the total behind it depends on the
        // experience that the player had before.
        EXPECT_THAT(settings().get(keys::expInfo), StartsWith(fmt::format("+{} (", experience)));
        EXPECT_EQ(settings().get(keys::bestFinishPosition(settings().get(keys::currentSeriesIndex),
                                                          settings().get(keys::currentTrack))),
                  place + 1);
        // A car can stop while running near the front, so a top five counted here would mean that
        // the running place had been booked.
        EXPECT_EQ(settings().get(keys::totalTop5s), 0);
    }
};

TEST_F(RetiredPlayer, InASingleRace) {
    tap({"Race", "SeriesMenu0", "SeriesChild00", "Car10", "Track0"});
    const int running = retire();
    const int place = listedPlace();
    // If both places were the same, the checks below would pass whichever of them was booked.
    ASSERT_NE(place, running);
    expectBookedAt(place);

    // The money is read while the results are still open, because the rewards scene is what pays
    // the prize.
    const int money = settings().get(keys::prizeMoney);
    game->tap("NextButton");
    ASSERT_EQ(game->scene(), scenes::raceRewards);
    EXPECT_EQ(settings().get(keys::prizeMoney), money + PrizeMoney::getPrizeMoney(place));

    tap({"NextButton", "Race", "SeriesMenu0", "SeriesChild00", "Car10"});
    // The list of circuits shows the best finish, and this was the first race there, so it is the
    // listed place counted from one.
    EXPECT_THAT(game->texts("Track0"), Contains(std::to_string(place + 1)));
}

TEST_F(RetiredPlayer, InAChampionshipRound) {
    tap({"Race", "SeriesMenu0", "SeriesChild00", "Car10", "ChampionshipSelector", "GoRace"});
    const int running = retire();
    const int place = listedPlace();
    ASSERT_NE(place, running);
    expectBookedAt(place);
    // The season's points go by the listed place too, under the key of series 00 and car 10.
    EXPECT_EQ(settings().get(keys::seasonPoints("00", 10)), RacePoints::placePoints(place));

    game->tap("NextButton");
    // A retirement still uses up the round, so the hub moves on to the second.
    EXPECT_TRUE(shows("Round 2/" + std::to_string(settings().get(keys::seasonLength("00")))));
}

TEST_F(RetiredPlayer, InACareerRound) {
    game->tap("Career");
    game->type("firstNameInput", "Ada");
    game->type("lastNameInput", "Quill");
    tap({"newClimb", "Email0", "emailPopupDecisionYes", "advanceTime", "advanceTime", "GoRace"});
    const int running = retire();
    const int place = listedPlace();
    ASSERT_NE(place, running);
    expectBookedAt(place);
    // The round is counted from zero and the result stored for it from one.
    EXPECT_EQ(settings().get(keys::climbResult(0)), place + 1);

    game->tap("NextButton");
    ASSERT_EQ(game->scene(), scenes::climbHub);
    // The hub and the message word the same place differently, as P30 and 30th for example, so
    // both are looked for.
    EXPECT_TRUE(shows(fmt::format("P{}", place + 1), "resultsFrame"));
    game->tap("Email0");
    EXPECT_THAT(game->texts("EmailPopup"),
                Contains(HasSubstr(fmt::format("you finished {} with", ordinal(place + 1)))));
}

}  // namespace
}  // namespace corvane::test
