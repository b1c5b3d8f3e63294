/*
 * Pays out races and seasons directly on a bare set of settings, with no scene opened, and checks
 * the gears, parts, money and paints that come of it. The fixture first stores what a finished
 * race or season would have left behind, then runs the payment and reads the result back from the
 * same settings. Because those settings live for a whole test, each payment begins by erasing the
 * gears, the money and the prize car's parts. Later tests turn to the experience, the wording of
 * gaps in the classification and the scene that follows the results. Places count from zero
 * throughout, so place 0 is the winner.
 */
#include "catalogue/alt_paints.h"
#include "championship/race_results.h"
#include "championship/race_rewards.h"
#include "championship/season.h"
#include "engine/core/random.h"
#include "rules/driver_points.h"
#include "rules/game_data.h"
#include "rules/race_type.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "support/race_rig.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

using enum RaceType;

class Payout : public testing::Test {
protected:
    // In a series of AI level 10, whose prize is parts for one fixed car. A season is raced in car #8 of a carset of
    // 47, and from its ninth round on only the cars that have scored start: as many as `entries`.
    Rewards pay(RaceType type, int place, int entries = 40, int rounds = 0, std::string_view prize = "Pardine") {
        // The entries are stored before the season is set up, and the same number serves
        // finishSeason as the count of cars that have scored.
        settings.set(keys::raceEntries, entries);
        if (rounds > 0) {
            finishSeason({"cup26", 8}, rounds, entries);
        } else {
            // A season paid earlier in the same test may have left its reward open, as when the
            // event cases follow the championship ones. Clearing it makes this a payment for a
            // race.
            settings.set(keys::championshipReward, 0);
        }
        return payFor(type, place, prize);
    }

    Rewards payFor(RaceType type, int place, std::string_view prize = "Pardine") {
        SeriesIndex::builtIn(1, 4).makeCurrent(settings);
        storeRaceType(settings, type);
        settings.set(keys::seriesPrize, prize);
        settings.set(keys::playerFinishPosition, place);
        // With the old amounts gone, the figures read after the payment are what this payment gave
        // and no running total.
        settings.erase(keys::gears, keys::prizeMoney, keys::carGears(prizeCar));
        return payRewards(settings, rig.cars, random);
    }

    // The hub's end of a season, in which the player and some of the others have scored.
    void finishSeason(const CarId& car, int rounds, int scorers) {
        const SeriesIndex series = SeriesIndex::builtIn(1, 4);
        settings.set(keys::seasonLength("14"), rounds);
        // A round equal to the length means that the rounds have all been raced.
        settings.set(keys::seasonRound("14"), rounds);
        settings.set(keys::seasonCarSeries("14"), car.carset);
        settings.set(keys::seasonCarChoice("14"), car.number);
        settings.set(keys::championshipReward, 1);
        // Points left by an earlier season in the same test would count as scorers. After a season
        // with 44 scorers, one with 30 would stop at once with too many.
        DriverPoints::erasePoints(settings, series);
        settings.set(keys::seasonPoints("14", car.number), 1);
        for (const CarId& other : startingCars(rig.cars, car.carset)) {
            // The player has scored already and is counted. The number is checked before each
            // further car scores, so the loop ends on the wanted number, or sooner if the starting
            // cars run out.
            if (DriverPoints::scorers(settings, series).size() >= static_cast<std::size_t>(scorers)) break;
            settings.set(keys::seasonPoints("14", other.number), 1);
        }
    }

    RaceRig rig;
    // This refers into the rig, and members are initialised in the order of their declaration, so
    // the rig has to stay above it.
    Settings& settings = rig.settings;
    // The fixed seed gives each run of a test the same draws.
    Random random{1};
    const CarId prizeCar{"cup20", 48};
};

