/*
 * These tests drive the series menu by taps and read back two things: the text that is on screen
 * and the settings that a choice leaves behind. Each test first calls openMenu, which writes the
 * player's level, opens the scene and picks one of its menus. Choosing a series leads on to the
 * garage and then to the tracks, so a test can follow a value from the menu to the race setup.
 */
#include <fmt/core.h>

#include "rules/track_data.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/keys/store.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

class SeriesSelect : public Play {
protected:
    // The level is written before the scene opens, so the menu already finds it. The default of 50
    // is high enough for the series that the other tests tap.
    void openMenu(int menu, int level = 50) {
        settings().set(keys::level, level);
        game->open(scenes::seriesSelect);
        game->tap("SeriesMenu" + std::to_string(menu));
    }
};

TEST_F(SeriesSelect, ASeriesAboveThePlayersLevelShowsItsTermsButCannotBeChosen) {
    openMenu(1, 4);
    EXPECT_FALSE(offers("SeriesChild10"));
    game->tap("loadSeriesRequirements", "SeriesChild11");
    EXPECT_TRUE(shows("Level: 10+ \nDriver Class: D+ \n"));
    game->tap("closeEntryReqsPopup");
    game->tap("loadEventRewards", "SeriesChild11");
    EXPECT_FALSE(game->texts("rewardsGrid").empty());
    game->tap("closeRewardsPopup");

    // Level 5 is the exact threshold of series 10: at 4 it was not offered, and one level more
    // lets the same tap through to the garage.
    openMenu(1, 5);
    game->tap("SeriesChild10");
    EXPECT_EQ(game->scene(), scenes::garage);
    EXPECT_EQ(settings().get(keys::seriesTrackList), "1,10,5,15");
    EXPECT_EQ(settings().get(keys::aiDifficulty), 2);
    EXPECT_EQ(settings().get(keys::subseriesMinClass), 1);
    EXPECT_EQ(settings().get(keys::seriesPrize), "Rarity1");

    dismissAlert();
    game->tap("Back");
    game->tap("SeriesMenu0");
    game->tap("Back");
    EXPECT_EQ(game->scene(), scenes::seriesSelect);
    game->tap("Back");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
    // Backing out to the main menu must also drop the path that was begun, not just change the
    // scene.
    EXPECT_FALSE(settings().has(keys::activePath));
}

TEST_F(SeriesSelect, ASeriesTellsTheLapsThatItsRacesRun) {
    const CarId car{"cup26", 8};
    settings().set(keys::carUnlocked(car), 1);
    settings().set(keys::carClass(car), 3);
    openMenu(1);
    // The lap setting is a multiplier: 2 reads as 4% and as 6 to 20 laps, and the race then runs
    // twice the track's own laps. In the next test 3 reads as 6% and as 9 to 30 laps.
    EXPECT_TRUE(shows("4% Laps", "SeriesChild11"));
    game->tap("loadLapsSlider", "SeriesChild11");
    EXPECT_TRUE(shows("Between 6 and 20 Laps"));
    game->tap("closeLapsPopup");
    // Opening and closing the slider without moving it must store nothing, so the series stays on
    // its default.
    EXPECT_FALSE(settings().has(keys::customLaps("11")));

    game->tap("SeriesChild11");
    dismissAlert();
    game->tap("Car8");
    const int laps = 2 * TrackData::getTrackLaps(1);
    EXPECT_TRUE(shows(fmt::format("Laps {}", laps), "Track0"));
    game->tap("Track0");
    EXPECT_EQ(settings().get(keys::raceLaps), laps);
}

TEST_F(SeriesSelect, LapsAndDifficultyAreKeptForEachSeries) {
    openMenu(0);
    game->tap("loadLapsSlider", "SeriesChild04");
    EXPECT_FALSE(settings().has(keys::customLaps("04")));
    game->slide("lapsSlider", 3);
    EXPECT_TRUE(shows("Between 9 and 30 Laps"));
    game->tap("closeLapsPopup");
    game->tap("loadDifficultySlider", "SeriesChild04");
    game->slide("difficultySlider", 9);
    EXPECT_TRUE(shows("Note: Difficulty cannot be set lower than the default (70%)"));
    game->tap("closeDifficultyPopup");

    EXPECT_TRUE(shows("6% Laps", "SeriesChild04") && shows("140% Difficulty", "SeriesChild04"));
    // Series 03 is the control: it keeps 2% and 60% while its neighbour changes, which would fail
    // if both shared one key.
    EXPECT_TRUE(shows("2% Laps", "SeriesChild03") && shows("60% Difficulty", "SeriesChild03"));
    EXPECT_EQ(settings().get(keys::customLaps("04")), 3);
    EXPECT_EQ(settings().get(keys::customDifficulty("04")), 9);
}

TEST_F(SeriesSelect, TheModsMenuSaysWhenItIsEmpty) {
    openMenu(10);
    EXPECT_TRUE(shows("Install a mod containing a custom race series to get started!"));
    // A listed mod that brings no series still leaves the menu empty, but the wording turns from
    // "a mod" to "mods". The menu is opened again to pick up the new list.
    settings().set(keys::modsList, "gone1|Gone");
    openMenu(10);
    EXPECT_TRUE(shows("Install mods containing a custom race series to get started!"));
}

}  // namespace
}  // namespace corvane::test
