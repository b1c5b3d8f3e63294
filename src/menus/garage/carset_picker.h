#pragma once

#include <functional>
#include <string>

#include "engine/ui/layout.h"
#include "save/car_id.h"

namespace corvane {

class DriverNames;

// A built-in carset's or a mod's.
std::string carsetTitle(const DriverNames& cars, const std::string& carset);

// The cars that the picker counts on its tiles, and what it calls them.
struct CarsetTally {
    std::function<bool(const CarId&)> counts;
    std::string_view word;
};

// A tile for each built-in carset and each listed mod, named by its key. That of `shown` is marked.
ui::Node<Widget> carsetPicker(const DriverNames& cars, std::string_view shown, const CarsetTally& tally,
                              const std::function<void(const std::string&)>& setSeries);

}  // namespace corvane
