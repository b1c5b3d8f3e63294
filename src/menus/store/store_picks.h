#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/car_names.h"

// The store's three lists. A malformed entry, or one of a retired car, is left out of each.
namespace corvane {

class DriverNames;
class Random;
class Settings;

// One offer: three parts of a car, or one of its alt paints.
struct StorePick {
    std::string entry;
    PaintId paint;

    // Reads a bare number of the "cup20" carset, a car key or an alt paint's id. The car need not exist.
    static std::optional<StorePick> parse(std::string_view entry);

    bool isAlt() const { return paint.alt != stockPaint; }
};

// What the backend has published; none when it has published nothing.
std::optional<std::vector<StorePick>> loadWeeklyPicks(const Settings& settings);
// Draws and stores the game day's picks, unless that has been done.
std::vector<StorePick> loadDailyPicks(const DriverNames& cars, Random& random);
std::vector<StorePick> loadStarterPicks();

}  // namespace corvane
