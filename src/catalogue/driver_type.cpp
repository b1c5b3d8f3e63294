/*
 * Translates between a driver type, its full name and its short label by searching one table, in
 * which the order of the rows does not matter.
 */
#include "catalogue/driver_type.h"

#include <algorithm>
#include <iterator>

namespace corvane {
namespace {

struct TypeWords {
    DriverType type;
    std::string_view name;
    std::string_view label;
};

// A new DriverType needs a row here too: wordsFor uses the search result without checking for the
// end of the table.
constexpr TypeWords typeWords[] = {
    {.type = DriverType::Intimidator, .name = "Intimidator", .label = "Intim."},
    {.type = DriverType::Strategist, .name = "Strategist", .label = "Strat."},
    {.type = DriverType::Closer, .name = "Closer", .label = "Close."},
    {.type = DriverType::Legend, .name = "Legend", .label = "Legen."},
    {.type = DriverType::Rookie, .name = "Rookie", .label = "Rook."},
    {.type = DriverType::Pusher, .name = "Pusher", .label = "Push."},
    {.type = DriverType::Dominator, .name = "Dominator", .label = "Domin."},
    {.type = DriverType::Blocker, .name = "Blocker", .label = "Block."},
};

const TypeWords& wordsFor(DriverType type) {
    return *std::ranges::find(typeWords, type, &TypeWords::type);
}

}  // namespace

std::string_view driverTypeName(DriverType type) {
    return wordsFor(type).name;
}

std::string_view shortenedType(std::optional<DriverType> type) {
    return type ? wordsFor(*type).label : "";
}

std::optional<DriverType> parseDriverType(std::string_view name) {
    // The comparison is exact, so "Closer" is found, but "closer" and the label "Close." both give
    // none.
    const auto* words = std::ranges::find(typeWords, name, &TypeWords::name);
    if (words == std::end(typeWords)) return std::nullopt;
    return words->type;
}

}  // namespace corvane
