/*
 * Looks up a class's letter and colour in one table, so that the two always come from the same
 * row.
 */
#include "catalogue/car_class.h"

namespace corvane {
namespace {

struct ClassBadge {
    std::string_view letter;
    Color color;
};

// Row order is the class order: class 1 is index 0, class 6 index 5.
constexpr ClassBadge badges[topClass] = {
    {.letter = "R", .color = Color::rgb(0xA40606)}, {.letter = "D", .color = Color::rgb(0xFFA500)},
    {.letter = "C", .color = Color::rgb(0xEE82EE)}, {.letter = "B", .color = Color::rgb(0x008000)},
    {.letter = "A", .color = Color::rgb(0x0000FF)}, {.letter = "S", .color = Color::rgb(0x4B0082)},
};

const ClassBadge& badgeOf(int carClass) {
    // 0, 7 or a negative number takes index 0, which keeps the index inside the table.
    return badges[carClass >= 1 && carClass <= topClass ? carClass - 1 : 0];
}

}  // namespace

std::string_view classAbbr(int carClass) {
    return badgeOf(carClass).letter;
}

Color classColours(int carClass) {
    return badgeOf(carClass).color;
}

}  // namespace corvane
