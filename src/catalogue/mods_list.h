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

// Whether the text is free of the list's separators, as every key must be.
bool fitsModsList(std::string_view text);
// A separator in a display name becomes a space.
std::string formatModCarsets(const std::vector<ModCarset>& carsets);

}  // namespace corvane
