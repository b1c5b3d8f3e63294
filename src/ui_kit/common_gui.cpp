/*
 * Derives block and font sizes from the screen and draws a back button, a fuel counter and a popup
 * with them. The sizes are fixed in the constructor, so an object kept while the window is resized
 * goes on with the old ones. FuelUI() and ExamplePopup() also leave the Gui's skin changed for
 * what is drawn next.
 */
#include "ui_kit/common_gui.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/ui/gui.h"
#include "rules/game_data.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

constexpr float topMargin = 20;

float wholeQuotient(int dividend, int divisor) {
    // The fraction is dropped: a screen 1366 wide gets blocks of 68, and 20 of them cover 1360
    // pixels.
    const int quotient = dividend / divisor;
    return static_cast<float>(quotient);
}

}  // namespace

int FontScale::scale(const Screen& screen) {
    // A width of 1920 gives 2, so a base size of 64 becomes 32.
    return screen.width >= 2400 ? 1 : screen.width >= 1024 ? 2 : screen.width >= 512 ? 4 : 8;
}

CommonGUI::CommonGUI(Engine& engine, Gui& gui)
    : widthblock(wholeQuotient(engine.screen().width, 20)),
      heightblock(wholeQuotient(engine.screen().height, 20)),
      fontScale(FontScale::scale(engine.screen())),
      engine_(engine),
      gui_(gui) {}

float CommonGUI::fontSize(int base) const {
    return wholeQuotient(base, fontScale);
}

void CommonGUI::BackButton(std::string_view backTo) {
    if (gui_.button({widthblock * 0.5F, topMargin, widthblock * 2, heightblock * 1.5F}, "Back", KeyCode::Escape)) {
        engine_.loadScene(backTo.empty() ? scenes::mainMenu : backTo);
    }
}

void CommonGUI::FuelUI(const GameData& gameData) {
    const Rect counter{widthblock * 17, topMargin, widthblock * 2.5F, heightblock * 1.5F};
    // The result is ignored: the button serves only as a frame for the text.
    gui_.button(counter, fmt::format("{}/{}", gameData.gameFuel, gameData.maxFuel));
    const float side = counter.height - 20;
    gui_.picture({counter.x + 10, 27, side, side}, engine_.resources().texture("Icons/fuel"));
    gui_.skin.buttonText = gui_.skin.buttonText.right();
    gui_.skin.label.size = fontSize(64);
}

void CommonGUI::ExamplePopup() {
    gui_.box(Rect::between({0, 0}, {engine_.screen().width, engine_.screen().height}));
    // Leaves 3 blocks free on each side of the grid, as 3 + 14 + 3 makes 20.
    gui_.box(blocks(3, 3, 14, 14));
    gui_.skin.label = gui_.skin.label.sized(fontSize(64)).top();
    gui_.skin.label.align = Align::Start;
    gui_.label(blocks(3.5F, 4, 11, 2), "Change Number");
    gui_.button(blocks(14, 3.5F, 2.5F, 1.5F), "Back");
}

}  // namespace corvane
