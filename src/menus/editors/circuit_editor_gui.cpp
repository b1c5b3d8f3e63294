/*
 * Draws the circuit editor and handles its input in one pass over the form. Ground, lanes, laps
 * and the number of turns are written to the settings as soon as a button is pressed, while the
 * name and the turns and straights go into a draft that is stored only by Save. The draft lives
 * outside the scene, so unsaved texts outlast a visit to another screen. A refused Save keeps the
 * player here with the errors shown; an accepted one returns to the main menu.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "menus/editors/editors.h"
#include "menus/editors/stepping.h"
#include "menus/editors/tool_page.h"
#include "save/keys/store.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

// The name is both the text shown and the value stored, so renaming a ground makes saves that hold
// the old name fall back to the first one.
struct Ground {
    std::string_view name;
    Color swatch;
};

constexpr std::array<Ground, 4> grounds{{{"Grass", Color::rgb(0x2F8A45)},
                                         {"Dust", Color::rgb(0xCDB07C)},
                                         {"Dirt", Color::rgb(0x7C5030)},
                                         {"Concrete", Color::rgb(0x9A9FA8)}}};

constexpr SteppedSetting lanes{
    .key = keys::customCircuitLanes, .label = "Lanes", .icon = "road", .least = 3, .most = 4, .initial = 3};
constexpr SteppedSetting laps{
    .key = keys::customCircuitLaps, .label = "Laps", .icon = "flag", .least = 3, .most = 12, .initial = 8};
// The upper limit must not exceed maxCustomTurns: the turn and straight rows index the draft's
// array by this count.
constexpr SteppedSetting turns{.key = keys::customCircuitTurns,
                               .label = "Turns",
                               .icon = "laps",
                               .least = 2,
                               .most = maxCustomTurns,
                               .initial = 4};

constexpr int numberDigits = 3;
constexpr int errorFont = 64;

// In blocks.
constexpr float firstTurnRow = 24;
constexpr float rowPitch = 3;
constexpr float errorLineHeight = 1.1F;
constexpr float roomBelowSave = 3;

// Replaces other characters with '0' instead of dropping them, so the text keeps its length: "1a5"
// becomes "105". Whole characters are taken, so an accented letter gives one zero even if it is
// several bytes long.
std::string zerosForNonDigits(std::string_view text) {
    std::string digits;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        digits += character >= '0' && character <= '9' ? static_cast<char>(character) : '0';
    }
    return digits;
}

class CircuitEditorGUI : public Component {
public:
    CircuitEditorGUI(Settings& settings, CircuitDraft& draft) : settings_(settings), draft_(draft) {}

    void onCreate() override {
        // Defaults go in before anything is drawn, and only where nothing is stored, so earlier
        // choices are kept.
        settings_.setIfMissing(keys::customCircuitGround, grounds.front().name);
        for (const SteppedSetting& setting : {lanes, laps, turns}) settings_.setIfMissing(setting.key, setting.initial);
        draft_.load(settings_);
    }

    void onGui(Gui& gui) override {
        // Read once for the whole pass. A press on the turns buttons further down changes the
        // setting, but the rows drawn below still match this count, and the form changes shape on
        // the next pass.
        const int turnCount = turns.read(settings_);
        const auto rowAt = [](int row) { return firstTurnRow + rowPitch * static_cast<float>(row); };
        // Each turn has two rows, one for the turn and one for its straight. With four turns this
        // is 24 + 3 * 8 + 1 = 49, with two it is 37.
        const float saveY = rowAt(2 * turnCount) + 1;

        ToolPage page(engine(), gui);
        // The form grows with the error text, so that long errors can be scrolled to; without
        // errors the fixed room below Save is the larger.
        page.beginForm("Circuit Editor", saveY + std::max(roomBelowSave, errorHeight()));
        // Save is handled at the end of a pass, after the form's height was set. The scroll
        // therefore waits for the next pass, when the form has room for the errors, and the
        // exchange makes it happen just once.
        if (std::exchange(justRefused_, false)) gui.scrollToEnd();
        nameRow(page, 4);
        groundRow(page, 8);
        countRow(page, 12, lanes);
        countRow(page, 16, laps);
        countRow(page, 20, turns);
        for (int index = 0; index < turnCount; ++index) turnRow(page, rowAt(index), index + 1);
        for (int index = 0; index < turnCount; ++index) straightRow(page, rowAt(turnCount + index), index + 1);
        saveRow(page, saveY, turnCount);
        page.endForm();
    }

private:
    void nameRow(ToolPage& page, float y) {
        page.card(y, "paint");
        page.label({2, y, 6, 2}, "Circuit Name:");
        edit(draft_.circuitName, page.textField({8, y, 7, 2}, draft_.circuitName, circuitNameLength, "circuitName"));
    }

    void groundRow(ToolPage& page, float y) {
        const auto* stored = std::ranges::find(grounds, settings_.get(keys::customCircuitGround), &Ground::name);
        // An unknown name in the settings shows as the first ground. The setting itself is left as
        // it is until a button is pressed.
        const int index = stored == grounds.end() ? 0 : static_cast<int>(stored - grounds.begin());
        const auto step = [&](int by) {
            settings_.set(keys::customCircuitGround, grounds[steppedRound(index, by, std::ssize(grounds))].name);
        };
        const Ground& ground = grounds[index];
        page.card(y, "picture");
        page.label({2, y, 11, 2}, fmt::format("Ground Type: {}", ground.name));
        if (page.button({13, y, 1, 2}, "<", "GroundLeft")) step(1);
        if (page.button({14, y, 1, 2}, ">", "GroundRight")) step(-1);
        page.box({15.5F, y + 0.3F, 3.25F, 1.4F},
                 {.fill = ground.swatch, .fadeTo = ground.swatch.darker(0.3F), .radius = 6});
    }

    void countRow(ToolPage& page, float y, const SteppedSetting& setting) {
        const int value = setting.read(settings_);
        page.card(y, setting.icon);
        page.label({2, y, 11, 2}, fmt::format("Circuit {}: {}", setting.label, value));
        // The arrow is not drawn at the limit, so the value cannot be stepped out of range: at 12
        // laps only "<" is left.
        if (value > setting.least && page.button({13, y, 1, 2}, "<", fmt::format("{}Left", setting.label))) {
            settings_.set(setting.key, value - 1);
        }
        if (value < setting.most && page.button({14, y, 1, 2}, ">", fmt::format("{}Right", setting.label))) {
            settings_.set(setting.key, value + 1);
        }
        // Still draws the value read at the top, so a press shows on the next pass.
        page.meter(y, setting, value);
    }

    void turnRow(ToolPage& page, float y, int number) {
        CircuitDraft::Turn& turn = draft_.turns[number - 1];
        // Changes the index in the draft, not the settings; saving turns it into the stored value.
        const auto step = [&](int by) { turn.length = steppedRound(turn.length, by, std::ssize(turnLengths)); };
        page.card(y, "restart");
        page.label({2, y, 4, 2}, fmt::format("Angle {}", number));
        // The number in the name tells the fields of different rows apart.
        numberField(page, {6, y, 2, 2}, turn.angle, fmt::format("circuitTurnAngle{}", number));
        page.label({9, y, 7, 2}, fmt::format("Length: {}", turnLengths[turn.length].name));
        if (page.button({16, y, 1, 2}, "<", fmt::format("Length{}Left", number))) step(-1);
        if (page.button({17, y, 1, 2}, ">", fmt::format("Length{}Right", number))) step(1);
    }

    void straightRow(ToolPage& page, float y, int number) {
        page.card(y, "road");
        page.label({2, y, 10, 2}, fmt::format("Straight Length {}", number));
        numberField(page, {12, y, 2, 2}, draft_.turns[number - 1].straight, fmt::format("circuitStraight{}", number));
        if (number == 1) page.label({14.5F, y, 4, 2}, "The home straight", look::caption, ToolPage::hintFont);
    }

    void saveRow(ToolPage& page, float y, int turnCount) {
        // Handled before the errors are drawn, so a refusal shows its text in the same pass.
        if (page.button({2, y, 4, 2}, "Save", "Save", ui::Emphasis::Primary)) save(turnCount);
        if (draft_.errorOutput.empty()) return;
        page.label({7, y, 11, errorHeight()}, draft_.errorOutput, look::subheading.colored(look::bad).top(), errorFont);
    }

    void save(int turnCount) {
        // Validation also refills the error text, so errors from an earlier try are gone once the
        // circuit passes. On refusal neither the settings nor the scene change.
        justRefused_ = !draft_.circuitValidation(turnCount);
        if (justRefused_) return;
        draft_.save(settings_);
        engine().loadScene(scenes::mainMenu);
    }

    float errorHeight() const {
        // Each error ends in two line breaks, so two errors count as 4 + 1 = 5 lines, or 5.5
        // blocks. With no errors it is a single line, 1.1 blocks.
        return errorLineHeight * static_cast<float>(std::ranges::count(draft_.errorOutput, '\n') + 1);
    }

    void numberField(ToolPage& page, const Rect& blocks, std::string& text, std::string_view name) {
        // The cleaned text goes back into the draft, so the next pass shows the zeros in place of
        // what was typed.
        edit(text, zerosForNonDigits(page.textField(blocks, text, numberDigits, name)));
    }

    void edit(std::string& text, std::string typed) {
        // Runs on each pass, typed or not, so the texts have to be compared: setting the flag
        // regardless would stop the draft from ever loading the saved circuit again.
        if (typed != text) draft_.edited = true;
        text = std::move(typed);
    }

    Settings& settings_;
    CircuitDraft& draft_;
    bool justRefused_ = false;  // the errors have yet to be scrolled into view
};

}  // namespace

void addCircuitEditorScene(const Services& services, CircuitDraft& draft) {
    // Both references are kept for as long as the scene is registered, so the services and the
    // draft must outlive the engine's use of it.
    services.engine.addScene(scenes::circuitEditor, [&services, &draft](Scene& scene) {
        ui::addBackdrop(scene);
        scene.create("Main").add<CircuitEditorGUI>(services.settings, draft);
    });
}

}  // namespace corvane
