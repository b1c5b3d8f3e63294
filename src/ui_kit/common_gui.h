#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace corvane {

class Engine;
class GameData;
class Gui;
struct Screen;

struct FontScale {
    // What immediate-mode screens divide their font sizes by: 1, 2, 4 or 8, the narrower the screen.
    static int scale(const Screen& screen);
};

// The grid of 20 by 20 blocks on which immediate-mode screens are laid out, and the controls that they share.
// Make one in each onGui, so that it follows the window's size.
class CommonGUI {
public:
    CommonGUI(Engine& engine, Gui& gui);

    // From blocks to pixels.
    Rect blocks(float x, float y, float width, float height) const {
        return {x * widthblock, y * heightblock, width * widthblock, height * heightblock};
    }
    // The size in pixels of a font that is `base` high on the widest screens.
    float fontSize(int base) const;

    // Opens that scene, or the main menu for the empty text. Escape works it too.
    void BackButton(std::string_view backTo);
    void FuelUI(const GameData& gameData);
    void ExamplePopup();

    const float widthblock;
    const float heightblock;
    const int fontScale;

private:
    Engine& engine_;
    Gui& gui_;
};

}  // namespace corvane
