/*
 * Keeps header labels in step with stored numbers by polling the settings. CountingLabel rereads
 * its key at least every 10 frames and moves shown_ towards stored_ step by step; the gears, money
 * and fuel labels give it their key, pace and suffix. VouchersUI polls every 60 frames and writes
 * the new value at once, while MiscUIFunctions writes a single time at the start. The functions in
 * ui place each component on a label beside an icon.
 */
#include "ui_kit/counters.h"

#include <fmt/core.h>

#include "rules/game_data.h"
#include "save/keys/player.h"
#include "save/settings.h"
#include "ui_kit/kit.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

constexpr int framesBetweenReads = 10;
constexpr int framesBetweenVoucherReads = 60;

void write(Component& component, std::string_view text) {
    // The cast to a reference throws std::bad_cast if the component sits on anything but a Label.
    dynamic_cast<Label&>(component.object()).setText(text);
}

// Wide enough for the usual values, so that the header stands still while one counts.
ui::Node<Label> figure(std::string name, float usualWidth) {
    return ui::label("", look::figure.sized(24).right()).name(std::move(name)).minWidth(usualWidth);
}

ui::Node<Widget> pill(std::string_view iconName, ui::Node<Label> figure) {
    constexpr BoxStyle box{.fill = look::sunken, .border = look::outline, .borderWidth = 1, .radius = 22};
    return ui::row({.gap = 6, .padding = {8, 0, 16, 0}}, ui::icon(iconName, 30), figure).height(44).background(box);
}

}  // namespace

void CountingLabel::onStart() {
    // Starts at the stored value, so that a newly opened screen does not count up from zero.
    shown_ = settings_.get(key_);
    refresh();
}

void CountingLabel::onFrame() {
    ticker_ = (ticker_ + 1) % framesBetweenReads;
    if (ticker_ == 0) refresh();

    // Widened first, as the difference of two ints may not fit in an int.
    const std::int64_t gap = std::int64_t{stored_} - shown_;
    if (gap == 0) return;
    // With gears a gap of 125 shrinks to 115, 105 and 95, and then goes in ones. No pace here has
    // a large step above its threshold, except where the step is 1, so the count cannot overshoot.
    shown_ += gap > 0 ? stepFor(gap) : -stepFor(-gap);
    // Reads the store again too, so the target can move while the label is counting.
    refresh();
}

void CountingLabel::refresh() {
    stored_ = settings_.get(key_);
    write(*this, std::to_string(shown_) + suffix_);
}

GearsUI::GearsUI(const Settings& settings)
    : CountingLabel(settings, keys::gears, {.largeStep = 10, .threshold = 100}) {}

MoneyUI::MoneyUI(const Settings& settings)
    : CountingLabel(settings, keys::prizeMoney, {.largeStep = 1000, .threshold = 1000}) {}

FuelUI::FuelUI(const Settings& settings, const GameData& gameData)
    : CountingLabel(settings, keys::gameFuel, {}), gameData_(gameData) {}

void FuelUI::onStart() {
    // Set before the base class starts, since that writes the label with the suffix.
    suffix_ = fmt::format("/{}", gameData_.maxFuel);
    CountingLabel::onStart();
}

void VouchersUI::onFrame() {
    ticker_ = (ticker_ + 1) % framesBetweenVoucherReads;
    if (ticker_ == 0) updateVouchers();
}

void VouchersUI::updateVouchers() {
    write(*this, std::to_string(settings_.get(keys::altPaintVouchers)));
}

void MiscUIFunctions::onStart() {
    if (functionName_ == "Fuel") showFuel();
}

void MiscUIFunctions::showFuel() {
    // Takes the fuel from GameData, whereas FuelUI reads it from the settings.
    write(*this, fmt::format("{}/{}", gameData_.gameFuel, gameData_.maxFuel));
}

namespace ui {

Node<Widget> gearsCounter(const Services& services) {
    return pill("gear", figure("GearsLabel", 38).with<GearsUI>(services.settings));
}

Node<Widget> moneyCounter(const Services& services) {
    return pill("money", figure("MoneyLabel", 74).with<MoneyUI>(services.settings));
}

Node<Widget> fuelCounter(const Services& services) {
    return pill("gascan", figure("FuelLabel", 58).with<FuelUI>(services.settings, services.gameData));
}

Node<Widget> vouchersCounter(const Services& services) {
    return pill("voucher", figure("VouchersLabel", 20).with<VouchersUI>(services.settings));
}

Node<Widget> fuelReading(const Services& services) {
    return pill("gascan", figure("FuelLabel", 58).with<MiscUIFunctions>(services.gameData, "Fuel"));
}

}  // namespace ui
}  // namespace corvane
