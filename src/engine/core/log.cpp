/*
 * Formats type-erased arguments and writes the text and its newline with one call.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace corvane {

void writeConsoleLine(fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace corvane
