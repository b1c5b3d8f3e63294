/*
 * Opens the game's screens and popups at several window shapes and looks for labels whose text had
 * to be cut short. Scenes are taken from the engine's own list, menu popups from a table of save
 * values and taps, and the career's screens from a sequence that plays a career forward. Each step
 * resizes the engine, reaches the place anew, checks that something can be tapped there and then
 * walks the visible widgets. One game lasts for a whole test, so settings written for one step are
 * still there in the next.
 */
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "save/keys/career.h"
#include "save/keys/player.h"
#include "save/keys/season.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

using Screens = test::Play;

// From 4:3, the narrowest, to 20:9, the widest, with 16:9 both small and large.
constexpr Screen everyShape[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {800, 360}, {3840, 2160}};

// Answers how many texts it saw.
int expectNoTextCut(Widget& top) {
    int texts = 0;
    forEachVisible(top, [&texts](Widget& widget) {
        if (auto* label = dynamic_cast<Label*>(&widget)) {
            // An empty label is checked but not counted, so a count above zero means that there
            // was something to read.
            texts += label->text().empty() ? 0 : 1;
            EXPECT_FALSE(label->typeset().cutShort) << label->text();
        }
    });
    return texts;
}

TEST_F(Screens, NoTextIsCutAndEveryScreenHasAWayOnAtAnyWindowShape) {
    for (const Screen size : everyShape) {
        game->engine().resize(size);
        for (const std::string& name : game->engine().sceneNames()) {
            // Scenes without a folder in their name are left out.
            if (name.find('/') == std::string::npos) continue;
            SCOPED_TRACE(name + " at " + std::to_string(size.width));
            game->open(name);
            EXPECT_FALSE(game->controls().empty());
            expectNoTextCut(game->engine().scene().ui().root());
        }
    }
}

// A popup of the menus, the save that it needs and the taps that open it in its scene. "Buy" takes the store's first
// pick.
struct MenuPopup {
    std::string_view scene;
    std::vector<std::pair<std::string_view, int>> save;
    std::vector<std::string_view> taps;
};

const MenuPopup menuPopups[] = {
    {"Menus/MainMenu", {{"Level", 7}, {"Exp", 99999}}, {}},
    {"Menus/Garage", {}, {"Car8"}},
    {"Menus/Garage", {}, {"SeriesSelect"}},
    {"Menus/Garage", {}, {"Car8", "showGarageTransferDriverPanel"}},
    {"Menus/Garage", {}, {"Car8", "showGarageTransferManufacturerPanel"}},
    {"Menus/Garage", {}, {"Car8", "showGarageTransferTeamPanel"}},
    {"Menus/Garage", {}, {"Car8", "showGarageTransferNumberPanel"}},
    {"Menus/Garage", {}, {"Car8", "showGarageChangePaintPanel"}},
    {"Menus/Garage", {}, {"SeriesSelect", "cup20", "Car16", "showGarageChangePaintPanel"}},
    {"Menus/Garage", {}, {"Car8", "showGarageTransferDriverPanel", "Ashford-Blythe", "confirmTransfer"}},
    {"Menus/Garage", {}, {"SeriesSelect", "irc00", "Car8"}},
    {"Menus/Garage", {}, {"SeriesSelect", "irl24", "Car4"}},
    {"Menus/Garage", {}, {"syncWithCloud"}},
    {"Menus/Store", {{"Gears", 0}}, {"MysteryGarage"}},
    {"Menus/Store", {{"AltPaintVouchers", 0}}, {"GuaranteedAltVoucher"}},
    {"Menus/Store", {{"Gears", 10}}, {"FullTank"}},
    {"Menus/Store", {{"Gears", 500}}, {"SponsorshipDeal"}},
    {"Menus/Store", {{"PrizeMoney", 99999}, {"Gears", 99}}, {"Buy"}},
    {"Menus/Mods", {}, {"openCreate"}},
    {"Menus/Mods", {}, {"openDelete"}},
    {"Menus/Events", {}, {"Event6", "loadEventRequirements"}},
    {"Menus/Events", {}, {"Event6", "loadEventRewards"}},
    {"Menus/PaintBooth", {}, {"savePaint"}},
};

TEST_F(Screens, NoMenuPopupCutsItsTextAtAnyWindowShape) {
    for (const Screen size : everyShape) {
        game->engine().resize(size);
        for (const MenuPopup& popup : menuPopups) {
            std::string path(popup.scene);
            for (const std::string_view tap : popup.taps) path.append(" > ").append(tap);
            SCOPED_TRACE(path + " at " + std::to_string(size.width));
            // Must come before the scene is opened, so that the scene finds the values. They are
            // written again for each popup because earlier rows leave theirs behind: Gears goes
            // through 0, 10, 500 and 99.
            for (const auto& [key, value] : popup.save) settings().setNamed(key, value);
            game->open(popup.scene);
            for (const std::string_view tap : popup.taps) {
                if (tap != "Buy") {
                    game->tap(tap);
                    continue;
                }
                // The names behind "Buy" are not fixed here, so the first control that begins with
                // it is taken. The loop has to stop after that tap, which may change what the
                // screen offers. If no control matches, nothing is tapped and the check for a
                // popup below fails.
                for (const playtest::Control& control : game->controls()) {
                    if (!control.name.starts_with("Buy")) continue;
                    game->tap(control.name);
                    break;
                }
            }
            EXPECT_FALSE(game->controls().empty());
            // Counted on the overlay alone, since texts of the screen beneath would hide that no
            // popup came up.
            EXPECT_GT(expectNoTextCut(game->engine().scene().ui().overlay()), 0) << "no popup is up";
            expectNoTextCut(game->engine().scene().ui().screen());
        }
    }
}

