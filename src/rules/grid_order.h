#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The grid order that an event or the live moment prescribes: "player,24,x,9", from the front, two to a row.
namespace corvane {

struct GridOrderEntry {
    std::optional<int> carNum;  // any number that it reads as; only the numbers of cars place one
    bool player = false;
    // Anything else leaves its slot empty.
};

std::vector<GridOrderEntry> parseGridOrder(std::string_view order);

// Whether each number names a car number; the words may be anything.
bool isGridOrder(std::string_view order);

}  // namespace corvane
