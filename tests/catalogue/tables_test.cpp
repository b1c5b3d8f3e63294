/*
 * Holds the built-in tables of cars, teams and alternative paints to fixed totals and to each
 * other. The car tests walk every carset and the paint tests every paint, and both look rows up
 * again through the public find functions. A change to a table therefore needs the matching totals
 * here, and may also shift the team order or break the rules for names.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "catalogue/teams.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

TEST(Carsets, HoldTheirCarsByRarity) {
    struct Totals {
        std::string_view key;
        int lowest;
        int highest;
        // Index 0 counts rarity 1 and index 3 rarity 4.
        std::array<int, 4> byRarity;
        std::size_t teams;
    };
    const Totals expected[] = {
        {"cup20", 0, 96, {28, 11, 9, 0}, 11},  {"cup22", 1, 99, {19, 15, 9, 3}, 15},
        {"cup23", 1, 99, {18, 12, 7, 7}, 14},  {"cup24", 1, 99, {19, 14, 7, 5}, 14},
        {"cup25", 0, 99, {26, 14, 7, 3}, 13},  {"cup26", 1, 99, {21, 14, 9, 3}, 13},
        {"xfi25", 0, 107, {28, 8, 6, 2}, 12},  {"cts25", 1, 107, {35, 9, 5, 2}, 9},
        {"arc25", 0, 106, {21, 21, 8, 4}, 14}, {"irl23", 2, 98, {12, 14, 7, 2}, 12},
        {"irl24", 2, 98, {15, 9, 8, 2}, 11},   {"qz2se", 4, 19, {0, 1, 0, 1}, 2},
        {"cup01", 24, 29, {0, 1, 0, 1}, 2},    {"cup03", 32, 97, {0, 2, 0, 0}, 2},
        {"cup79", 1, 43, {0, 0, 1, 2}, 3},     {"qzc15", 0, 99, {42, 5, 6, 0}, 1},
        {"irc00", 1, 12, {0, 0, 12, 0}, 1},
    };
    // Must stop the test on failure, because the loop below uses one index for both lists.
    ASSERT_EQ(builtInCarsets().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Carset& carset = builtInCarsets()[i];
        SCOPED_TRACE(carset.key);
        std::array<int, 4> byRarity = {};
        std::set<std::string_view> teams;
        for (const BuiltInCar& car : carset.cars) {
            // at() throws for a rarity outside 1 to 4. Rarity 0 would become a huge index, not a
            // negative one.
            ++byRarity.at(car.rarity - 1);
            teams.insert(car.team);
            // The addresses are compared, so a number used twice in a carset fails: the search
            // would return the same row for both.
            EXPECT_EQ(findBuiltInCar({std::string(carset.key), car.number}), &car);
        }
        EXPECT_EQ(carset.key, expected[i].key);
        // DriverNames::series must keep the order of the carsets, whereas allCarsets below may
        // list the same keys in any order.
        EXPECT_EQ(carset.key, DriverNames::series[i]);
        EXPECT_EQ(carset.cars.front().number, expected[i].lowest);
        EXPECT_EQ(carset.cars.back().number, expected[i].highest);
        EXPECT_EQ(byRarity, expected[i].byRarity);
        EXPECT_EQ(teams.size(), expected[i].teams);
    }
    EXPECT_THAT(DriverNames::allCarsets, testing::UnorderedElementsAreArray(DriverNames::series));
}

TEST(Carsets, NumberTheTeamsByFirstAppearanceAndUseEveryManufacturer) {
    std::vector<std::string_view> teams;
    std::set<std::string_view> manufacturers;
    for (const Carset& carset : builtInCarsets()) {
        for (const BuiltInCar& car : carset.cars) {
            // Collects the team codes in the order in which the walk first meets them. teamCodes
            // must have that very order, so a new team in an early carset moves the index of the
            // later ones.
            if (std::ranges::find(teams, car.team) == teams.end()) teams.push_back(car.team);
            manufacturers.insert(car.manufacturer);
        }
    }
    EXPECT_THAT(teams, testing::ElementsAreArray(teamCodes));
    EXPECT_THAT(manufacturers, testing::UnorderedElementsAreArray(DriverNames::allManufacturers));
    // Pins one index, so that a shift of the team list shows even if the tables were changed along
    // with it.
    EXPECT_EQ(teamCode(59), "QZ1");
    // Both kinds of code are prize words, so they must not meet.
    for (const std::string_view team : teamCodes)
        EXPECT_TRUE(team.size() == 3 && !manufacturers.contains(team)) << team;
}

TEST(Carsets, GiveEachCarAShortNameOfItsOwn) {
    int ofSeveralWords = 0;
    for (const Carset& carset : builtInCarsets()) {
        // A new set for each carset: a name may return in another carset, as Kelloran does in
        // three, but not within one.
        std::set<std::string_view> names;
        for (const BuiltInCar& car : carset.cars) {
            EXPECT_TRUE(names.insert(car.driver).second) << car.driver;
            EXPECT_THAT(std::string(car.driver), testing::MatchesRegex("[A-Za-z. -]{3,13}"));
            // Adds 1 for a name that contains a space. Rows are counted, not drivers, so someone
            // with cars in two carsets counts twice.
            ofSeveralWords += split(car.driver, ' ').size() > 1;
        }
    }
    EXPECT_EQ(ofSeveralWords, 23);
}

TEST(Carsets, SeatTheDriversThatPrizesAreNamedAfter) {
    const std::map<std::string_view, std::vector<std::string_view>> seats = {
        {"Kelloran", {"cup204", "cup224", "cup234"}},
        {"Pardine", {"cup2048"}},
        {"Mirrow", {"cup2220"}},
        {"Sandevar", {"cup229"}},
        {"Fennimar", {"cup2222"}},
        {"Zerlith", {"cup221"}},
        {"Tauberel", {"cup2096", "cup2299", "cup2399", "cup2499"}},
    };
    for (const auto& [driver, keys] : seats) {
        // Both results are dereferenced, so a key listed above must parse and have a car.
        // "cup2048" is car 48 of cup20, not car 8 of a longer key.
        for (const std::string_view key : keys) EXPECT_EQ(findBuiltInCar(*parseCarKey(key))->driver, driver) << key;
    }
    // One car can have several paints that name a driver: alts 2, 3 and 4 of car 3 all name the
    // same one.
    for (int alt = 2; alt <= 4; ++alt) EXPECT_EQ(AltPaints::getAltPaintDriver({"cup20", 3}, alt), "Voskell");
}

TEST(AltPaintTable, HasItsTotalsAndEveryPaintCanBeFound) {
    std::map<std::string_view, int> byCarset;
    std::set<CarId> cars;
    for (const AltPaint& paint : AltPaints::all()) {
        SCOPED_TRACE(altUnlockStem(paint.id()));
        ++byCarset[paint.carset];
        cars.insert(paint.id().car);
        // A paint needs an existing car of the built-in tables.
        EXPECT_TRUE(findBuiltInCar(paint.id().car));
        // Again the address is compared, so two rows with the same car and alt would fail.
        EXPECT_EQ(AltPaints::find(paint.id().car, paint.alt), &paint);
        // A name either begins with its own alt number, as "#1 Patriot" does for alt 1, or is
        // "Stock" with the paint's driver in brackets. A Stock paint without a driver would have
        // to read "Stock (?)".
        EXPECT_TRUE(paint.name.starts_with("#" + std::to_string(paint.alt) + " ") ||
                    paint.name == "Stock (" + std::string(paint.driver.value_or("?")) + ")");
    }
    const std::map<std::string_view, int> expected = {{"cup20", 36}, {"cup22", 24}, {"cup23", 18}, {"cup24", 50},
                                                      {"cup25", 12}, {"cup26", 15}, {"xfi25", 4},  {"cts25", 3},
                                                      {"irl23", 5},  {"irl24", 6}};
    // Comparing whole maps also catches a carset that is not listed. The counts add up to 173
    // paints, spread over the 134 cars checked next.
    EXPECT_EQ(byCarset, expected);
    EXPECT_EQ(cars.size(), 134U);
    const auto count = [](auto test) { return std::ranges::count_if(AltPaints::all(), test); };
    EXPECT_EQ(count([](const AltPaint& paint) { return paint.driver.has_value(); }), 23);
    EXPECT_EQ(count([](const AltPaint& paint) { return paint.theme.has_value(); }), 90);
    // The two marks that hold a paint back are counted separately, because a paint can have one
    // without the other, as car 48 of cup20 shows in the next test.
    EXPECT_EQ(count([](const AltPaint& paint) { return paint.notSold; }), 18);
    EXPECT_EQ(count([](const AltPaint& paint) { return paint.notOnAICars; }), 12);
}

TEST(AltPaintTable, AnswersEachMarkAndNothingOutsideTheTable) {
    EXPECT_EQ(AltPaints::getAltPaintName({"cup20", 2}, 1), "#1 Patriot");
    // The same kind of theme has a value of its own for 2023, so the two must not be treated as
    // equal.
    EXPECT_EQ(AltPaints::getAltPaintTheme({"cup22", 9}, 1), AltTheme::Final4);
    EXPECT_EQ(AltPaints::getAltPaintTheme({"cup23", 5}, 1), AltTheme::Final4Of2023);
    EXPECT_TRUE(AltPaints::getAltPaintCanBuy({"cup20", 48}, 1));
    EXPECT_FALSE(AltPaints::getAltPaintAISpawning({"cup20", 48}, 1));
    EXPECT_TRUE(AltPaints::getAltPaintAISpawning({"cup20", 5}, 2));

    // Car 2 of cup20 has an alt 1, so its three rows fail by the alt alone. The others fail by a
    // carset in the wrong case, a number without a car, and a car without paints.
    const PaintId missing[] = {{{"cup20", 2}, 0}, {{"cup20", 2}, 2},       {{"cup20", 2}, INT_MIN},
                               {{"CUP20", 2}, 1}, {{"cup20", INT_MAX}, 1}, {{"arc25", 5}, 1}};
    for (const auto& [car, alt] : missing) {
        // The two yes-or-no questions answer false for an unknown paint, so it can neither be
        // bought nor appear on an AI car.
        EXPECT_FALSE(AltPaints::getAltPaintName(car, alt) || AltPaints::getAltPaintDriver(car, alt) ||
                     AltPaints::getAltPaintTheme(car, alt) || AltPaints::getAltPaintCanBuy(car, alt) ||
                     AltPaints::getAltPaintAISpawning(car, alt))
            << liveryName(car, alt);
    }
}

}  // namespace
}  // namespace corvane
