/*
 * Tests the shared menu parts, by running them in a real engine and looking at the scene they
 * leave behind. Most tests put widgets or components on the stage, let a set time pass and compare
 * positions, visibility or settings, so the durations given to run() add up within a test. Scene
 * changes are tested by registering empty scenes under the names the parts ask for. Settings are
 * local to the tests that need them.
 */
#include "ui_kit/kit.h"

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/ui/gui.h"
#include "rules/game_data.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"
#include "support/stage.h"
#include "ui_kit/accordion_section.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/common_gui.h"
#include "ui_kit/menu_button.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/scene_scripts.h"
#include "ui_kit/singleton.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;
using Kit = test::Stage;

TEST_F(Kit, RowsGrowInAfterTheirStagger) {
    const Widget& row = put(stack().with<UIAnimate>(UIAnimate::entrance(40)));
    // Each time counts on from the last: the row has no width at 0.4 seconds, half at 0.65 and all
    // of it at 0.9.
    for (const auto& [seconds, scale] : {std::pair{0.4, 0.0}, {0.25, 0.5}, {0.25, 1.0}}) {
        run(seconds);
        EXPECT_NEAR(row.transform.scale.x, scale, 1e-3);
    }
}

TEST_F(Kit, CardsFlipAndCamerasShakeBack) {
    Object& thing = scene().create("Thing");
    auto& animate = thing.add<UIAnimate>(UIAnimate::Options{.animOffset = 3});
    animate.setCardDown();
    animate.flipCardXStart();
    animate.flipCardBacking();
    animate.shakeCamX({0, 5, -10}, 0.3F);
    // The flip and the shake run side by side on one object. The shake is seen in its position,
    // the flip in its scale and yaw.
    run(0.1);
    EXPECT_FLOAT_EQ(thing.transform.position.x, 0.3F);
    // At 0.75 seconds in all, the shake must have ended on exactly the position it was given, with
    // no remainder of the offset, while the card is still at full width.
    run(0.65);
    EXPECT_EQ(thing.transform.position, Vec3(0, 5, -10));
    EXPECT_EQ(thing.transform.scale.x, 1);
    // At 0.8 seconds the card is edge on: no width, and turned to 270 degrees.
    run(0.05);
    EXPECT_EQ(thing.transform.scale.x, 0);
    EXPECT_NEAR(thing.transform.yaw, 270, 1e-3);
}

TEST(AlertBar, IsMeasuredInWholeStepsAndNeverBreaks) {
    // The widths fit current times the whole part of 330 / target, plus 1, held between 0 and 330.
    // So 3 of 10 is 3 * 33 + 1 = 100, and 150 of 200 is 150 * 1 + 1 = 151. For 400 of 500 the step
    // is 0, which leaves 1. A target of 0 counts as full, and the largest int must not overflow on
    // its way to 330.
    const std::array<int, 3> cases[] = {{3, 10, 100}, {10, 10, 330}, {0, 10, 1},  {150, 200, 151},     {400, 500, 1},
                                        {1, 0, 330},  {0, -4, 1},    {-9, 10, 0}, {2147483647, 1, 330}};
    for (const auto& [current, target, width] : cases) {
        EXPECT_EQ(AlertManager::progressWidth(current, target), width) << current << "/" << target;
    }
}

TEST_F(Kit, TheAlertShowsOnlyWithContentAndKeepsItsPictureUntilHidden) {
    AlertManager& alerts = AlertManager::addTo(scene());
    Picture& image = *scene().find<Picture>("AlertImage");
    // A title and a picture are not content enough: without a text the alert stays hidden.
    alerts.showPopup("Nothing", "", logoPicture);
    EXPECT_FALSE(alerts.showing());

    // The test keeps its own pointer to the texture, so the comparison below proves that the very
    // same picture is still shown, not merely one like it.
    const auto own = std::make_shared<Texture>(Image(4, 2));
    alerts.showPopup("Parts", "Three more", logoPicture, true, 3, 10, own);
    run(1);
    EXPECT_TRUE(scene().find<Label>("AlertLabel")->visible());
    EXPECT_EQ(scene().find<Label>("AlertLabel")->text(), "3/10");
    // Replaces an alert that is still up. No progress is passed this time, so the counter must go,
    // while the earlier picture stays because no new one is named.
    alerts.showPopup("News", "No picture of its own", "");
    run(1);
    EXPECT_EQ(image.texture(), own);
    EXPECT_FALSE(scene().find<Label>("AlertLabel")->visible());

    // Hiding is what clears the alert: the title returns to its placeholder and the texture is let
    // go.
    tap(*scene().find<Widget>("hidePopup"));
    EXPECT_FALSE(alerts.showing());
    EXPECT_EQ(scene().find<Label>("AlertTitle")->text(), "Waiting..");
    EXPECT_FALSE(image.texture());
}

