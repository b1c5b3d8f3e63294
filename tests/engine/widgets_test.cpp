/*
 * Drives the widgets of the UI through a test stage: a test puts up a small tree, sends touches,
 * keys or text, lets time run and then looks at the widgets or at a drawn image. Layout and
 * touches are in units, of which the starting screen has 1280 by 720. Pointers given to bind() are
 * filled in while the tree is built, so handlers that need them capture them by reference.
 */
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"
#include "engine/ui/gui.h"
#include "support/stage.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;
using Widgets = test::Stage;

TEST_F(Widgets, RowsColumnsAndGridsShareOutTheScreen) {
    Widget *fixed, *narrow, *wide, *cells;
    // Padding leaves 1240 units for the row. Less the fixed 200 and two gaps of 20, 1000 remain,
    // shared 1 to 3 as 250 and 750. Four cells of 400 with their gaps need 1630, so the grid
    // breaks into two lines: 50 + 10 + 50 = 110 high.
    put(column({.gap = 10, .padding = 20},
               row({.gap = 20}, stack().size(200, 40).bind(fixed), spacer().bind(narrow), stack().grow(3).bind(wide))
                   .height(100),
               grid({.gap = 10, .cell = {400, 50}}, stack(), stack(), stack(), stack()).bind(cells)));
    EXPECT_EQ(onScreen(*fixed), (Rect{20, 50, 200, 40}));
    EXPECT_EQ(onScreen(*narrow), (Rect{240, 20, 250, 100}));
    EXPECT_EQ(onScreen(*wide), (Rect{510, 20, 750, 100}));
    EXPECT_EQ(onScreen(*cells).height, 110);

    engine.resize({3840, 1440});  // 1920 units wide: all four cells fit in a row
    EXPECT_EQ(onScreen(*cells), (Rect{20, 130, 1880, 50}));
}

TEST_F(Widgets, TextWrapsThenShrinksThenEndsInAnEllipsis) {
    Label& text = put(label("Rubbing is racing, and the wall always wins", look::body.wrapped()).size(200, 90));
    EXPECT_GT(text.typeset().lines.size(), 1);
    EXPECT_EQ(text.typeset().size, look::body.size);
    for (const int repeats : {2, 10}) {
        // Begins empty in each round, so the label gets 90 characters, which fit once shrunk, and
        // then 450, which do not fit even so.
        std::string longer;
        for (int count = 0; count < repeats; ++count) longer += "Rubbing is racing, and the wall always wins. ";
        text.setText(longer);
        EXPECT_LT(text.typeset().size, look::body.size);
        EXPECT_LE(text.typeset().width(), 200.1);
        EXPECT_LE(text.typeset().height(), 90.1);
        EXPECT_EQ(text.typeset().lines.back().text.ends_with("…"), repeats == 10);
    }
}

TEST_F(Widgets, AButtonMayDestroyItsOwnTile) {
    Button* remove;
    Widget& tile = put(stack(button().bind(remove)));
    std::string after;
    // The handler reads its own captured text after destroying the tile that holds the button, so
    // the closure must live until it returns. The 100 letters are too many for a string's inner
    // buffer and sit on the heap, where a read after release can be noticed.
    remove->onClick = [&tile, &after, text = std::string(100, 'x')] {
        tile.destroy();
        after = text;
    };
    tap({10, 10});
    run(0.1);
    EXPECT_EQ(after.size(), 100);
    EXPECT_TRUE(scene().ui().screen().widgets().empty());
}

TEST_F(Widgets, ADragScrollsGlidesOnAndIsNoTap) {
    int taps = 0;
    ScrollView& list = put(scroll(column()).size(300, 400).place(Align::Start, Align::Start));
    for (int index = 0; index < 50; ++index) list.content().append(button().height(60).onClick([&] { ++taps; }));

    touch(Phase::Down, {100, 350});
    // Ten moves of 20 units, one a frame. They scroll by the whole 350 - 150 = 200, with nothing
    // lost to telling a drag from a tap, and leave the speed for the glide.
    for (float y = 330; y >= 150; y -= 20) {
        touch(Phase::Move, {100, y});
        run(1.0 / 60);
    }
    touch(Phase::Up, {100, 150});
    EXPECT_EQ(list.offset(), 200);
    run(3);
    EXPECT_GT(list.offset(), 400);
    tap({100, 450});  // a row lies there, but clipped away
    EXPECT_EQ(taps, 0);

    touch(Phase::Down, {100, 100});
    touch(Phase::Up, {102, 104});  // a finger always wobbles
    EXPECT_EQ(taps, 1);

    engine.handle(WheelEvent{{100, 100}, 1000});
    // The wheel asks for more than is left, so the list stops where its last row meets the bottom
    // edge: 3000 - 400 = 2600.
    EXPECT_EQ(list.offset(), 50 * 60 - 400);
}

