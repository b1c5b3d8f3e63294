/*
 * Drives the settings screen through the game's own controls and checks both the labels it shows
 * and the values it leaves in the save. One test moves every listed slider and then restarts, and
 * the other deletes the career and compares the save's keys with a snapshot.
 */
#include "save/keys/career.h"
#include "save/keys/player.h"
#include "save/keys/season.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

using SettingsScreen = Play;

TEST_F(SettingsScreen, EachSliderStoresItsOptionAndShowsItOnTheNextVisit) {
    const struct {
        std::string slider;
        IntKey key;
        const char* before;
        int position;
        const char* after;
    } cases[] = {
        {"audioSlider", keys::audioOn, "On", 0, "Muted"},
        {"commentarySlider", keys::commsOn, "On", 0, "Muted"},
        {"cameraRotateSlider", keys::cameraRotate, "On", 0, "Off"},
        {"cameraZoomSlider", keys::cameraZoom, "Far", 3, "Close"},
        {"cautionsSlider", keys::wreckFreq, "Less", 1, "Off"},
        {"qualitySlider", keys::fpsLimit, "High", 3, "Max"},
        {"overtimeSlider", keys::maxOvertime, "3", 3, "5"},
        {"steeringSlider", keys::steeringType, "Fixed", 1, "Free"},
    };
    // A zero, an out-of-range value and a missing key go in before the screen opens. The table
    // still expects "Less", "Far" and "On" for them.
    settings().set(keys::wreckFreq, 0);
    settings().set(keys::cameraZoom, 77);
    settings().erase(keys::commsOn);
    dismissAlert();
    game->tap("Settings");
    EXPECT_TRUE(settings().has(keys::steeringType));
    // Opening the screen stores some defaults but not this one, although its label already reads
    // "3".
    EXPECT_FALSE(settings().has(keys::maxOvertime));

    for (const auto& [slider, key, before, position, after] : cases) {
        EXPECT_TRUE(shows(before, slider + "Label")) << slider;
        game->slide(slider, position);
        EXPECT_TRUE(shows(after, slider + "Label")) << slider;
        EXPECT_EQ(settings().get(key, -1), position) << slider;
    }
    restart();
    game->tap("Settings");
    for (const auto& option : cases) EXPECT_TRUE(shows(option.after, option.slider + "Label")) << option.slider;
}

TEST_F(SettingsScreen, DeletingTheCareerTouchesNothingElse) {
    settings().set(keys::seasonPoints("04", 109), 40);
    game->open(scenes::settings);
    // Taken after the screen has opened, so the defaults it writes count as present.
    Settings::Values before = settings().all();

    settings().set(keys::climbFirstName, "Ada");
    settings().set(keys::contractedSeries, "cts25");
    settings().set(keys::seasonPoints("999", 109), 40);
    settings().set(keys::climbResult(0), 3);
    settings().set(keys::aiReputation({"xfi25", 7}), 900);
    game->tap("DeleteClimb");

    EXPECT_EQ(game->scene(), scenes::mainMenu);
    // A key missing from the snapshot makes erase return 0 and fails here. Whatever remains
    // afterwards is a key the deletion wrongly removed.
    for (const auto& [name, value] : settings().all()) EXPECT_TRUE(before.erase(name)) << name;
    EXPECT_THAT(before, testing::IsEmpty());
}

}  // namespace
}  // namespace corvane::test
