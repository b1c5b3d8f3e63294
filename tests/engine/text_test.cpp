/*
 * Checks the engine's text and number helpers against fixed inputs and answers, with no engine or
 * scene running.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/numbers.h"

namespace corvane {
namespace {

TEST(Text, OrdinalsAreRightForEveryNumber) {
    // 11, 12, 13 and 111 take "th" in spite of their last digit, while 101 is back to "st".
    const std::pair<int, const char*> cases[] = {{0, "0th"},   {1, "1st"},     {2, "2nd"},    {3, "3rd"},
                                                 {11, "11th"}, {12, "12th"},   {13, "13th"},  {22, "22nd"},
                                                 {44, "44th"}, {51, "51st"},   {52, "52nd"},  {53, "53rd"},
                                                 {-1, "-1th"}, {101, "101st"}, {111, "111th"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ordinal(number), text);
}

TEST(Text, OnlyWholeNumbersThatFitParse) {
    EXPECT_EQ(parseInt(" +42\n"), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    // 2147483648 is one more than a 32-bit int can hold, so it is refused and not wrapped.
    for (const char* text : {"", "+", "+-1", "4x", "4.0", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(parseFloat(text)) << text;
}

TEST(Text, CuttingNeverSplitsACharacter) {
    EXPECT_EQ(firstCharacters("Zoë 🏁!", 5), "Zoë 🏁");
    EXPECT_EQ(countCharacters("\xF0\x9F"), 2);
    // Each bad byte becomes one replacement mark: two for the overlong C0 80, three for the
    // surrogate ED A0 80.
    EXPECT_EQ(validUtf8("a\xC0\x80ë\xED\xA0\x80"), "a��ë���");
}

TEST(Numbers, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    EXPECT_EQ(roundHalfEven(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
}

}  // namespace
}  // namespace corvane
