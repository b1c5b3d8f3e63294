#pragma once

#include <span>
#include <string_view>

#include "save/key.h"

namespace corvane {

class Settings;

// One choice of the player's, stored as the position of its slider.
struct Option {
    enum class Stored { OnFirstRun, OnOpeningSettings, OnChange };

    std::string_view slider;  // the control's name
    std::string_view title;
    std::string_view hint;
    std::string_view icon;
    IntKey key;
    int first = 0;  // the position of the first caption
    std::span<const std::string_view> captions;
    int standard = 0;  // the default, which any value without a caption counts as too
    Stored stored = Stored::OnFirstRun;

    int last() const { return first + static_cast<int>(captions.size()) - 1; }
    int positionOf(int value) const { return value >= first && value <= last() ? value : standard; }
    std::string_view SliderValueDesc(int value) const { return captions[positionOf(value) - first]; }
};

std::span<const Option> allOptions();

void storeFirstRunOptions(Settings& settings);
// Stores the defaults that are missing.
void InitialiseSettings(Settings& settings);

}  // namespace corvane
