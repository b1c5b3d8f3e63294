/*
 * Plays the career through the game's own screens: a driver is created, signs an offer, races the
 * calendar and moves on to the next season's offers. The tests tap buttons and then compare what
 * is shown with the settings and with a Career made for the check. Signing has to come before the
 * first race, since time does not advance without a contract. Some tests write the round and
 * results straight into the settings and reopen the hub, which then reads them.
 */
#include "championship/career/career.h"

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "rules/track_data.h"
#include "save/keys/car.h"
#include "save/keys/career.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::StartsWith;

class CareerPlay : public test::Racing {
protected:
    CareerPlay() { dismissAlert(); }

    // Makes a new object for every question, so the answers do not come from one that a screen
    // still holds.
    Career career() const { return Career(game->game().services().cars); }

    // Starts at the main menu and ends in the career hub, with the first offers in the inbox.
    void createDriver(std::string_view first, std::string_view last, int difficulty = 1) {
        game->tap("Career");
        game->type("firstNameInput", first);
        game->type("lastNameInput", last);
        game->slide("difficultySlider", difficulty);
        game->tap("newClimb");
    }

    // Expects the inbox on screen. The first row serves as the default, so another must be named
    // once that row is no longer an offer.
    void sign(std::string_view offer = "Email0") {
        game->tap(offer);
        game->tap("emailPopupDecisionYes");
    }

    // From the career hub and back to it.
    void raceRound() {
        game->tap("advanceTime");
        game->tap("GoRace");
        driveToEnd(playtest::Style::Racer);
        game->tap("Results");
        game->tap("NextButton");
        // A failed ASSERT leaves only this helper, not the test that called it. A caller that must
        // stop has to check for the failure itself.
        ASSERT_EQ(game->scene(), scenes::climbHub);
    }

    // After the restart the checks can see only what was saved. The career opens where it was,
    // without creating a driver again.
    void quitAndComeBack() {
        restart();
        dismissAlert();
        game->tap("Career");
    }
};

TEST_F(CareerPlay, ADriverSignsRacesAndCanQuitAtAnyPoint) {
    createDriver("Zoë", "Åkesson", 2);
    EXPECT_TRUE(shows("Zoë Åkesson - 2025 Pre-season"));
    EXPECT_TRUE(shows("Welcome To Div Avuvo!"));
    // Without a contract this brings up a notice and leads to no race.
    game->tap("advanceTime");
    EXPECT_TRUE(shows("Driver For Hire"));
    dismissAlert();

    game->tap("Email0");
    // Refusing an offer leaves the driver without a car, and the first row can still be signed
    // afterwards.
    game->tap("emailPopupDecisionNo");
    EXPECT_FALSE(career().contractedCar());
    sign();
    const CarId car = career().contractedCar().value();
    EXPECT_TRUE(shows(fmt::format("{} Races", career().calendar().size())));

    game->tap("advanceTime");
    EXPECT_THAT(game->texts("inboxFrame"), Contains("Welcome To The Team"));
    game->tap("Email1");
    EXPECT_TRUE(mentions("Hi Zoë, all set for", "EmailPopup"));
    EXPECT_FALSE(offers("emailPopupDecisionYes"));
    // emailIndex is one past the newest message, so the second row, opened here, has the number
    // emailIndex - 1.
    EXPECT_EQ(settings().get(keys::emailOpened(settings().get(keys::emailIndex) - 1)), 1);
    game->tap("hideEmailPopup");

    // A race that was left half way is still to be raced.
    game->tap("advanceTime");
    game->tap("GoRace");
    // Stops well before the finish, so that quitting leaves the round without a result.
    drive(playtest::Style::Racer, 500);
    quitAndComeBack();
    // 0 stands for a round without a result, since places start at 1.
    EXPECT_EQ(career().result(0), 0);
    // The career keeps its race settings under the season id "999", where the difficulty 2 chosen
    // above is found as 10.
    EXPECT_EQ(settings().get(keys::seasonDifficulty("999")), 10);
    const CarId rival = career().standings().back().car;
    // The fallback -1 cannot equal a base reputation, so the check also fails if the rival's value
    // was never stored.
    EXPECT_EQ(settings().get(keys::aiReputation(rival), -1), game->game().services().cars.getBaseReputation(rival));

    raceRound();
    const int place = career().result(0);
    EXPECT_GT(place, 0);
    EXPECT_TRUE(shows("Åkesson", "championshipTable"));
    EXPECT_TRUE(mentions("(", "Reputation"));
    quitAndComeBack();
    EXPECT_THAT(game->texts("inboxFrame"), Contains(StartsWith("Race Recap - ")));

    // Another car chosen in between does not take the career's seat.
    settings().set(keys::carChoice, 99);
    game->tap("advanceTime");
    EXPECT_TRUE(shows("Zoë Åkesson - 2025 Round 2"));
    // After a single round the performance is simply that round's place.
    EXPECT_EQ(settings().get(keys::contractedPerformance), place);
    raceRound();
    // The race has put the contracted car back in place of the 99 written above.
    EXPECT_EQ(settings().get(keys::carChoice), car.number);
    EXPECT_EQ(career().result(0), place);
    EXPECT_GT(career().result(1), 0);
}