TEST_F(Kit, SectionsSlideFadeAndCloseEachOther) {
    Widget& list = put(column());
    const auto addSection = [&list](bool open) -> Widget& {
        AccordionSection::Options parts{.openOnStart = open, .closeOthersOnOpen = true};
        // The column is built before the section is attached, since binding its widgets is what
        // fills in the arrow, header and body of the options.
        auto node = column(button(stack().bind(parts.arrow)).height(50).bind(parts.header),
                           stack().name("Body").height(200).bind(parts.body));
        return list.append(std::move(node).with<AccordionSection>(parts));
    };
    Widget& first = addSection(true);
    Widget& second = addSection(false);
    Widget& body = *second.find<Widget>("Body");

    // The first section is open and takes 50 + 200 = 250 units, so the header of the second
    // reaches from 250 to 300 and this tap lands in its middle.
    tap({100, 275});
    run(0.15);
    // Partway through, the section has begun to grow from its 50 units towards 250, but its body
    // is not yet shown.
    EXPECT_THAT(onScreen(second).height, testing::AllOf(testing::Gt(60), testing::Lt(240)));
    EXPECT_FALSE(body.visible());
    run(0.3);
    // The first has shrunk to its header of 50, which moves the second up to 50. Its height is
    // again header and body, 50 + 200.
    EXPECT_EQ(onScreen(second), (Rect{0, 50, 1280, 250}));
    EXPECT_TRUE(body.alpha == 1 && body.interactive);
    EXPECT_FALSE(first.get<AccordionSection>()->IsOpen());

    // Closed and opened again before the first slide can be taken as finished. The height must
    // come back to 250 exactly, so an interrupted slide may not leave its halfway height behind as
    // the new measure.
    second.get<AccordionSection>()->Toggle();
    run(0.2);
    second.get<AccordionSection>()->Toggle();
    run(1);
    EXPECT_EQ(onScreen(second).height, 250);
    // The first child of the section is its header, and the first child of that is the arrow,
    // which is turned half round while the section is open.
    EXPECT_NEAR(second.widgets()[0]->widgets()[0]->transform.roll, -180, 1e-3);
}

TEST_F(Kit, ALinkGoesBeforeASceneAndAStoredSeasonIsResumedOnlyInItsCarOrForgotten) {
    for (const auto name : {scenes::seriesSelect, scenes::championshipHub}) engine.addScene(name, [](Scene&) {});
    // The button has both a scene and a link. The link is opened and the scene must not even be
    // pending.
    tap(put(button().with<MenuButton>(scenes::seriesSelect, "https://example.org")));
    EXPECT_THAT(platform.openedUrls, testing::ElementsAre("https://example.org"));
    EXPECT_FALSE(engine.sceneChangePending());

    // A season of an earlier release, in round 3 of 5 of the series chosen last, with car #8 of its carset.
    const auto storeSeason = [](Settings& settings) {
        settings.set(keys::currentSeriesIndex, "04");
        settings.set(keys::seasonRound("04"), 2);
        settings.set(keys::seasonLength("04"), 5);
        settings.set(keys::seasonCarSeries("04"), "cup26");
        settings.set(keys::championshipSubseries, "04");
        settings.set(keys::championshipCarSeries, "cup26");
        settings.set(keys::championshipCarChoice, 8);
        settings.set(keys::championshipCarTexture, "cup26livery8alt1");
    };
    // Each case takes a complete stored season and spoils one thing in it, so a failure points at
    // the one check that let it through. The first leaves it whole, to show that the others fail
    // for their own reason.
    const struct {
        std::string_view save;
        std::function<void(Settings&)> change;
        bool resumed;
    } cases[] = {
        {"stored", [](Settings&) {}, true},
        {"empty", [](Settings& settings) { settings.set(keys::championshipSubseries, ""); }, false},
        {"missing", [](Settings& settings) { settings.erase(keys::championshipSubseries); }, false},
        {"no series chosen", [](Settings& settings) { settings.erase(keys::currentSeriesIndex); }, false},
        {"season not started",
         [](Settings& settings) { settings.erase(keys::seasonRound("04"), keys::seasonLength("04")); }, false},
        {"a car of another carset", [](Settings& settings) { settings.set(keys::championshipCarSeries, "cup24"); },
         false},
        {"a number without a car", [](Settings& settings) { settings.set(keys::championshipCarChoice, 109); }, false},
        {"no livery", [](Settings& settings) { settings.erase(keys::championshipCarTexture); }, false},
        {"another car's livery", [](Settings& settings) { settings.set(keys::championshipCarTexture, "cup26livery9"); },
         false},
    };
    const test::TempFolder folder;
    for (const auto& [save, change, resumed] : cases) {
        // Made anew for each case, so that nothing erased or chosen by one reaches the next. The
        // season is stored before the change, which would otherwise be overwritten.
        Settings settings;
        ModData mods(settings, folder.path() / "Mods");
        const DriverNames cars(settings, mods);
        storeSeason(settings);
        change(settings);
        scene().create("Continue").add<MenuButton>("").loadInProgressChampionship(cars);
        // Loading merely asks for a scene. The change is carried out here, without running a
        // frame.
        engine.changeScene();
        EXPECT_EQ(scene().name(), resumed ? scenes::championshipHub : scenes::seriesSelect) << save;
        // Only a season that is taken up chooses its car.
        EXPECT_EQ(settings.get(keys::carTexture), resumed ? "cup26livery8alt1" : "") << save;
        // Neither storeSeason() nor the changes write the plain car keys, so a car found there was
        // put there by resuming. An unset choice reads as 0.
        EXPECT_EQ(settings.get(keys::carChoice), resumed ? 8 : 0) << save;
        EXPECT_EQ(settings.has(keys::activePath), resumed) << save;
        // A season that cannot be shown is forgotten, as the hub forgets one it takes up.
        EXPECT_EQ(settings.get(keys::championshipSubseries).empty(), !resumed) << save;
    }
}

