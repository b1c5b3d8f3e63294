/*
 * Reads the file once, in the constructor, into lists of strings by member name, from which the
 * two getters answer with copies.
 */
#include "engine/platform/installation.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace corvane {

Installation::Installation(const std::filesystem::path& file) {
    constexpr std::size_t largestFile = 64 << 10;
    const auto bytes = readFile(file, largestFile);
    if (!bytes) return;
    // Without exceptions, broken JSON yields a discarded value, which is no object either.
    const auto json = nlohmann::json::parse(*bytes, nullptr, false);
    if (!json.is_object()) {
        logLine("{} is not a JSON object and is ignored", file.string());
        return;
    }
    // {"a": "x", "b": ["y", 1, "z"], "c": {"d": "w"}} gives a = [x] and b = [y, z]; c is left out.
    for (const auto& [name, value] : json.items()) {
        if (value.is_object()) continue;
        // A lone value iterates as a list of one.
        for (const auto& item : value) {
            if (item.is_string()) members_[name].push_back(item.get<std::string>());
        }
    }
}

// A list of two or more reads as empty here, rather than as its first text.
std::string Installation::text(std::string_view member) const {
    const auto values = texts(member);
    return values.size() == 1 ? values.front() : std::string();
}

std::vector<std::string> Installation::texts(std::string_view member) const {
    const auto found = members_.find(member);
    return found == members_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace corvane
