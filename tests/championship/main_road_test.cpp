// A new player's first hours. Nothing here writes to the save or opens a scene: it only taps, slides and drives.
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "save/keys/player.h"
#include "support/hearing.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

using playtest::Style;

// The helpers build on one another: a single race starts from the first series, and buying falls
// back on a whole single race when the money is gone. They count on the game standing at the main
// menu, where runSingleRace leaves it again.
class MainRoad : public Racing {
protected:
    void tap(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) game->tap(target);
    }

    // From the main menu.
    void chooseFirstSeries() {
        dismissAlert();
        tap({"Race", "SeriesMenu0", "SeriesChild00"});
    }

    void startSingleRace() {
        chooseFirstSeries();
        tap({"Car10", "Track1"});
    }

    // A drive stops at every caution, so the loop taps the restart and drives on until the status
    // is something else. The assertion on the scene leaves this helper but not the calling test,
    // whose later steps would still run after a failure.
    void raceToResults() {
        while (drive(Style::Racer).status == RaceStatus::Caution) game->tap("CautionRestart");
        game->tap("Results");
        ASSERT_EQ(game->scene(), scenes::raceResults);
    }

    void runSingleRace() {
        startSingleRace();
        raceToResults();
        // The first tap leaves the results for the rewards, the second leaves the rewards for the
        // menu.
        tap({"NextButton", "NextButton"});
    }

    // Buys parts of Cup '26 number 40 until the receipt has that title, racing for the money when it runs out.
    void buyPartsUntil(std::string_view title) {
        // The bound ends the loop when the title never turns up. A purchase that fails for want of
        // money uses up a try as well.
        for (int tries = 0; tries < 40; ++tries) {
            dismissAlert();
            tap({"Store", "Buycup2640"});
            // Both texts are read while the receipt is still open, because the next taps close it.
            // A receipt with the wanted title ends the loop before a race is run for money.
            const bool done = shows(title);
            const bool broke = shows("Oh no..");
            tap({"CloseAlert", "Back"});
            if (done) return;
            if (broke) runSingleRace();
        }
        FAIL() << "never saw " << title;
    }

    void changeSettings(std::initializer_list<std::pair<const char*, int>> sliders) {
        dismissAlert();
        game->tap("Settings");
        for (const auto& [slider, position] : sliders) game->slide(slider, position);
        game->tap("Back");
    }

    void quitRace() { tap({"pauseGame", "quitRace"}); }

    // The first seconds of the first race after a launch, in which the commentator welcomes the crowd.
    Recording hearRaceStart(int audio, int commentary) {
        // The loopback output is set before the restart, so that the game starts with sound that
        // can be read back. The restart itself is needed on each call, because the welcome belongs
        // to the first race after a launch.
        options.audio = AudioOutput::Loopback;
        restart();
        changeSettings({{"audioSlider", audio}, {"commentarySlider", commentary}});
        startSingleRace();
        Recording heard;
        // 180 frames at 60 a second are three seconds. One frame's worth of sound is rendered
        // after each frame of the game, so that the recording keeps step with the race.
        for (int frame = 0; frame < 180; ++frame) {
            game->runFrame();
            heard.append(game->engine().audio().render(1.0F / 60));
        }
        return heard;
    }
};