// The popups of the series selection and the career, and the career's screens with the longest names a driver can
// be given: none of them is reached by opening a scene alone.
class SeasonScreens : public Screens {
protected:
    // A target is looked for inside `within`, or anywhere when that is empty. This tells apart
    // buttons that carry the same name in several rows.
    struct Tap {
        std::string target;
        std::string within;
    };

    // Brings the game to a popup or a screen afresh at every window shape, from wherever it stands.
    void atEveryShape(std::string_view what, const std::function<void()>& reach, std::string_view wayOut) {
        for (const Screen size : everyShape) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(size.width));
            game->engine().resize(size);
            reach();
            EXPECT_TRUE(offers(wayOut));
            expectNoTextCut(game->engine().scene().ui().root());
        }
    }

    // Only prepares the taps; nothing happens until the result is called. The closure owns the
    // list but keeps a mere view of the scene's name, which must outlive it.
    std::function<void()> tapping(std::string_view scene, std::vector<Tap> taps) {
        return [this, scene, taps = std::move(taps)] {
            game->open(scene);
            for (const auto& [target, within] : taps) game->tap(target, within);
        };
    }
};

TEST_F(SeasonScreens, NoPopupOrCareerScreenCutsItsTextAtAnyWindowShape) {
    dismissAlert();
    settings().set(keys::level, 30);
    // series(5, {"loadLapsSlider", "SeriesChild54"}) opens the selection, taps SeriesMenu5 and
    // then the loadLapsSlider inside SeriesChild54.
    const auto series = [&](int menu, Tap tap) {
        return tapping(scenes::seriesSelect, {{"SeriesMenu" + std::to_string(menu)}, std::move(tap)});
    };
    atEveryShape("entry requirements", series(5, {"loadSeriesRequirements", "SeriesChild511"}), "closeEntryReqsPopup");
    atEveryShape("possible rewards", series(0, {"loadEventRewards", "SeriesChild00"}), "closeRewardsPopup");
    atEveryShape("race length", series(5, {"loadLapsSlider", "SeriesChild54"}), "closeLapsPopup");
    atEveryShape("difficulty", series(5, {"loadDifficultySlider", "SeriesChild54"}), "closeDifficultyPopup");
    atEveryShape("no mod series", tapping(scenes::seriesSelect, {{"SeriesMenu10"}}), "hidePopup");

    game->open(scenes::climbNew);
    // W is among the widest letters, so these names ask for the most room wherever the driver is
    // mentioned.
    game->type("firstNameInput", std::string(30, 'W'));
    game->type("lastNameInput", std::string(30, 'W'));
    game->tap("newClimb");
    // From here on the order counts: each step relies on the career as the steps before have left
    // it. These run before any contract is accepted.
    atEveryShape("career without a drive", tapping(scenes::climbHub, {}), "advanceTime");
    atEveryShape("contract offer", tapping(scenes::climbHub, {{"Email0"}}), "emailPopupDecisionYes");
    // The welcome is written on a new career's first visit only.
    const auto welcome = tapping(scenes::climbHub, {{"Welcome To Div Avuvo!"}});
    // Setting the index back before each visit has the welcome written anew for every shape.
    atEveryShape(
        "welcome", [&] { settings().set(keys::emailIndex, 0), welcome(); }, "hideEmailPopup");
    atEveryShape("driver for hire", tapping(scenes::climbHub, {{"advanceTime"}}), "hidePopup");

    // Called on the spot and only once: it accepts the offer and moves time on, and the steps
    // below need that contract.
    tapping(scenes::climbHub, {{"Email0"}, {"emailPopupDecisionYes"}, {"advanceTime"}})();
    // The key contains the contracted number, so it can be built only after the offer has been
    // taken.
    settings().set(keys::seasonPoints("999", settings().get(keys::contractedNumber)), 480);
    atEveryShape("first race week", tapping(scenes::climbHub, {}), "advanceTime");
    atEveryShape("team welcome", tapping(scenes::climbHub, {{"Welcome To The Team"}}), "hideEmailPopup");
    // The same button brought up the driver for hire popup while there was no contract; now it
    // leads on to the championship.
    atEveryShape("the career's championship hub", tapping(scenes::climbHub, {{"advanceTime"}}), "GoRace");
}

}  // namespace
}  // namespace corvane
