#pragma once

#include <functional>
#include <string>

#include "engine/ui/layout.h"

namespace corvane {

class DriverNames;

// A built-in carset's or a mod's.
std::string carsetTitle(const DriverNames& cars, const std::string& carset);

// A tile for each built-in carset and each listed mod, named by its key. That of `shown` is marked.
ui::Node<Widget> carsetPicker(const DriverNames& cars, std::string_view shown,
                              const std::function<void(const std::string&)>& setSeries);

}  // namespace corvane
