#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ModCarset {
    std::string key;
    std::string displayName;
};

// The entries of "ModsList", up to the first one that has no display name.
std::vector<ModCarset> parseModCarsets(std::string_view modsList);

}  // namespace corvane
