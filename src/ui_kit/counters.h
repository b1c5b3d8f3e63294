#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/layout.h"
#include "save/key.h"

// The player's balances, for any screen's header. They watch the store, so nobody need tell them of a change.
namespace corvane {

class GameData;
class Settings;
struct Services;

// Writes a stored number on the label that carries it, and counts towards a new value by one step a frame.
class CountingLabel : public Component {
public:
    void onStart() override;
    void onFrame() override;

protected:
    struct Pace {
        int largeStep = 1;
        int threshold = 0;  // a gap of no more than this is closed in ones
    };

    CountingLabel(const Settings& settings, IntKey key, Pace pace) : settings_(settings), key_(key), pace_(pace) {}

    std::string suffix_;

private:
    void refresh();
    int stepFor(std::int64_t gap) const { return gap > pace_.threshold ? pace_.largeStep : 1; }

    const Settings& settings_;
    IntKey key_;
    Pace pace_;
    int stored_ = 0;
    int shown_ = 0;
    int ticker_ = 0;
};

class GearsUI : public CountingLabel {
public:
    explicit GearsUI(const Settings& settings);
};

class MoneyUI : public CountingLabel {
public:
    explicit MoneyUI(const Settings& settings);
};

// "20/40". The size of the tank is the one on the first frame.
class FuelUI : public CountingLabel {
public:
    FuelUI(const Settings& settings, const GameData& gameData);
    void onStart() override;

private:
    const GameData& gameData_;
};

// Jumps to a new value rather than counting.
class VouchersUI : public Component {
public:
    explicit VouchersUI(const Settings& settings) : settings_(settings) {}
    void onStart() override { updateVouchers(); }
    void onFrame() override;

private:
    void updateVouchers();

    const Settings& settings_;
    int ticker_ = 0;
};

// Writes a text once on the label that carries it. The only `functionName` that it knows is "Fuel".
class MiscUIFunctions : public Component {
public:
    MiscUIFunctions(const GameData& gameData, std::string functionName)
        : gameData_(gameData), functionName_(std::move(functionName)) {}
    void onStart() override;

private:
    void showFuel();

    const GameData& gameData_;
    std::string functionName_;
};

namespace ui {

// Their labels are named "GearsLabel", "MoneyLabel", "FuelLabel" and "VouchersLabel".
Node<Widget> gearsCounter(const Services& services);
Node<Widget> moneyCounter(const Services& services);
Node<Widget> fuelCounter(const Services& services);
Node<Widget> vouchersCounter(const Services& services);
// Looks like fuelCounter, for a screen on which the fuel cannot change.
Node<Widget> fuelReading(const Services& services);

}  // namespace ui
}  // namespace corvane
