/*
 * Reads a comma-separated grid order into one entry per slot and checks the numbers in it.
 */
#include "rules/grid_order.h"

#include <algorithm>

#include "engine/core/text.h"
#include "save/car_id.h"

namespace corvane {

std::vector<GridOrderEntry> parseGridOrder(std::string_view order) {
    std::vector<GridOrderEntry> entries;
    for (const std::string_view entry : split(order, ',')) {
        entries.push_back({.carNum = parseInt(entry), .player = trim(entry) == "player"});
    }
    return entries;
}

bool isGridOrder(std::string_view order) {
    return std::ranges::all_of(parseGridOrder(order), [](const GridOrderEntry& entry) {
        // An entry that reads as no number passes, so "x" and "player" are accepted while -1 is
        // refused.
        return !entry.carNum || (*entry.carNum >= 0 && *entry.carNum < carNumberCount);
    });
}

}  // namespace corvane
