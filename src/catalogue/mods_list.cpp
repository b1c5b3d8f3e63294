/*
 * Turns a comma-separated text of key|name pairs into carsets and back. Writing swaps separators
 * in names for spaces but leaves keys untouched, so a key must pass fitsModsList() first or the
 * text reads back wrongly.
 */
#include "catalogue/mods_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace corvane {

std::vector<ModCarset> parseModCarsets(std::string_view modsList) {
    std::vector<ModCarset> carsets;
    while (!modsList.empty()) {
        const std::string_view entry = modsList.substr(0, modsList.find(','));
        const std::size_t bar = entry.find('|');
        if (bar == std::string_view::npos) {
            logLine("The list of mods has an entry without a name: \"{}\"", entry);
            break;
        }
        carsets.push_back({std::string(entry.substr(0, bar)), std::string(entry.substr(bar + 1))});
        // Drops the entry and its comma. The last entry has no comma, so for "a|b" the step of 4
        // is capped at the 3 characters left.
        modsList.remove_prefix(std::min(entry.size() + 1, modsList.size()));
    }
    return carsets;
}

bool fitsModsList(std::string_view text) {
    return text.find_first_of(",|") == std::string_view::npos;
}

std::string formatModCarsets(const std::vector<ModCarset>& carsets) {
    std::vector<std::string> entries;
    entries.reserve(carsets.size());
    for (const ModCarset& carset : carsets) {
        entries.push_back(carset.key + "|" + replaceAll(replaceAll(carset.displayName, ",", " "), "|", " "));
    }
    return join(entries, ",");
}

}  // namespace corvane
