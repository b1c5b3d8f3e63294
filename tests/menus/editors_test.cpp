/*
 * Plays through the circuit editor, the car editor and the tuning screen by their buttons and text
 * fields, and compares what is shown with what is stored. Steppers write to the settings at each
 * tap, while the circuit's texts are stored only by a Save that finds them valid. Extreme values
 * are planted in the settings before a screen is opened, since that is when it reads them. The
 * last test calls the slot search directly and needs no game.
 */
#include <climits>

#include "menus/editors/stepping.h"
#include "save/keys/store.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

class Editors : public Play {
protected:
    // Answers how many taps it took to make the button go away.
    int tapWhileOffered(std::string_view button) {
        // A stepper's button goes away at the end of its range. The limit of 20 keeps one that
        // never does from looping for ever.
        int taps = 0;
        for (; taps < 20 && offers(button); ++taps) game->tap(button);
        return taps;
    }
};

TEST_F(Editors, EachLeadsBackByItsButtonAndByEscapeAtAnySize) {
    for (const Screen screen : {Screen{1280, 720}, Screen{2560, 1080}, Screen{800, 600}}) {
        game->engine().resize(screen);
        for (const auto scene : {scenes::circuitEditor, scenes::carEditor, scenes::draftSettings}) {
            game->open(scene);
            // The button and the key are each tried on a freshly opened scene, because the first
            // of them has already left it.
            game->tap("Back");
            EXPECT_EQ(game->scene(), scenes::mainMenu) << scene;
            game->open(scene);
            game->press(KeyCode::Escape);
            EXPECT_EQ(game->scene(), scenes::mainMenu) << scene;
        }
    }
}

TEST_F(Editors, TheCircuitsSteppersStoreAtOnceAndKeepToTheirRanges) {
    game->open(scenes::circuitEditor);
    EXPECT_EQ(settings().get(keys::customCircuitGround), "Grass");
    game->tap("GroundRight");
    EXPECT_EQ(settings().get(keys::customCircuitGround), "Concrete");
    game->tap("GroundLeft");
    EXPECT_TRUE(shows("Ground Type: Grass"));

    // Four taps lead up to 12 laps, and nine down from there to the fewest. The lanes already
    // stand at their lowest, so the left button is not offered at all.
    EXPECT_EQ(tapWhileOffered("LapsRight"), 4);
    EXPECT_EQ(settings().get(keys::customCircuitLaps), 12);
    EXPECT_EQ(tapWhileOffered("LapsLeft"), 9);
    EXPECT_EQ(tapWhileOffered("LanesLeft"), 0);
    EXPECT_EQ(tapWhileOffered("LanesRight"), 1);
    // Two taps bring four turns down to two, so the fields of the second turn remain and those of
    // the third are gone.
    EXPECT_EQ(tapWhileOffered("TurnsLeft"), 2);
    EXPECT_TRUE(shows("Straight Length 2"));
    EXPECT_FALSE(shows("Angle 3") || shows("Straight Length 3"));
}

TEST_F(Editors, ACircuitIsSavedOnlyWhenValidAndUnsavedTextsOutliveTheScreen) {
    game->open(scenes::circuitEditor);
    game->type("circuitTurnAngle4", "300");
    game->tap("TurnsLeft");
    game->type("circuitName", "");
    // A straight of 0 is refused only for the home straight. The second one is refused here for
    // being blank, and its 0 is accepted further down.
    game->type("circuitStraight1", "0");
    game->type("circuitStraight2", "");
    game->tap("Save");
    EXPECT_TRUE(
        shows("Error: Total turn angle must add up to 360 degrees\n\nError: No angle can be more than 270 degrees\n\n"
              "Error: The home straight must be longer than 0\n\nError: Circuit name must not be blank\n\n"
              "Error: Straight Length 2 must not be blank\n\n"));
    // A refused save stores none of the texts, not even those that were in order.
    EXPECT_FALSE(settings().has(keys::customTurnAngle(1)) || settings().has(keys::customCircuitName));

    game->tap("Back");
    game->open(scenes::circuitEditor);
    // The turn taken away above comes back with the text it had, although the screen was closed in
    // between.
    game->tap("TurnsRight");
    EXPECT_THAT(game->texts("circuitTurnAngle4"), ElementsAre("300"));
    game->type("circuitTurnAngle4", "75");
    // Ends as 105: the é turns into a 0 and the fourth character is dropped. With 75 for the last
    // turn that makes 180, and the two turns left alone supply the other 180 of the 360.
    game->type("circuitTurnAngle1", "1é57");
    // Sixteen characters with the mark at the end, one more than the field takes, so the name is
    // saved without it.
    game->type("circuitName", "Sixteen letters!");
    game->type("circuitStraight1", "350");
    game->type("circuitStraight2", "0");
    game->tap("Length2Right");
    game->tap("Length2Right");
    game->tap("Length3Left");
    game->tap("Save");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
    EXPECT_EQ(settings().get(keys::customTurnAngle(1)), 105);
    EXPECT_EQ(settings().get(keys::customTurnLength(2)), 1);
    EXPECT_EQ(settings().get(keys::customTurnLength(3)), 2);
    EXPECT_EQ(settings().get(keys::customStraightLength(1)), 350);

    // A new game can know the circuit only from the save.
    restart();
    game->open(scenes::circuitEditor);
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"Sixteen letters", "105", "75", "350", "Length: Short"}));
}

