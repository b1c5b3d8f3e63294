/*
 * Plays races through the running game rather than the rules alone, with a pilot of a chosen style
 * at the controls. A test starts a race with startRace(), or with chooseRace() and openRace() when
 * a setting has to be changed in between, then drives it and looks at the race state, the settings
 * or the answers of the playtest commands. Places count from 0, so 0 is a win.
 */
#include <nlohmann/json.hpp>

#include <numeric>

#include "engine/scene/scene.h"
#include "playtest/commands.h"
#include "race_fixture.h"
#include "rules/track_data.h"

// Whole races in the real game.
namespace corvane::test {
namespace {

using playtest::Style;

class RacingTest : public Racing {
protected:
    std::vector<int> starters() const {
        std::vector<int> numbers;
        for (const CarState& car : race().field) numbers.push_back(car.carNum);
        return numbers;
    }
};

TEST_F(RacingTest, EveryCircuitClassifiesEachStarterOnceHoweverWildTheRace) {
    int restarted = 0;
    for (const Circuit& circuit : TrackData::circuits()) {
        if (!circuit.layout) continue;
        SCOPED_TRACE(circuit.code);
        startRace({.circuit = std::string(circuit.code), .aiLevel = 4, .laps = 2, .wreckFreq = 3});
        ASSERT_EQ(game->scene(), circuit.code);
        // The numbers are copied before the drive, as the field they come from changes while the
        // race goes on.
        const std::vector<int> field = starters();
        const RaceStatus status = driveToEnd(Style::Reckless).status;
        EXPECT_TRUE(status == RaceStatus::Finished || status == RaceStatus::Retired);
        EXPECT_THAT(storedClassification(settings()), testing::UnorderedElementsAreArray(field));
        // Counts the races that went into overtime, so that the check after the loop shows that
        // the wild driving did bring restarts about.
        restarted += race().director.overtime ? 1 : 0;
    }
    EXPECT_GT(restarted, 3);
}

TEST_F(RacingTest, TheRacerBeatsAnIdleCarAndWinsAtTheLowestLevel) {
    const auto places = [&](Style style) {
        std::vector<int> places;
        for (const char* circuit : {"Bristol", "Atlanta", "Iowa", "Michigan", "Dover", "Miami"}) {
            startRace({.circuit = circuit, .car = 77});
            places.push_back(driveToEnd(style).place);
        }
        return places;
    };
    const std::vector<int> racer = places(Style::Racer);
    const std::vector<int> idle = places(Style::Idle);
    EXPECT_THAT(racer, testing::Contains(0));
    // A lower sum means better places over the six circuits, so the racer may lose to the idle car
    // on one of them and still pass.
    EXPECT_LT(std::accumulate(racer.begin(), racer.end(), 0), std::accumulate(idle.begin(), idle.end(), 0));
}

TEST_F(RacingTest, ASeedReplaysARaceExactly) {
    const auto play = [&] {
        // Each play begins with a fresh game, so that nothing left by the one before can change
        // the outcome.
        restart();
        startRace({.circuit = "Bristol", .laps = 3, .wreckFreq = 3});
        driveToEnd(Style::Reckless);
        return playtest::answer(*game, R"(["cars"])");
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
    // A different seed must change the cars, or the equality above could hold for a race that
    // ignores its seed.
    ++options.seed;
    EXPECT_NE(play(), first);
}

TEST_F(RacingTest, ThePauseHoldsTheRaceAndIsIgnoredOnceItIsOver) {
    startRace({.circuit = "Bristol", .laps = 1});
    runner().turnLeft();
    EXPECT_FALSE(race().playerCar().isChangingLane()) << "the controls are hidden until the green flag";
    runner().pauseGame();
    const std::int64_t steps = race().steps;
    game->wait(1);
    EXPECT_EQ(race().steps, steps);
    // Driving a paused race hands back the pause instead of running on to the end.
    EXPECT_EQ(drive(Style::Idle).status, RaceStatus::Paused);
    runner().unpauseGame();
    EXPECT_EQ(drive(Style::Idle).status, RaceStatus::Finished);
    runner().pauseGame();
    EXPECT_FALSE(race().gamePaused);
}

TEST_F(RacingTest, RetryingAChallengeForgetsItsRetirementsAndOvertime) {
    chooseRace({.circuit = "Bristol", .laps = 2, .wreckFreq = 1});
    settings().set(keys::raceMoment, "QZ10TWF");
    openRace();
    const std::size_t fieldSize = race().field.size();
    runToGreenFlag();
    // A blown engine and a caution give the race a retirement and overtime, and the assertions
    // below make sure that the retry has both to forget.
    race().field.back().blownEngine = true;
    race().director.cautionOut = true;
    ASSERT_EQ(driveToEnd(Style::Idle).status, RaceStatus::Lost);
    ASSERT_TRUE(race().director.overtime);
    ASSERT_FALSE(race().order.retired.empty());

    runner().retryChallenge();
    game->settle();
    EXPECT_EQ(race().status(), RaceStatus::Running);
    // The end is back at the two laps chosen.
    EXPECT_EQ(race().director.raceEnd, 2);
    EXPECT_EQ(race().field.size(), fieldSize);
    EXPECT_TRUE(storedClassification(settings()).empty());
}

TEST_F(RacingTest, ACarsObjectFollowsItAndHearsOfItsContacts) {
    struct Listener : Component {
        void onContactBegin(const Contact& contact) override { touched.push_back(contact.other->name()); }
        std::vector<std::string> touched;
    };
    chooseRace();
    // With the player alone on the track, no other car can take part in the contacts.
    settings().set(keys::customFieldOrder, "player");
    openRace();
    Object& player = *game->engine().scene().find("Player");
    const Listener& listener = player.add<Listener>();
    wreckPlayer();
    drive(Style::Idle, 50);
    EXPECT_THAT(listener.touched, testing::Contains("OuterWall"));
    // The race's y, along the track, is the scene's z.
    EXPECT_EQ(player.transform.position.z, race().playerCar().position.y);
}

TEST_F(RacingTest, TheDriverAnswersDriveAndCarsOnlyInARace) {
    const auto ask = [&](const char* command) { return nlohmann::json::parse(playtest::answer(*game, command)); };
    EXPECT_EQ(ask(R"(["drive", "racer", 10])")["ok"], false);
    startRace();
    // A style that does not exist is refused even while a race is running.
    EXPECT_EQ(ask(R"(["drive", "flying", 10])")["ok"], false);
    const nlohmann::json driven = ask(R"(["drive", "racer", 1000])")["value"];
    EXPECT_EQ(driven["state"], "running");
    EXPECT_EQ(driven["steps"], 1000);
    EXPECT_EQ(driven["lap"], 1);
    const nlohmann::json cars = ask(R"(["cars"])")["value"];
    ASSERT_EQ(cars.size(), race().field.size());
    // The comparison is strict, so the cars must come from the front of the field to the back, but
    // two level with each other may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(cars, [](const auto& a, const auto& b) { return a["z"] > b["z"]; }));
}

}  // namespace
}  // namespace corvane::test