TEST_F(Widgets, FingersAndKeysHoldControlsIndependently) {
    std::string log;
    const auto pedal = [&log](char name, KeyCode key) {
        auto node = button().grow().hotkey(key);
        node->onPress = [&log, name] { log += {'+', name}; };
        node->onRelease = [&log, name] { log += {'-', name}; };
        return node;
    };
    put(row(pedal('L', KeyCode::Left), pedal('B', KeyCode::Down)));
    touch(Phase::Down, {1000, 300}, 1);
    touch(Phase::Down, {100, 300}, 2);
    // Finger 2 went down on L, so lifting it over B releases L and leaves B to finger 1. Losing
    // the focus later releases both B and the L held by its key.
    touch(Phase::Up, {1000, 300}, 2);  // slid off before lifting
    engine.handle(KeyEvent{KeyCode::Left});
    engine.handle(FocusLostEvent{});
    EXPECT_EQ(log, "+B+L-L+L-B-L");
}

TEST_F(Widgets, APopupBlocksTapsAndTakesEscape) {
    int backs = 0;
    Button& back = put(backButton([&] { ++backs; }).place(Align::Start, Align::Start));
    Widget* popup = nullptr;
    scene().ui().overlay().append(dialog("Sure?", 400, stack(), "Close", [&] { popup->destroy(); }).bind(popup));
    tap(back);
    // The dialog uses up the first Escape by closing, and only the second reaches the back button
    // beneath.
    press(KeyCode::Escape);
    EXPECT_EQ(backs, 0);
    press(KeyCode::Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(Widgets, FieldsEditWholeCharactersAndHidePasswords) {
    InputField *name, *password;
    put(column(inputField("name", "Name").bind(name), inputField("password", "").bind(password)));
    name->maxCharacters = 6;
    password->masked = true;

    tap(*name);
    engine.handle(TextEvent{"Zoë🏁"});
    press(KeyCode::Left);
    press(KeyCode::Backspace);
    platform.clipboard = "é\nabc";
    press(KeyCode::Paste);
    // Left steps over the whole flag and Backspace takes the ë, leaving three characters. The
    // paste loses its line break and has room for three more, so the c is dropped.
    EXPECT_EQ(name->text(), "Zoéab🏁");

    press(KeyCode::Tab);
    engine.handle(TextEvent{"pä5"});
    EXPECT_EQ(password->text(), "pä5");
    EXPECT_EQ(password->shownText(), "•••");
}

TEST_F(Widgets, ASliderReportsWhatWasPicked) {
    std::vector<int> picks;
    Slider* volume;
    put(column(slider("", 1, 5).bind(volume).onChange([&](int value) { picks.push_back(value); })));
    touch(Phase::Down, volume->knobAt(3));
    // Far beyond the track's end, which picks the highest value. No Move is sent: lifting the
    // finger reports a pick by itself.
    touch(Phase::Up, {5000, 500});
    EXPECT_THAT(picks, testing::ElementsAre(3, 5));
}

TEST_F(Widgets, ImmediateControlsAreInPixelsAndLastAsLongAsTheirCalls) {
    struct Counter : Component {
        void onGui(Gui& gui) override {
            // At two pixels to a unit this rectangle spans 1000 to 1100 by 50 to 100 units, and
            // the tap below hits its middle. At a count of 2 the button is no longer called for,
            // so the third tap finds nothing.
            if (count < 2 && gui.button({2000, 100, 200, 100}, "+")) ++count;
        }
        int count = 0;
    };
    engine.resize({2560, 1440});
    const Counter& counter = scene().create("Main").add<Counter>();
    for (const int expected : {1, 2, 2}) {
        run(0.1);
        tap({1050, 75});
        run(0.1);
        EXPECT_EQ(counter.count, expected);
    }
    EXPECT_FALSE(scene().find("+"));
}

TEST_F(Widgets, DrawingFollowsClippingAndGroupAlpha) {
    put(stack(box({.fill = colors::white}).size(400, 400)).size(100, 100).clipped().alpha(0.5F));
    const Image shot = rasterize(engine.draw());
    // The stack covers 590 to 689 across and 310 to 409 down, so this walks its diagonal. White at
    // half alpha over black gives 128; a pixel drawn by both triangles would be brighter, and one
    // drawn by neither would stay 0.
    for (int x = 590; x < 690; ++x) ASSERT_EQ(shot.at(x, x - 280).r, 128) << "on the seam of two triangles";
    EXPECT_EQ(shot.at(589, 360).r, 0);
}

}  // namespace
}  // namespace corvane