TEST_F(Editors, AbsurdStoredValuesAreBroughtIntoRange) {
    for (const int value : {INT_MIN, INT_MAX}) {
        for (const IntKey key : {keys::customCircuitTurns, keys::customCircuitLaps, keys::customMaxSpeed}) {
            settings().set(key, value);
        }
        for (const auto& key : {keys::customTurnAngle(1), keys::customTurnAngle(2), keys::customTurnLength(1)}) {
            settings().set(key, value);
        }
        // A ground that is not among the choices must not keep the screen from opening.
        settings().set(keys::customCircuitGround, "Lava");
        game->open(scenes::circuitEditor);
        game->tap("Save");
        // Too low a count of turns becomes 2 and too high a one 4. The angles do not add up to 360
        // even when brought into range, so Save answers with the error and stays on the screen.
        EXPECT_TRUE(shows(value < 0 ? "Circuit Turns: 2" : "Circuit Turns: 4") && mentions("Total turn angle"));
        game->open(scenes::draftSettings);
        EXPECT_TRUE(shows(value < 0 ? "1" : "99"));
    }
}

TEST_F(Editors, TuningStepsFromOneToNinetyNineAndResets) {
    settings().set(keys::customDraftDistance, 97);
    settings().set(keys::customAcceleration, 2);
    game->open(scenes::draftSettings);
    EXPECT_EQ(settings().get(keys::customMaxSpeed), 50);
    // From 97 it is two taps to 99, and from 2 one tap to 1, where the buttons disappear.
    EXPECT_EQ(tapWhileOffered("CustomDraftDistanceUp"), 2);
    EXPECT_EQ(tapWhileOffered("CustomAccelerationDown"), 1);
    EXPECT_EQ(settings().get(keys::customDraftDistance), 99);
    EXPECT_EQ(settings().get(keys::customAcceleration), 1);

    game->tap("Reset All");
    EXPECT_EQ(settings().get(keys::customDraftDistance), 50);
    EXPECT_EQ(settings().get(keys::customAcceleration), 50);
}

TEST_F(Editors, ThePreviewTurnsShowsEverySlotAndRemembersIt) {
    game->open(scenes::carEditor);
    const Image before = game->shot();
    game->wait(0.5);
    EXPECT_FALSE(game->shot().pixels == before.pixels);

    // Starts at slot 1, so the first step back goes round to 10. Nine taps end at slot 2, and that
    // is why one step forward after reopening shows 3.
    for (int slot = 10; slot > 1; --slot) {
        game->tap("<");
        EXPECT_TRUE(shows(std::to_string(slot) + " / 10"));
    }
    game->tap("Back");
    game->open(scenes::carEditor);
    game->tap(">");
    EXPECT_TRUE(shows("3 / 10"));
}

TEST(CarSlots, EmptyOnesAreSkipped) {
    std::array<TexturePtr, 10> slots;
    // With no slot filled the search gives back its start instead of going round without end.
    EXPECT_EQ(nextFilledSlot(slots, 3, 1), 3);
    slots[0] = slots[1] = slots[5] = std::make_shared<Texture>(Image(1, 1));
    // Slots count from 0 here. Forward from 5, slots 6 to 9 are empty and the search goes round to
    // 0; backward from 0 it passes 9 to 6 and stops at 5.
    EXPECT_EQ(nextFilledSlot(slots, 5, 1), 0);
    EXPECT_EQ(nextFilledSlot(slots, 0, -1), 5);
}

}  // namespace
}  // namespace corvane::test
