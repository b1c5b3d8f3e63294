#pragma once

#include <vector>

#include "menus/store/store_picks.h"

namespace corvane {

struct Services;

// `weeklyPicks` keeps the last published picks for the rest of the run. It must outlive the scenes.
void addStoreScene(const Services& services, std::vector<StorePick>& weeklyPicks);

}  // namespace corvane
