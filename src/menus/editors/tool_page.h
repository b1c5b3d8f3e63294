#pragma once

#include <algorithm>
#include <string>

#include "save/settings.h"
#include "ui_kit/common_gui.h"
#include "ui_kit/kit.h"

namespace corvane {

// A stored whole number that two buttons step through its range.
struct SteppedSetting {
    IntKey key;
    std::string_view label;
    std::string_view icon;
    int least;
    int most;
    int initial;

    int read(const Settings& settings) const { return std::clamp(settings.get(key, initial), least, most); }
};

// The controls of the tool screens, in the game's look and placed in blocks. Make one in each onGui.
class ToolPage {
public:
    ToolPage(Engine& engine, Gui& gui);

    // Between these two lies a scrolling form, `height` blocks long, under its title and Back button. Back and Escape
    // lead to the main menu.
    void beginForm(std::string_view title, float height);
    void endForm();
    // For a page that is no form.
    void backButton();

    // The strip that a row of controls at `y` stands on.
    void card(float y, std::string_view icon);
    void box(const Rect& blocks, const BoxStyle& style);
    void picture(const Rect& blocks, std::string_view resource, Color tint = colors::white);
    // At the right end of a card: how far the value lies along the setting's range.
    void meter(float y, const SteppedSetting& setting, int value);

    void label(const Rect& blocks, std::string_view text) { label(blocks, text, look::subheading, labelFont); }
    // `baseSize` is as for CommonGUI::fontSize.
    void label(const Rect& blocks, std::string_view text, const TextStyle& style, int baseSize);
    bool button(const Rect& blocks, std::string_view caption, std::string_view name,
                ui::Emphasis emphasis = ui::Emphasis::Plain);
    std::string textField(const Rect& blocks, std::string_view text, int maxCharacters, std::string_view name);

    static constexpr int labelFont = 72;
    static constexpr int hintFont = 36;
    int buttonFont = 64;

private:
    void dressButtons(ui::Emphasis emphasis);
    Rect pixels(const Rect& blocks) const { return grid_.blocks(blocks.x, blocks.y, blocks.width, blocks.height); }

    Engine& engine_;
    Gui& gui_;
    CommonGUI grid_;
};

}  // namespace corvane
