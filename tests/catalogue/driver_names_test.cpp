/*
 * Checks the answers that DriverNames puts together from the built-in tables, the installed mod
 * and the player's settings, along with store prices, reputation and random picks. The tests write
 * settings first and then ask the fixture's cars object. Most answers follow a changed setting at
 * once, but the driver pool is fixed when the object is built, so that test makes a second one.
 */
#include <set>

#include "catalogue/teams.h"
#include "catalogue_fixture.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "save/keys/online.h"

namespace corvane::test {
namespace {

using DriverNamesTest = CatalogueTest;
using testing::Contains;
using testing::ElementsAre;

TEST_F(DriverNamesTest, TransfersWinOverTheTableUntilTheyAreReset) {
    const CarId car{"cup22", 4};
    // An empty custom name still counts as set: getName answers "" and does not fall back to the
    // table's name.
    settings.set(keys::customDriver(car), "");
    settings.set(keys::customTeam(car), "KES");
    settings.set(keys::customManufacturer(car), "OLD");
    settings.set(keys::customNumber(car), 77);
    EXPECT_EQ(cars.getName(car), "");
    EXPECT_EQ(cars.getDefaultName(car), "Kelloran");
    EXPECT_EQ(cars.getTeam(car), "KES");
    EXPECT_EQ(cars.getManufacturer(car), "OLD");
    EXPECT_EQ(cars.getNumber(car), 77);
    // The race number ignores the custom number: getNumber gives 77 here, getRaceNumber still 4.
    EXPECT_EQ(cars.getRaceNumber(car), 4);

    settings.set(keys::customTeam({"modaa", 109}), "KES");
    settings.set(keys::customTeam({"modaa", 110}), "KES");
    cars.resetAllTransfers();
    // The reset clears number 109 but not 110, so its range ends at 109. The single key left also
    // proves that the four settings of the built-in car were erased, not just overwritten.
    EXPECT_THAT(settings.all(), ElementsAre(testing::Key("CustomTeammodaa110")));
    EXPECT_EQ(cars.getName(car), "Kelloran");
    EXPECT_EQ(cars.getTeam(car), teamCode(5));
    EXPECT_EQ(cars.getManufacturer(car), "FRD");
    EXPECT_EQ(cars.getNumber(car), 4);
    EXPECT_EQ(cars.getType(car), DriverType::Dominator);
    EXPECT_EQ(cars.getTypeName(car), "Dominator");
}

TEST_F(DriverNamesTest, MissingCarsAnswerDefaults) {
    const struct {
        CarId car;
        int rarity;
        int number;
    } cases[] = {{{"cup20", 23}, 0, 23},
                 {{"cup20", -1}, 0, -1},
                 {{"cup20", INT_MAX}, 0, INT_MAX},
                 {{"CUP20", 4}, 1, 999},
                 {{"", 4}, 1, 999}};
    for (const auto& [car, rarity, number] : cases) {
        SCOPED_TRACE(carKey(car));
        EXPECT_FALSE(cars.getName(car) || cars.getTeam(car) || cars.getManufacturer(car) || cars.getType(car) ||
                     cars.getTypeName(car));
        EXPECT_EQ(cars.getRarity(car), rarity);
        EXPECT_EQ(cars.getNumber(car), number);
    }
}

TEST_F(DriverNamesTest, AModCarIsKnownByItsListPosition) {
    const CarId second{"modaa", 1};
    // A custom number has no effect on a mod car: the 7 from its configuration stands, not 12.
    settings.set(keys::customNumber(second), 12);
    EXPECT_EQ(cars.getName(second), "Pike");
    EXPECT_EQ(cars.getNumber(second), 7);
    EXPECT_EQ(cars.fromRaceNumber("modaa", 7), second);
    // 1 is the car's list position, not its race number, so the search finds nothing.
    EXPECT_FALSE(cars.fromRaceNumber("modaa", 1));
    // The third entry, which has no driver name and repeats number 43, is not listed.
    EXPECT_THAT(cars.getCars("modaa"), ElementsAre(CarId{"modaa", 0}, second));
    EXPECT_EQ(cars.getType({"modaa", 0}), DriverType::Closer);
    EXPECT_EQ(cars.getTypeName(second), "Strat");
    EXPECT_EQ(shortenedType(cars.getType(second)), "");
}

TEST_F(DriverNamesTest, AModCannotReplaceABuiltInCarset) {
    // The built-in cup22 has no car 0, so a name for it could only come from this file.
    folder.write("Mods/cup22/cup22.json", R"({"drivers": [{"carDriver": "Impostor"}]})");
    EXPECT_FALSE(cars.getName({"cup22", 0}));
}

TEST_F(DriverNamesTest, CarsetsHaveDisplayNamesAndDecalPlacements) {
    const struct {
        std::string_view key;
        std::string_view name;
        DecalPlacement decal;
    } cases[] = {
        {"cts25", "CTS '25", {0, 1, 0}}, {"irl24", "IRL '24", {-34, 0.45F, 270}}, {"irc00", "IROC '00", {4, 0.85F, 0}},
        {"qz2se", "qz2se", {14, 1, 0}},  {"modaa", "modaa", {-34, 0.85F, 270}},   {"other", "other", {14, 1, 0}},
    };
    // The display name comes from a static function that knows no mods, so "modaa" stays as it is,
    // while its decal placement is read from the configuration. Keys found in neither place get
    // offset 14 and scale 1.
    for (const auto& [key, name, decal] : cases) {
        EXPECT_EQ(DriverNames::getSeriesNiceName(key), name);
        EXPECT_EQ(cars.getDecalPlacement(key), decal) << key;
    }
}

TEST_F(DriverNamesTest, TheDriverPoolGainsTheDriversOfCarsUnlockedBeforeTheStart) {
    settings.set(keys::carUnlocked({"cup22", 1}), 1);
    settings.set(keys::carUnlocked({"cup23", 1}), 1);
    settings.set(keys::carUnlocked({"cup22", 4}), 1);  // Kelloran is a free agent anyway.
    settings.set(keys::carUnlocked({"cup22", 9}), 2);
    settings.set(keys::carUnlocked({"qzc15", 24}), 1);
    EXPECT_EQ(cars.getDriverPool().size(), 291U);

    // The five settings bring a single new name, 291 to 292, and only in an object built after
    // they were written.
    const std::vector<std::string> pool = DriverNames(settings, mods).getDriverPool();
    EXPECT_EQ(pool.size(), 292U);
    EXPECT_THAT(pool, Contains("Zerlith"));
    EXPECT_THAT(pool, Contains("van Doren"));
    EXPECT_THAT(pool, testing::Each(testing::MatchesRegex(".{3,14}")));
    // The order ignores case, so "van Doren" stands among the V names instead of after "Zerlith".
    EXPECT_TRUE(std::ranges::is_sorted(pool, {}, toLower));
    EXPECT_THAT(DriverNames::getManufacturerPool(), ElementsAre("CHV", "DDG", "FRD", "HON", "OLD", "PNT", "TYT"));
}

TEST_F(DriverNamesTest, StorePrices) {
    const struct {
        std::string_view carset;
        bool alt;
        int rarity;
        int discount;
        int price;
    } cases[] = {
        {"cup20", false, 1, 0, 10000},    {"cup20", false, 1, 1, 7500},  {"cup20", false, 1, 2, 10000},
        {"cup20", true, 1, 0, 75000},     {"irl24", false, 1, 0, 25000}, {"cup24", true, 1, 0, 100000},
        {"irl24", false, 3, 0, 20},       {"irc00", false, 3, 0, 10},    {"cup24", false, 4, 0, 50},
        {"cup20", true, 3, 0, 75},        {"cup24", true, 4, 0, 100},    {"irc00", false, 0, 1, 100},
        {"cup24", true, INT_MAX, 0, 100},
    };
    for (const auto& [carset, alt, rarity, discount, price] : cases) {
        // Set for every row, zeros included, or the discount of the row before would carry over.
        // Discount 1 takes a quarter off, 10000 to 7500, while 2 changes nothing.
        settings.set(keys::shopDiscount, discount);
        EXPECT_EQ(cars.getStorePrice(carset, alt, rarity), price) << carset << " " << alt << " " << rarity;
    }
    EXPECT_TRUE(DriverNames::isStoreRetired({"cup23", 8}));
    EXPECT_FALSE(DriverNames::isStoreRetired({"cup23", 18}));
}

TEST_F(DriverNamesTest, ReputationIsRarityTimesTheCarsetsFactor) {
    const std::pair<CarId, int> cases[] = {{{"cts25", 9}, 1500}, {{"cup25", 1}, 4000}, {{"arc25", 6}, 1000},
                                           {{"irl24", 6}, 2000}, {{"cup25", 13}, 0},   {{"other", 1}, 1000}};
    // Car 13 of cup25 gives 0 through its rarity, since car 1 shows that the carset's factor is
    // not 0. An unknown carset has rarity 1, so its 1000 is the bare factor.
    for (const auto& [car, reputation] : cases) EXPECT_EQ(cars.getBaseReputation(car), reputation) << carKey(car);
}

TEST(RandomPicks, ReachEveryCandidateAtTheAskedRate) {
    Random random(1);
    std::set<std::string_view> carsets;
    std::set<int> alts;
    int offered = 0;
    for (int draw = 0; draw < 20000; ++draw) {
        carsets.insert(DriverNames::getRandomWinnableSeries(random));
        // With false the rate plays no part: a paint comes back at every draw even at 0, or
        // value() would throw.
        alts.insert(DriverNames::getRandomAltPaint(random, {"cup22", 18}, false, 0).value().alt);
        offered += DriverNames::getRandomAltPaint(random, {"cup22", 18}, true, 10).has_value();
    }
    EXPECT_THAT(carsets, testing::UnorderedElementsAreArray(DriverNames::allWinnableCarsets));
    EXPECT_THAT(alts, ElementsAre(1, 2, 3, 4));
    // A rate of 10 offers a paint in 11 of 100 draws, and 11 percent of 20000 is 2200. The margin
    // of 110 is narrow enough to tell this from 10 percent, which would give 2000.
    EXPECT_NEAR(offered, 2200, 110);
    EXPECT_FALSE(DriverNames::getRandomAltPaint(random, {"arc25", 5}, false, 99));
}

}  // namespace
}  // namespace corvane::test
