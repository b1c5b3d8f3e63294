/*
 * Checks that the text keys and names of cars and paints are written in one fixed form and parse
 * back to the same values, and that near misses are refused. The last test covers the letter and
 * colour of a class number, including numbers outside the known range.
 */
#include "catalogue/car_names.h"

#include <gtest/gtest.h>

#include "catalogue/car_class.h"

namespace corvane {
namespace {

TEST(CarNames, CarKeysSplitAfterFiveCharacters) {
    EXPECT_EQ(carKey({"cup23", 8}), "cup238");
    EXPECT_EQ(parseCarKey("cup200"), (CarId{"cup20", 0}));
    EXPECT_EQ(parseCarKey("xfi25109"), (CarId{"xfi25", 109}));
    // The number must be plain digits up to 109: "xfi25109" passes above, while 110, a sign, a
    // space or a trailing letter fails.
    for (const auto* key : {"", "cup20", "cup20110", "cup20-1", "cup20+1", "cup20 1", "cup201x", "cup2099999999999"}) {
        EXPECT_FALSE(parseCarKey(key)) << key;
    }
}

TEST(CarNames, LiveryNamesReadBack) {
    EXPECT_EQ(liveryName({"cup20", 48}), "cup20livery48");
    EXPECT_EQ(blankLiveryName({"cup20", 48}, 2), "cup20livery48blankalt2");
    // Carsets called "alt1" and "blank" contain the words that mark the suffixes, so the parser
    // cannot simply stop at the first "alt" or "blank" it meets.
    for (const PaintId& paint : {PaintId{{"cup20", 0}, 0}, {{"cts25", 107}, 9}, {{"alt1", 3}, 0}, {{"blank", 3}, 1}}) {
        EXPECT_EQ(parseLiveryName(liveryName(paint.car, paint.alt)), paint);
        EXPECT_EQ(parseLiveryName(blankLiveryName(paint.car, paint.alt)), paint);
    }
    // Alt 0 is expressed by leaving the suffix out, so a written "alt0" is refused, as is a
    // two-digit alt.
    for (const auto* name : {"", "livery4", "cup20livery", "cup2048", "cup20livery4alt0", "cup20livery4alt12"}) {
        EXPECT_FALSE(parseLiveryName(name)) << name;
    }
}

TEST(CarNames, AltPaintIdsHaveThreeForms) {
    const PaintId paint{{"cup24", 99}, 2};
    EXPECT_EQ(altUnlockStem(paint), "cup2499Alt2");
    for (const auto* id : {"cup24livery99alt2", "cup2499Alt2", "cup2499alt2"}) EXPECT_EQ(parseAltPaintId(id), paint);
    for (const auto* id :
         {"", "0", "alt1", "cup24alt1", "cup24livery99", "cup2499alt0", "cup2499alt10", "cup24999Alt1"}) {
        EXPECT_FALSE(parseAltPaintId(id)) << id;
    }
}

TEST(CarClass, AnyNumberOutsideTheClassesLooksLikeTheFirst) {
    std::string letters;
    for (const int carClass : {INT_MIN, 0, 1, 2, 3, 4, 5, 6, 7}) letters += classAbbr(carClass);
    EXPECT_EQ(letters, "RRRDCBASR");
    EXPECT_EQ(classColours(6), (Color{75, 0, 130, 255}));
    EXPECT_EQ(classColours(INT_MAX), (Color{164, 6, 6, 255}));
}

}  // namespace
}  // namespace corvane
