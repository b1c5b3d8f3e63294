/*
 * Holds the fixed list of sponsors, each a name with the three colours that go with it, and hands
 * it out as a read-only view. Everything is built at compile time, so the list can be read from
 * any thread, and even while other static objects are being initialised. No copy is made and
 * nothing has to be released.
 */
#include "cars/sponsors.h"

#include "cars/inks.h"

namespace corvane::content {
namespace {

using namespace ink;

// Palettes differ as ordered triples, not as sets: KAZOOMA and ONYXO both use red, white and
// black, but in a different order. A new row needs an arrangement that no other row has. Some
// names, such as NUTTO BARS and PEPPO PIZZA, also appear as slogans among the special paints.
// Nothing ties the two places together, so a name changed here has to be changed there as well if
// they are to agree.
constexpr Sponsor table[] = {
    {"VOLTRIX", {yellow, black, red}},
    {"KAZOOMA", {red, white, black}},
    {"BRAMBLO", {blue, yellow, white}},
    {"NORVIK", {white, blue, red}},
    {"ZESTIK", {orange, white, navy}},
    {"GRIZZO TOOLS", {black, red, white}},
    {"FERNWAY SEED", {green, white, yellow}},
    {"QUILLO BANK", {purple, white, amber}},
    {"AQUALO WATER", {cyan, navy, white}},
    {"TORVEX", {black, lime, white}},
    {"HOPLO AIR", {yellow, blue, white}},
    {"EMBERO GRILL", {red, yellow, black}},
    {"SKYVO", {sky, white, navy}},
    {"DUSKO MOTELS", {navy, orange, white}},
    {"MINTA", {mint, black, white}},
    {"ROZZY", {pink, black, white}},
    {"OXBAR STEAKS", {maroon, gold, white}},
    {"PYLEX LUMBER", {orange, black, white}},
    {"LUMEO", {white, orange, black}},
    {"CRANKO ENERGY", {lime, black, white}},
    {"TIDEL MARINE", {teal, white, orange}},
    {"AURIX", {black, gold, cream}},
    {"BUZZLE MOBILE", {amber, black, white}},
    {"JETTO PARCEL", {blue, white, red}},
    {"FROSTA", {white, cyan, navy}},
    {"MOXXO", {magenta, black, white}},
    {"PINEKO OUTDOOR", {forest, gold, cream}},
    {"STEELO", {silver, black, red}},
    {"NUTTO BARS", {brown, amber, cream}},
    {"VANTIK", {navy, lime, white}},
    {"RUMBO COLA", {red, black, silver}},
    {"GLIMMO", {purple, lime, white}},
    {"HALVO FOODS", {white, red, black}},
    {"CORRO", {coral, navy, cream}},
    {"DYNAK PARTS", {blue, orange, white}},
    {"SPROKK", {green, black, lime}},
    {"ZAPPLE", {yellow, red, navy}},
    {"OKTEN FUELS", {black, orange, white}},
    {"PLUMO", {lilac, purple, white}},
    {"TREKKA BOOTS", {olive, sand, black}},
    {"NIMBO", {white, green, black}},
    {"BOLTA BATTERY", {navy, yellow, white}},
    {"SIZZO WINGS", {orange, yellow, maroon}},
    {"WAVEO", {teal, purple, white}},
    {"KOBRIX", {black, cyan, white}},
    {"POPLIN", {pink, white, magenta}},
    {"GRAVO PAVING", {slate, yellow, black}},
    {"MARVIK", {navy, red, white}},
    {"YONDO FARMS", {yellow, green, white}},
    {"ASTRIX", {purple, orange, yellow}},
    {"PICKO", {lime, white, forest}},
    {"FLINTO", {silver, blue, navy}},
    {"CHOMPO BURGER", {red, blue, white}},
    {"DRIFTA", {sky, orange, navy}},
    {"ONYXO", {black, white, red}},
    {"MAZZO COFFEE", {maroon, white, silver}},
    {"HUSKO CEREAL", {cream, red, navy}},
    {"VEXEL", {black, magenta, cyan}},
    {"GALVIK", {green, yellow, black}},
    {"RIVVO TIRES", {blue, black, cyan}},
    {"SNAPPO", {white, purple, teal}},
    {"FUZO", {magenta, yellow, white}},
    {"TIMBRO", {forest, white, lime}},
    {"KINDLO", {amber, red, black}},
    {"ORBO TELECOM", {navy, sky, white}},
    {"CLOVO", {white, black, lime}},
    {"PEPPO PIZZA", {red, green, white}},
    {"GUSTRO", {teal, black, mint}},
    {"BRONZA", {gold, black, white}},
    {"ZIPLO", {cyan, magenta, white}},
    {"ANVILO STEEL", {slate, orange, white}},
    {"HONEYO", {amber, white, brown}},
    {"WYNDO", {blue, lime, white}},
    {"CINDRO OIL", {black, yellow, white}},
    {"SAVVO MUTUAL", {cream, forest, gold}},
    {"ROCKO RENTALS", {orange, blue, white}},
    {"LAGUNO", {mint, teal, navy}},
    {"TRUXO FREIGHT", {silver, red, black}},
    {"VIOLO", {purple, gold, cream}},
    {"BLITZO", {white, navy, amber}},
};

}  // namespace

std::span<const Sponsor> sponsors() {
    // The span takes its length from the array, so rows can be added or removed without keeping a
    // count anywhere. It points at static storage and stays valid for the whole run.
    return table;
}

}  // namespace corvane::content
