/*
 * Looks up what a finishing place earns in three fixed tables. Points go through pointsAt, which
 * gives 0 for a place outside its table, whereas prize money clamps the place to the nearest end.
 */
#include "rules/scoring.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

// clang-format off
constexpr std::array<int, 50> cupPoints = {
    40, 35, 34, 33, 32, 31, 30, 29, 28, 27,
    26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
    16, 15, 14, 13, 12, 11, 10, 9,  8,  7,
    6,  5,  4,  3,  2,  1,  1,  1,  1,  1,
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
};

// The steps shrink down the field: 15 from first to second, then 5, then 4, and 3 from 130
// downwards.
constexpr std::array<int, 50> legacyCupPoints = {
    185, 170, 165, 160, 155, 150, 146, 142, 138, 134,
    130, 127, 124, 121, 118, 115, 112, 109, 106, 103,
    100, 97,  94,  91,  88,  85,  82,  79,  76,  73,
    70,  67,  64,  61,  58,  55,  52,  49,  46,  43,
    40,  37,  34,  31,  28,  25,  22,  19,  16,  13,
};

constexpr std::array<int, 43> cashAmount = {
    10000, 7500, 6000, 4750, 4250, 4000, 3800, 3600, 3500, 3400,
    3300,  3200, 3100, 3000, 2900, 2800, 2700, 2600, 2500, 2400,
    2300,  2200, 2100, 2000, 1900, 1800, 1700, 1600, 1500, 1400,
    1300,  1200, 1100, 1000, 900,  800,  700,  600,  500,  400,
    300,   200,  100,
};
// clang-format on

int pointsAt(const std::array<int, 50>& table, int place) {
    return place >= 0 && place < std::ssize(table) ? table[place] : 0;
}

}  // namespace

int RacePoints::placePoints(int place) {
    return pointsAt(cupPoints, place);
}

int RacePoints::legacyPoints(int place) {
    return pointsAt(legacyCupPoints, place);
}

int PrizeMoney::getPrizeMoney(int position) {
    // Place 60 becomes index 42 and earns 100; place -1 becomes 0 and earns 10000. The explicit
    // int is needed because size() is unsigned.
    return cashAmount[std::clamp<int>(position, 0, cashAmount.size() - 1)];
}

}  // namespace corvane
