/*
 * Answers lookups by menu and sub-series number with linear searches over menus(), returning
 * pointers into constant tables that last for the whole run. The getters for single values go
 * through find and turn its null into an empty or zero value.
 */
#include "rules/series_data.h"

#include <algorithm>

#include "rules/prize_pools.h"
#include "rules/series_index.h"

namespace corvane {
namespace {

// Its calendar and difficulty come from the player's contract.
constexpr SubSeries careerSeries{.number = careerSubseries, .name = "Div Avuvo"};

}  // namespace

const SeriesMenu* SeriesData::findMenu(int menu) {
    const auto all = menus();
    const auto found = std::ranges::find(all, menu, &SeriesMenu::number);
    return found == all.end() ? nullptr : &*found;
}

const SubSeries* SeriesData::find(int menu, int subseries) {
    // Tested first because no menu lists number 99, so the search below would return null for the
    // career.
    if (SeriesIndex::builtIn(menu, subseries).isCareer()) return &careerSeries;
    const SeriesMenu* owner = findMenu(menu);
    if (!owner) return nullptr;
    const auto found = std::ranges::find(owner->subSeries, subseries, &SubSeries::number);
    return found == owner->subSeries.end() ? nullptr : &*found;
}

std::string_view SeriesData::getTracklist(int menu, int subseries) {
    const SubSeries* series = find(menu, subseries);
    return series ? series->trackList : std::string_view();
}

int SeriesData::offlineAILevel(int menu, int subseries) {
    const SubSeries* series = find(menu, subseries);
    // The career gives 0 as well, because careerSeries leaves its level at the default.
    return series ? series->aiLevel : 0;
}

std::vector<CarId> SeriesData::ListRewards(const DriverNames& cars, std::string_view category) {
    return prizePool(cars, category, PoolUse::SeriesPreview);
}

}  // namespace corvane
