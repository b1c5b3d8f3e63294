#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/store_pick.h"

// The store's three lists. A malformed entry, or one of a retired car, is left out of each.
namespace corvane {

class DriverNames;
class Random;
class Settings;

// What the backend has published; none when it has published nothing.
std::optional<std::vector<StorePick>> loadWeeklyPicks(const Settings& settings);
// Draws and stores the game day's picks, unless that has been done.
std::vector<StorePick> loadDailyPicks(const DriverNames& cars, Random& random);
std::vector<StorePick> loadStarterPicks();

}  // namespace corvane