// The season rows show the field at work. Fourth place after ten rounds is paid for 40 scorers and
// gets 40 gears, four a round; after five rounds the full 47 cars still start, and the same place
// gets 25, five a round.
TEST_F(Payout, GoesByPlaceFieldAndSeasonLength) {
    struct Case {
        RaceType type;
        int place, entries, rounds;
        int gears, parts;
    };
    // clang-format off
    constexpr Case cases[] = {
        {Single, 0, 40, 0, 5, 1}, {Single, 0, 0, 0, 5, 1}, {Single, 3, 10, 0, 3, 1}, {Single, 24, 40, 0, 0, 0},
        {Championship, 0, 40, 10, 50, 10}, {Championship, 3, 40, 10, 40, 5}, {Championship, 3, 40, 5, 25, 3},
        {Championship, 30, 40, 9, 5, 0}, {Championship, 30, 40, 7, 0, 0},
        {Event, 0, 40, 0, 0, 1}, {Event, 1, 40, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The distance from the start of the array is the row's index, which names the failing
        // case.
        SCOPED_TRACE(&c - cases);
        pay(c.type, c.place, c.entries, c.rounds);
        EXPECT_EQ(settings.get(keys::gears), c.gears);
        EXPECT_EQ(settings.get(keys::carGears(prizeCar)), c.parts);
        if (c.place != 0) continue;
        // Money is checked for winners. A single race has 0 rounds and counts as one, so it pays
        // 10000; ten rounds pay 100000, and an event pays 1000.
        EXPECT_EQ(settings.get(keys::prizeMoney), c.type == Event ? 1000 : 10000 * std::max(c.rounds, 1));
    }
}

// Gears for a title are a rate for the size of the field times the rounds. Over five rounds 47
// cars give 5 x 5 = 25, 34 give 4 x 5 = 20 and 12 give 3 x 5 = 15. Over ten rounds the scorers
// decide: 30 of them give 30 gears, 44 give 50.
TEST_F(Payout, ASeasonPaysForTheFieldOfItsLastRoundWhateverHasBeenStoredSince) {
    const struct {
        CarId car;
        int rounds, scorers;
        int gears;
    } cases[] = {
        {{"cup26", 8}, 5, 40, 25},  // 47 cars
        {{"irl24", 2}, 5, 40, 20},  // 34
        {{"irc00", 8}, 5, 40, 15},  // 12, paid as 24
        {{"cup26", 8}, 10, 30, 30}, {{"cup26", 8}, 10, 44, 50},
    };
    for (const auto& c : cases) {
        // Straight from the hub, the last race's entries are still stored; a visit to the main menu deletes them,
        // and a single race raced since leaves its own.
        for (const std::optional<int> entries : {std::optional(0), std::optional<int>(), std::optional(44)}) {
            SCOPED_TRACE(testing::Message() << c.car.carset << " " << c.rounds << " " << entries.value_or(-1));
            // The season is set up afresh for each stored number of entries, so that no payment
            // starts from what the one before it left.
            finishSeason(c.car, c.rounds, c.scorers);
            // An empty optional removes the key, which is a different state from a stored 0. The
            // trace shows it as -1.
            entries ? settings.set(keys::raceEntries, *entries) : settings.erase(keys::raceEntries);
            const Rewards paid = payFor(Championship, 0);
            EXPECT_TRUE(paid.forSeason);
            EXPECT_EQ(paid.gears, c.gears);
            EXPECT_EQ(settings.get(keys::gears), c.gears);
        }
    }
}

TEST_F(Payout, TwoGearsWinAPrizeThreeTimesInEight) {
    int prizes = 0;
    // Three in eight of 400 races are 150. The draws run on from one generator through the loop,
    // and with its fixed seed the count is the same on each run.
    for (int race = 0; race < 400; ++race) prizes += pay(Single, 12).prize.has_value();
    EXPECT_NEAR(prizes, 150, 25);
}

TEST_F(Payout, WithNoCarLeftToWinThePrizeIsPaidInGears) {
    // At class 6 a car takes no more parts, so raising each winnable car leaves the draw empty.
    // The win is then worth its usual 5 gears and 5 more in place of the prize.
    for (const auto carset : DriverNames::allWinnableCarsets) {
        for (const CarId& car : rig.cars.getCars(carset)) settings.set(keys::carClass(car), 6);
    }
    EXPECT_FALSE(pay(Single, 0, 40, 0, "Rarity1").prize);
    EXPECT_EQ(settings.get(keys::gears), 10);
}

// Tenth place in an event would win nothing by itself, as even second place does not. The message
// gives the parts won and then the car's total, both 25 because the parts were erased before the
// payment.
TEST_F(Payout, ACompletedMomentWinsItsSetPrizeFromAnyPlace) {
    settings.set(keys::momentComplete, 1);
    settings.set(keys::seriesPrizeAmt, "25");
    EXPECT_THAT(pay(Event, 9).prize.value().message(), testing::EndsWith(" +25\n(25)"));

    // The paint must bring its own driver, or the last expectation would have no name to compare.
    const AltPaint& paint = *std::ranges::find_if(AltPaints::all(), [](auto& alt) { return alt.driver.has_value(); });
    const CarId car = paint.id().car;
    settings.set(keys::momentComplete, 1);
    settings.set(keys::seriesPrizeAmt, liveryName(car, paint.alt));
    EXPECT_THAT(pay(Event, 9, 40, 0, "AltPaint").prize.value().message(), testing::EndsWith(" Alt Unlocked!"));
    EXPECT_EQ(settings.get(keys::altUnlocked(car, paint.alt)), 1);
    EXPECT_EQ(settings.get(keys::altDriver(car)), paint.driver);
}

TEST_F(Payout, ExperienceRoundsHalvesToEvenAndKnowsTheHighLevels) {
    EXPECT_EQ(raceExperience(0, 9), 19);
    EXPECT_EQ(raceExperience(15, 1), 138);
    EXPECT_EQ(raceExperience(5, 9), 28);

    settings.set(keys::level, 46);
    settings.set(keys::raceAILevel, 0);
    // The first 0 in the brackets' sum is the missing experience of a fresh save: a win at AI
    // level 0 adds 100, so gain and total agree.
    bookResults(settings, rig.cars, 0);
    EXPECT_EQ(settings.get(keys::expInfo), "+100 (100/" + std::to_string(GameData::levelExp(46)) + ")");
}

// Places 3 and 4 hold no car and are passed over. Place 2 has both a finish and a retirement, and
// the finish counts: retiring on lap 1 of 10 would have read +9 LAPS. A time of 1050 becomes
// +1.050, while 99999 is worded as a lap.
TEST_F(Payout, TheClassificationSkipsEmptyPlacesAndWordsEachGap) {
    settings.set(keys::raceLaps, 10);
    for (const auto& [place, time] : {std::pair{0, 0}, {1, 1050}, {2, 99999}}) {
        settings.set(keys::finishPosition(place), place);
        settings.set(keys::finishTime(place), time);
    }
    for (const auto& [place, lap] : {std::pair{2, 1}, {5, 10}, {6, 3}}) {
        settings.set(keys::dnfPosition(place), place);
        settings.set(keys::dnfLap(place), lap);
    }
    const auto gaps = [&](std::optional<int> finalLap) {
        std::vector<std::string> words;
        for (const ClassifiedCar& car : readClassification(settings, finalLap)) words.push_back(car.gap);
        return words;
    };
    // The car out on lap 3 is 10 - 3 = 7 laps down. The one out on lap 10 has missed none, yet its
    // gap still reads one lap.
    EXPECT_THAT(gaps(10), testing::ElementsAre("", "+1.050", "+1 LAP", "+1 LAP", "+7 LAPS"));
    EXPECT_EQ(gaps(std::nullopt), gaps(10)) << "before the game has run a race, the laps that it was set up with";
}

// A moment of history starts late in its race, whose laps the series' length knows nothing of.
TEST_F(Payout, RetiredCarsAreCountedDownFromTheLapTheRaceEndedOn) {
    // Counting from these 24 laps would put each retirement below zero. The final lap handed in is
    // used instead, so lap 388 of 400 gives 12.
    settings.set(keys::raceLaps, 24);
    settings.set(keys::finishPosition(0), 7);
    settings.set(keys::finishTime(0), 0);
    for (const auto& [place, lap] : {std::pair{1, 388}, {2, 397}, {3, 399}, {4, 400}}) {
        settings.set(keys::dnfPosition(place), place);
        settings.set(keys::dnfLap(place), lap);
    }
    std::vector<std::string> gaps;
    std::vector<std::int64_t> lapsDown;
    for (const ClassifiedCar& car : readClassification(settings, 400)) {
        gaps.push_back(car.gap);
        // -1 marks a car without a count, here the winner, and keeps it apart from a real 0.
        lapsDown.push_back(car.lapsDown.value_or(-1));
    }
    EXPECT_THAT(gaps, testing::ElementsAre("", "+12 LAPS", "+3 LAPS", "+1 LAP", "+1 LAP"));
    // The car that stopped on lap 400 keeps its true count of 0, although its wording above is
    // rounded up to one lap.
    EXPECT_THAT(lapsDown, testing::ElementsAre(-1, 12, 3, 1, 0));
}

TEST_F(Payout, ACareerRaceLeadsToItsHubAndAReplayPastTheRewards) {
    SeriesIndex::career().makeCurrent(settings);
    storeRaceType(settings, Championship);
    EXPECT_EQ(sceneAfterResults(settings, rig.cars), scenes::climbHub);
    settings.set(keys::eventReplay, 1);
    EXPECT_EQ(sceneAfterResults(settings, rig.cars), scenes::mainMenu);
}

}  // namespace
}  // namespace corvane::test
