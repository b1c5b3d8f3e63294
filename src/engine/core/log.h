#pragma once

#include <fmt/core.h>

namespace corvane {

void writeConsoleLine(fmt::string_view format, fmt::format_args arguments);

// One plain line on standard error.
template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... arguments) {
    writeConsoleLine(format, fmt::make_format_args(arguments...));
}

}  // namespace corvane