TEST_F(Kit, ConditionalHideLooksOnce) {
    Settings settings;
    const Widget& notice = put(stack().with<ConditionalHide>(settings, keys::raceType));
    run(0.1);
    // The first notice looked while no race type was stored and hid itself. Setting one now must
    // not bring it back, whereas a notice made afterwards finds it and stays.
    settings.set(keys::raceType, "Event");
    const Widget& later = put(stack().with<ConditionalHide>(settings, keys::raceType));
    run(0.1);
    EXPECT_FALSE(notice.active());
    EXPECT_TRUE(later.active());
}

TEST_F(Kit, ImmediateScreensFollowTheWindow) {
    // The widths come in pairs on either side of a limit: 2400 and up is 1, down to 1024 is 2,
    // down to 512 is 4, and anything less is 8.
    for (const auto& [width, scale] : {std::pair{2400, 1}, {2399, 2}, {1024, 2}, {1023, 4}, {512, 4}, {511, 8}}) {
        EXPECT_EQ(FontScale::scale({width, 720}), scale) << width;
    }

    struct Page : Component {
        void onGui(Gui& gui) override {
            CommonGUI common(engine(), gui);
            common.BackButton("");
            common.FuelUI({.gameFuel = 7, .maxFuel = 30});
        }
    };
    engine.resize({2340, 1080});
    engine.addScene(scenes::mainMenu, [](Scene&) {});
    scene().create("Main").add<Page>();
    run(0.1);
    const Rect back = onScreen(*scene().find<Widget>("Back"));
    // A window 1080 high has 1080 / 720 = 1.5 pixels to a unit. The expected numbers are pixels,
    // so the button lies 39 units from the left and is 54 units high.
    EXPECT_FLOAT_EQ(back.x * 1.5F, 58.5F);
    EXPECT_FLOAT_EQ(back.height * 1.5F, 81);
    EXPECT_TRUE(scene().find("7/30"));
    press(KeyCode::Escape);
    run(0.1);
    EXPECT_EQ(scene().name(), scenes::mainMenu);
}

// Two types, because one is left for Instance() to make and the other is placed in the scene by
// hand.
struct Radio : Singleton<Radio> {
    static constexpr std::string_view typeName = "Radio";
};
struct Spotter : Singleton<Spotter> {
    static constexpr std::string_view typeName = "Spotter";
};

TEST_F(Kit, AMadeSingletonOutlivesScenesAndAFoundOneEndsWithItsOwn) {
    const Spotter& placed = scene().create("Roof").add<Spotter>();
    // With one already in the scene, Instance() must find that one and not make a second.
    EXPECT_EQ(Spotter::Instance(engine), &placed);
    const Radio* made = Radio::Instance(engine);

    engine.addScene("Next", [](Scene&) {});
    engine.loadScene("Next");
    // This ends the scene that holds the placed Spotter, so the reference to it must not be used
    // from here on.
    engine.changeScene();
    EXPECT_EQ(Radio::Instance(engine), made);
    EXPECT_EQ(made->object().name, "Radio (Singleton)");
    // Asking again after its scene has gone gives null: a singleton that was found is not replaced
    // by a made one.
    EXPECT_EQ(Spotter::Instance(engine), nullptr);
}

}  // namespace
}  // namespace corvane
