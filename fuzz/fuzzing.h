#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "save/settings.h"

namespace corvane::fuzz {

// The stack trace of the report shows which promise was broken.
inline void require(bool holds) {
    if (!holds) std::abort();
}

inline std::string_view asText(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

// Removes the first line from `text` and answers it; empty once the text has run out.
inline std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// An empty save and its cars. Each input gets its own, so that a failure replays from that input alone.
struct Install {
    explicit Install(const std::filesystem::path& modsFolder = "no-mods") : mods(settings, modsFolder) {}

    Settings settings;
    ModData mods;
    DriverNames cars{settings, mods};
};

}  // namespace corvane::fuzz
