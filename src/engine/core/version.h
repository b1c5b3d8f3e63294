#pragma once

#include <string_view>

namespace corvane {

// The installed build's version, such as "1.2.3".
std::string_view applicationVersion();

}  // namespace corvane
