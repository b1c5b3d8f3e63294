#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "rules/entry_rules.h"
#include "save/car_id.h"

namespace corvane {

// One championship, whose races can also be run singly.
struct SubSeries {
    int number = 0;  // within its menu
    std::string_view name;
    std::string_view picture;
    int aiLevel = 0;
    int minLevel = 0;
    int minClass = 0;
    Restriction restriction;
    std::string_view prize;      // see prize_pools.h
    std::string_view trackList;  // see parseTrackList
    std::string_view description;
    int fuel = 0;  // what entering costs; every built-in series is free

    EntryRules entryRules() const { return {minClass, restriction}; }
};

struct SeriesMenu {
    int number = 0;
    std::string_view name;
    std::string_view picture;
    std::string_view description;
    std::span<const SubSeries> subSeries;  // in the order shown, which always starts with number 0

    // The player level that opens the menu.
    int minLevel() const { return subSeries.empty() ? 0 : subSeries.front().minLevel; }
};

// The built-in series. The mods menu has none of its own; the career's championship is found but listed by no menu.
class SeriesData {
public:
    SeriesData() = delete;

    static std::span<const SeriesMenu> menus();  // by rising number
    // Null when there is no such menu or sub-series.
    static const SeriesMenu* findMenu(int menu);
    static const SubSeries* find(int menu, int subseries);

    // The empty text and 0 when there is no such sub-series.
    static std::string_view getTracklist(int menu, int subseries);
    static int offlineAILevel(int menu, int subseries);

    // The cars to show as the possible rewards of a prize category.
    static std::vector<CarId> ListRewards(const DriverNames& cars, std::string_view category);
};

}  // namespace corvane
