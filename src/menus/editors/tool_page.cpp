/*
 * Draws the controls of the tool screens in one onGui pass. Callers give rectangles in blocks,
 * which pixels() turns into screen pixels. Each control first writes its look into the shared
 * gui_.skin, as the control before it may have left another there. beginForm opens a scroll view
 * that endForm has to close.
 */
#include "menus/editors/tool_page.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/ui/gui.h"
#include "ui_kit/scene_names.h"

namespace corvane {
namespace {

constexpr int titleFont = 104;

}  // namespace

ToolPage::ToolPage(Engine& engine, Gui& gui) : engine_(engine), gui_(gui), grid_(engine, gui) {}

void ToolPage::beginForm(std::string_view title, float height) {
    const Screen& screen = engine_.screen();
    // The view fills the screen, while the content's height is turned from blocks into pixels.
    gui_.beginScrollView(Rect::between({0, 0}, {screen.width, screen.height}), height * grid_.heightblock);
    label({4, 0.5F, 12, 2}, title, look::title.centered(), titleFont);
    if (button({16.5F, 0.5F, 1.5F, 1.5F}, "Back", "Back") || gui_.escapePressed()) engine_.loadScene(scenes::mainMenu);
}

void ToolPage::endForm() {
    gui_.endScrollView();
}

void ToolPage::backButton() {
    dressButtons(ui::Emphasis::Plain);
    grid_.BackButton(scenes::mainMenu);
}

void ToolPage::dressButtons(ui::Emphasis emphasis) {
    gui_.skin = ui::guiSkin(emphasis);
    // The size comes after the new skin, which would otherwise overwrite it.
    gui_.skin.buttonText.size = grid_.fontSize(buttonFont);
}

void ToolPage::card(float y, std::string_view icon) {
    box({0.75F, y - 0.35F, 18.5F, 2.7F}, look::tile);
    picture({1.05F, y + 0.45F, 0.7F, 1.1F}, std::string("Icons/").append(icon), look::accent);
}

void ToolPage::picture(const Rect& blocks, std::string_view resource, Color tint) {
    gui_.picture(pixels(blocks), engine_.resources().texture(resource), tint);
}

void ToolPage::box(const Rect& blocks, const BoxStyle& style) {
    gui_.skin.box = style;
    gui_.box(pixels(blocks));
}

void ToolPage::meter(float y, const SteppedSetting& setting, int value) {
    Rect bar{15.5F, y + 0.8F, 3.25F, 0.4F};
    box(bar, {.fill = look::ground, .radius = 4});
    // The accent bar is drawn over the full-width ground. A value of 3 with a most of 12 covers a
    // quarter of it, 0.8125 of 3.25 blocks.
    bar.width *= static_cast<float>(value) / static_cast<float>(setting.most);
    box(bar, {.fill = look::accent, .radius = 4});
}

void ToolPage::label(const Rect& blocks, std::string_view text, const TextStyle& style, int baseSize) {
    gui_.skin.label = style.sized(grid_.fontSize(baseSize));
    gui_.label(pixels(blocks), text);
}

bool ToolPage::button(const Rect& blocks, std::string_view caption, std::string_view name, ui::Emphasis emphasis) {
    // Dressing anew for each button keeps the bold font of a one-character caption from reaching
    // the next.
    dressButtons(emphasis);
    // The heading font's signs are tiny.
    if (caption.size() == 1) gui_.skin.buttonText.font = Font::Bold;
    return gui_.button(pixels(blocks), caption, {}, name);
}

std::string ToolPage::textField(const Rect& blocks, std::string_view text, int maxCharacters, std::string_view name) {
    gui_.skin = ui::guiSkin();
    gui_.skin.field.text = look::figure.sized(grid_.fontSize(labelFont));
    return gui_.textField(pixels(blocks), text, maxCharacters, name);
}

}  // namespace corvane
