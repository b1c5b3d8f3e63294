/*
 * Looks a circuit's code up in a fixed table and answers the backdrop and colours to draw it with.
 * The rows share four landscapes and three surfaces, and each names its own trim. The picture's
 * name points at a string literal, so it stays good for as long as the program runs.
 */
#include "race/view/circuit_theme.h"

namespace corvane {
namespace {

struct Land {
    std::string_view picture;
    Color grass;
};
constexpr Land city{"Scenery/city", Color::rgb(0x58A845)};
constexpr Land forest{"Scenery/forest", Color::rgb(0x479440)};
constexpr Land prairie{"Scenery/prairie", Color::rgb(0x7DAA45)};
constexpr Land desert{"Scenery/desert", Color::rgb(0xCDB275)};

constexpr Color fresh = Color::rgb(0x5E636D);
constexpr Color worn = Color::rgb(0x808083);
constexpr Color concrete = Color::rgb(0xBDB9B0);

struct Row {
    std::string_view code;
    Land land;
    Color surface;
    // A bare number, which circuitTheme turns into a Color.
    std::uint32_t trim;
};

// The first row doubles as the theme of any code that is not listed, so its place matters. The
// order of the others does not, as no code appears twice.
constexpr Row rows[] = {
    {"Daytona", city, fresh, 0x1F5FC4},        {"Atlanta", forest, fresh, 0xD5262C},
    {"LasVegas", desert, worn, 0x8A3FD0},      {"Phoenix", desert, fresh, 0x1FA0D8},
    {"Fontana", desert, worn, 0xF08A1C},       {"Martinsville", forest, concrete, 0x1F5FC4},
    {"FortWorth", prairie, worn, 0xD5262C},    {"Bristol", city, concrete, 0xD5262C},
    {"Richmond", city, fresh, 0xF2C81E},       {"Talladega", forest, worn, 0x1F5FC4},
    {"Dover", city, concrete, 0x1FA0D8},       {"Kansas", prairie, fresh, 0xF2C81E},
    {"Charlotte", city, worn, 0xF2C81E},       {"LongPond", forest, worn, 0x1E9A55},
    {"Michigan", prairie, fresh, 0x1F5FC4},    {"Joliet", prairie, worn, 0xF08A1C},
    {"Kentucky", prairie, worn, 0x1F5FC4},     {"NewHampshire", forest, worn, 0xF08A1C},
    {"Darlington", forest, worn, 0xD5262C},    {"Indianapolis", city, worn, 0x1E9A55},
    {"Miami", city, worn, 0x19C2B8},           {"Madison", prairie, fresh, 0x1E9A55},
    {"Nashville", forest, concrete, 0xF2C81E}, {"RockinghamUK", prairie, fresh, 0xD5262C},
    {"Rockingham", prairie, worn, 0xF2C81E},   {"NorthWilkesboro", forest, worn, 0xF2C81E},
    {"Nazareth", forest, fresh, 0x1FA0D8},     {"Iowa", prairie, worn, 0x1E9A55},
    {"Fountain", desert, worn, 0x1F5FC4},      {"LosAngeles", city, fresh, 0xD5262C},
    {"Motegi", forest, fresh, 0x8A3FD0},       {"Milwaukee", city, worn, 0xD5262C},
    {"WinstonSalem", forest, fresh, 0xF08A1C},
};

}  // namespace

CircuitTheme circuitTheme(std::string_view code) {
    // The whole code must match, capitals included, so "Rockingham" does not find "RockinghamUK".
    // An unknown or empty code ends at the first row.
    const Row* found = std::ranges::find(rows, code, &Row::code);
    const Row& row = found != std::end(rows) ? *found : rows[0];
    return {row.land.picture, row.land.grass, row.surface, Color::rgb(row.trim)};
}

}  // namespace corvane
