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

constexpr Screen everyShape[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {800, 360}, {3840, 2160}};

void expectNoTextCut(Widget& top) {
    forEachVisible(top, [](Widget& widget) {
        if (auto* label = dynamic_cast<Label*>(&widget)) {
            EXPECT_FALSE(label->typeset().cutShort) << label->text();
        }
    });
}

TEST_F(Screens, NoTextIsCutAndEveryScreenHasAWayOnAtAnyWindowShape) {
    for (const Screen size : everyShape) {
        game->engine().resize(size);
        for (const std::string& name : game->engine().sceneNames()) {
            if (name.find('/') == std::string::npos) continue;
            SCOPED_TRACE(name + " at " + std::to_string(size.width));
            game->open(name);
            EXPECT_FALSE(game->controls().empty());
            expectNoTextCut(game->engine().scene().ui().root());
        }
    }
}

// The popups of the series selection and the career, and the career's screens with the longest names a driver can
// be given: none of them is reached by opening a scene alone.
class SeasonScreens : public Screens {
protected:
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
    const auto series = [&](int menu, Tap tap) {
        return tapping(scenes::seriesSelect, {{"SeriesMenu" + std::to_string(menu)}, std::move(tap)});
    };
    atEveryShape("entry requirements", series(5, {"loadSeriesRequirements", "SeriesChild511"}), "closeEntryReqsPopup");
    atEveryShape("possible rewards", series(0, {"loadEventRewards", "SeriesChild00"}), "closeRewardsPopup");
    atEveryShape("race length", series(5, {"loadLapsSlider", "SeriesChild54"}), "closeLapsPopup");
    atEveryShape("difficulty", series(5, {"loadDifficultySlider", "SeriesChild54"}), "closeDifficultyPopup");
    atEveryShape("no mod series", tapping(scenes::seriesSelect, {{"SeriesMenu10"}}), "hidePopup");

    game->open(scenes::climbNew);
    game->type("firstNameInput", std::string(30, 'W'));
    game->type("lastNameInput", std::string(30, 'W'));
    game->tap("newClimb");
    atEveryShape("career without a drive", tapping(scenes::climbHub, {}), "advanceTime");
    atEveryShape("contract offer", tapping(scenes::climbHub, {{"Email0"}}), "emailPopupDecisionYes");
    // The welcome is written on a new career's first visit only.
    const auto welcome = tapping(scenes::climbHub, {{"Welcome To Div Avuvo!"}});
    atEveryShape(
        "welcome", [&] { settings().set(keys::emailIndex, 0), welcome(); }, "hideEmailPopup");
    atEveryShape("driver for hire", tapping(scenes::climbHub, {{"advanceTime"}}), "hidePopup");

    tapping(scenes::climbHub, {{"Email0"}, {"emailPopupDecisionYes"}, {"advanceTime"}})();
    settings().set(keys::seasonPoints("999", settings().get(keys::contractedNumber)), 480);
    atEveryShape("first race week", tapping(scenes::climbHub, {}), "advanceTime");
    atEveryShape("team welcome", tapping(scenes::climbHub, {{"Welcome To The Team"}}), "hideEmailPopup");
    atEveryShape("the career's championship hub", tapping(scenes::climbHub, {{"advanceTime"}}), "GoRace");
}

}  // namespace
}  // namespace corvane