TEST_F(CareerPlay, TheRacePreviewTellsTheLapsThatTheRoundRuns) {
    createDriver("Ada", "Vale");
    sign();
    game->tap("advanceTime");
    const int trackId = career().calendar().front();
    const int baseLaps = TrackData::getTrackLaps(trackId);
    const std::string preview = fmt::format("Race Target - {}", TrackData::getTrackName(trackId));

    // A single race's choice of laps is not the career's; a season's is.
    const struct {
        std::optional<int> seasonLength, singleLaps;
        int multiple;
    } cases[] = {{{}, {}, 4}, {{}, 3, 4}, {1, {}, 1}, {2, 3, 2}, {5, {}, 5}};
    // Without a season length the multiple is 4, otherwise it is the length itself. With length 2
    // and 3 single-race laps, a track of 50 base laps would run 100 laps, not 150.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiple);
        for (const auto& [key, value] : {std::pair{keys::seasonRaceLength("999"), c.seasonLength},
                                         std::pair{keys::customLaps("999"), c.singleLaps}}) {
            // A choice that a case leaves out must be erased. Otherwise the 3 single-race laps of
            // the second case would still be there in the third.
            value ? settings().set(key, *value) : settings().erase(key);
        }
        // The preview is written before the round sets up its race.
        settings().set(keys::aiDifficulty, 2);
        game->open(scenes::climbHub);
        game->tap(preview);
        EXPECT_TRUE(mentions(fmt::format("It's a {} lap race this weekend.", baseLaps * c.multiple), "EmailPopup"));
        game->tap("hideEmailPopup");

        game->tap("advanceTime");
        game->tap("GoRace");
        ASSERT_TRUE(game->inRace());
        // The race is held to the same product as the preview, so the two cannot drift apart.
        EXPECT_EQ(settings().get(keys::raceLaps), baseLaps * c.multiple);
        // Quitting in the middle of the race leaves the round open, so the next case finds the
        // same preview again.
        quitAndComeBack();
        ASSERT_EQ(career().result(0), 0);
    }
}

TEST_F(CareerPlay, MissedRoundsCountAsLastAndBringAReview) {
    createDriver("", "");
    // The first name is stored even when it is empty. The title then leaves out the name and its
    // dash, and the review's greeting becomes "Hi, ".
    EXPECT_TRUE(settings().has(keys::climbFirstName));
    EXPECT_TRUE(shows("2025 Pre-season", "Title"));
    sign();
    // Rounds count from 0, so 3 is shown as "R4". Rounds 0 and 1 get results below and round 2
    // gets none, which shows as "DNS".
    settings().set(keys::climbRound, 3);
    settings().set(keys::climbResult(0), 5);
    settings().set(keys::climbResult(1), 12);
    game->open(scenes::climbHub);
    // 5 and 12 alone would average 8.5. The missed round counts as a last place and raises the
    // value to 20.
    EXPECT_EQ(settings().get(keys::contractedPerformance), 20);
    for (const char* text : {"P5", "P12", "DNS", "R4", "Monthly Performance Review"}) EXPECT_TRUE(shows(text)) << text;
    game->tap("Monthly Performance Review");
    EXPECT_THAT(game->texts("EmailContent"), Contains(StartsWith("Hi, ")));
}