TEST_F(MainRoad, LeadsFromTheWelcomeThroughARaceAndASeasonToABetterCar) {
    EXPECT_TRUE(shows("Hey Rookie! You Need A Ride?"));
    chooseFirstSeries();
    // Car 40 is not on offer yet, which gives the purchases at the end of this test something to
    // change.
    EXPECT_FALSE(offers("Car40"));
    tap({"Car10", "Track1"});
    EXPECT_EQ(game->scene(), "Atlanta");
    raceToResults();
    // The place is kept as the results word it, to be found again later beside the circuit that
    // was raced.
    const std::string place = game->texts("OwnRow").front();
    game->tap("NextButton");
    EXPECT_TRUE(shows("Race Rewards"));
    EXPECT_GT(settings().get(keys::prizeMoney), 10000);
    game->tap("NextButton");
    // The level may be reached after the first race, during the season or with its rewards. The
    // flag gathers the sightings, and the test asks for at least one of them at the end.
    bool levelledUp = shows("Level Up");

    chooseFirstSeries();
    game->tap("Car10");
    EXPECT_TRUE(shows(place, "Track1") && shows("N/A", "Track0"));
    tap({"All 3 Rounds", "GoRace"});
    raceToResults();

    // Restarting between the first and second rounds shows that the season's progress comes back
    // from the save: one of three rounds is raced, hence R2/3.
    restart();
    levelledUp = levelledUp || shows("Level Up");
    dismissAlert();
    tap({"Race", "SeriesMenu0"});
    EXPECT_TRUE(shows("Continue Championship (R2/3)", "SeriesChild00"));
    game->tap("SeriesChild00");
    for (const char* round : {"Round 2/3", "Round 3/3"}) {
        EXPECT_TRUE(shows(round));
        EXPECT_FALSE(offers("EndSeason"));
        game->tap("GoRace");
        raceToResults();
        game->tap("NextButton");
    }
    EXPECT_TRUE(shows("Championship Finished"));
    EXPECT_FALSE(offers("GoRace"));
    // One single race and three rounds make four starts; the restart neither loses nor repeats
    // one.
    EXPECT_EQ(settings().get(keys::totalStarts), 4);
    const std::string standing = game->texts("OwnRow").front();
    // Standing and money are read before the season is ended, since the tap pays the rewards and
    // leaves the hub.
    const int money = settings().get(keys::prizeMoney);
    game->tap("EndSeason");
    EXPECT_TRUE(mentions("Championship Rewards - " + standing));
    EXPECT_GT(settings().get(keys::prizeMoney), money);
    game->tap("NextButton");
    EXPECT_TRUE(levelledUp || shows("Level Up"));

    dismissAlert();
    tap({"Race", "SeriesMenu0"});
    EXPECT_TRUE(offers("SeriesChild01"));
    EXPECT_FALSE(mentions("Continue Championship") || mentions("Collect Championship Rewards"));
    tap({"Back", "Back"});

    // The order matters: the first pass buys until the car is unlocked and shows R, and the second
    // goes on with the same car until it shows D.
    for (const auto& [receipt, letter] : {std::pair{"Car Unlocked!", "R"}, std::pair{"Car Leveled Up!", "D"}}) {
        buyPartsUntil(receipt);
        dismissAlert();
        game->tap("Garage");
        EXPECT_TRUE(offers("Car40") && shows(letter, "Car40")) << receipt;
        game->tap("Back");
    }
}

TEST_F(MainRoad, TheNextRaceGoesByTheSettings) {
    startSingleRace();
    // The first race runs on the settings of a new save and supplies the values that the second
    // race is compared with.
    const float farCamera = race().director.cameraSize;
    EXPECT_NE(race().director.cameraRoll, 0);
    EXPECT_FALSE(race().player.steersWhileHeld);
    EXPECT_EQ(game->engine().targetFrameRate, 60);
    quitRace();

    changeSettings({{"cameraRotateSlider", 0}, {"cameraZoomSlider", 3}, {"qualitySlider", 1}, {"steeringSlider", 1}});
    startSingleRace();
    EXPECT_LT(race().director.cameraSize, farCamera);
    EXPECT_EQ(race().director.cameraRoll, 0);
    EXPECT_TRUE(race().player.steersWhileHeld);
    EXPECT_EQ(game->engine().targetFrameRate, 30);
}

TEST_F(MainRoad, WithCautionsOffNotEvenARecklessDriverWrecks) {
    // The first pair is the control: if the reckless driver did not wreck with cautions on, a
    // finish with them off would prove nothing.
    for (const auto& [cautions, wrecks] : {std::pair{3, true}, std::pair{1, false}}) {
        restart();
        changeSettings({{"cautionsSlider", cautions}});
        startSingleRace();
        EXPECT_EQ(drive(Style::Reckless).status != RaceStatus::Finished, wrecks) << cautions;
    }
}

TEST_F(MainRoad, TheSoundSettingsAreHeard) {
    const Recording withoutVoice = hearRaceStart(1, 0);
    EXPECT_GT(withoutVoice.level(), 0);
    // The voice has to add more than a tenth to the level, so that a slight difference between two
    // recordings does not pass for speech.
    EXPECT_GT(hearRaceStart(1, 1).level(), 1.1F * withoutVoice.level());
    // The peak is checked here and not the level, so a single sample that is not zero fails.
    // Commentary is still on, which shows that the audio slider silences it too.
    EXPECT_EQ(hearRaceStart(0, 1).peak(), 0);
}

}  // namespace
}  // namespace corvane::test