TEST_F(CareerPlay, EachMessageShowsTheIconOfItsKindWhetherOpenedOrNot) {
    // Every row of the inbox, with the icon of the first subject that its own begins with.
    const auto expectIcons = [this](std::initializer_list<std::pair<std::string_view, std::string_view>> kinds) {
        Scene& hub = game->engine().scene();
        std::set<std::string_view> seen;
        // Walks the rows until an index has no button, so the rows must be numbered without a gap.
        for (int index = 0; Button* row = hub.find<Button>(fmt::format("Email{}", index)); ++index) {
            const auto kind =
                std::ranges::find_if(kinds, [&](const auto& kind) { return row->caption().starts_with(kind.first); });
            ASSERT_NE(kind, kinds.end()) << row->caption();
            seen.insert(kind->first);
            const TexturePtr icon = game->engine().resources().texture(fmt::format("Icons/{}", kind->second));
            // Needed for the comparison below: if the file were missing, two empty pointers would
            // count as equal.
            EXPECT_TRUE(icon) << kind->second;
            Picture* shown = row->find<Picture>("EmailIcon");
            ASSERT_TRUE(shown) << row->caption();
            // Compares pointers, which relies on the resources handing out the same texture for
            // the same name.
            EXPECT_EQ(shown->texture(), icon) << row->caption();
        }
        // Each expected kind must have turned up. Without this an empty inbox would pass.
        EXPECT_EQ(seen.size(), kinds.size());
    };

    createDriver("Ida", "Varga");
    expectIcons({{"Contract Offer - ", "mail-offer"}, {"Welcome To Div Avuvo!", "mail-welcome"}});
    sign();
    game->tap("advanceTime");
    expectIcons({{"Welcome To The Team", "mail-team"}, {"Race Target - ", "mail-crew"}});
    game->tap("Welcome To The Team");
    // The welcome came before the race target, so it is the second newest message, emailIndex - 2.
    // The icons are then checked again with this one opened.
    EXPECT_EQ(settings().get(keys::emailOpened(settings().get(keys::emailIndex) - 2)), 1);
    game->tap("hideEmailPopup");
    expectIcons({{"Welcome To The Team", "mail-team"}, {"Race Target - ", "mail-crew"}});

    settings().set(keys::climbRound, 3);
    // Round 3 is the current one and gets a result too, so it counts as raced and its recap
    // appears beside the review.
    for (int round = 0; round <= 3; ++round) settings().set(keys::climbResult(round), 4);
    game->open(scenes::climbHub);
    expectIcons({{"Race Recap - ", "mail-recap"}, {"Monthly Performance Review", "mail-review"}});
    // A round equal to the length of the calendar is one past the last race, which ends the
    // contract.
    settings().set(keys::climbRound, static_cast<int>(career().calendar().size()));
    game->open(scenes::climbHub);
    expectIcons({{"End Of Contract", "mail-team"}});
}

TEST_F(CareerPlay, OffersFollowReputationAndDifficultyAndNeverRunOut) {
    const DriverNames& cars = game->game().services().cars;
    for (const auto carset : ClimbData::seriesArray) {
        // Puts every car of the career's series into the same class, so the cases differ only by
        // reputation and difficulty.
        for (const CarId& car : cars.getCars(carset)) settings().set(keys::carClass(car), 1);
    }
    // Each row holds reputation, difficulty and the expected number of offers. At reputation 250,
    // going from difficulty 1 to 3 cuts the offers from 4 to 2, and even -90000 still brings one.
    const std::array<int, 3> cases[] = {{2500, 1, 6}, {1500, 1, 6}, {250, 1, 4}, {250, 3, 2}, {-90'000, 3, 1}};
    for (const auto& [reputation, difficulty, count] : cases) {
        career().create("A", "B", difficulty);
        settings().set(keys::climbReputation, reputation);
        const std::vector<CarId> offered = career().generateOffers(game->engine().random());
        // The set drops repeated cars, so an offer made twice would not help to reach the count.
        EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), count) << reputation;
        for (const CarId& car : offered) {
            // With a positive reputation the cars offered have exactly the rarity that it earns in
            // their carset. The last-resort offer at a negative one is exempt.
            if (reputation > 0) {
                EXPECT_EQ(cars.getRarity(car), career().data().getRatingFromRep(car.carset));
            }
        }
    }
}

TEST_F(CareerPlay, WholeSeasonsLeadToAHigherSeries) {
    // The place of a carset in seriesArray. A smaller place is a higher series.
    const auto rung = [](std::string_view carset) { return std::ranges::find(ClimbData::seriesArray, carset); };
    createDriver("Sam", "Rowe");
    sign();
    const std::string firstSeries = career().contractedCar()->carset;

    for (int season = 1; season <= 4; ++season) {
        game->tap("advanceTime");
        while (career().nextStep() == Career::Step::Race) {
            const int round = career().round();
            // Passes a failure inside the helper on to this test. Otherwise the loop would go on
            // from the wrong screen.
            ASSERT_NO_FATAL_FAILURE(raceRound());
            game->tap("advanceTime");
            ASSERT_EQ(career().round(), round + 1);
        }
        EXPECT_TRUE(shows("End Of Contract"));
        game->tap("advanceTime");
        ASSERT_TRUE(shows(fmt::format("Sam Rowe - {} Pre-season", 2025 + season)));
        // The results of the old season must be gone, or the first round of the new one would
        // count as raced.
        EXPECT_EQ(career().result(0), 0);
        logLine("Reputation after season {} in {}: {}", season, firstSeries, settings().get(keys::climbReputation));

        for (int index = 0; offers(fmt::format("Email{}", index)); ++index) {
            // Signing is how the test learns the series of an offer. If none is higher, the offer
            // signed last is the seat for the next season.
            sign(fmt::format("Email{}", index));
            if (rung(career().contractedCar()->carset) < rung(firstSeries)) return;
        }
    }
    // Reached only when four seasons brought no higher series, as the return above is the way to
    // pass.
    FAIL() << "no offer from a series above " << firstSeries;
}

}  // namespace
}  // namespace corvane
