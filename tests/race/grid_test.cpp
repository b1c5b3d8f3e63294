/*
 * Checks which cars start a race, in what order and where, and what the start writes back to the
 * settings. Tests fill the settings through choose() and direct writes, call start(), then read
 * the field from the state and the counts and levels from the settings. The player comes first in
 * the field whatever its grid place, and on the grid y is measured along the track from the
 * player. After a caution the same settings carry the running order into the next start, so those
 * tests must halt the race before starting again.
 */
#include <climits>
#include <set>

#include "race_fixture.h"
#include "rules/field_pools.h"
#include "rules/series_data.h"
#include "rules/series_index.h"
#include "save/keys/store.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class GridTest : public RaceTest {
protected:
    // Works the row out from the leading car, as the player stands at y 0 and rows are 2.5 apart:
    // a leader at 35 gives 1 + 14, row 15, and a player with no car ahead is in row 1.
    int playerRow() {
        const auto byZ = [](const CarState& car) { return car.position.y; };
        return 1 + static_cast<int>(std::ranges::max(state.field, {}, byZ).position.y / 2.5F);
    }

    // The cars are given as the entries of its driver list.
    void installMod(const std::vector<std::pair<int, int>>& numbersAndRarities) {
        std::string drivers;
        for (const auto& [number, rarity] : numbersAndRarities) {
            // The comma goes before each entry but the first, which is known by the string still
            // being empty, so no trailing comma breaks the JSON.
            drivers += std::string(drivers.empty() ? "" : ",") + R"({"carDriver": "No)" + std::to_string(number) +
                       R"(", "carNum": )" + std::to_string(number) + R"(, "carRarity": )" + std::to_string(rarity) +
                       "}";
        }
        modsFolder.write("dirt/dirt.json", R"({"drivers": [)" + drivers + "]}");
        mods.invalidate();
    }
};

TEST_F(GridTest, AtMost44StartWithTheFastestInFrontAndThePlayerBackByTheAILevel) {
    std::vector<std::pair<int, int>> fifty;
    fifty.reserve(50);
    // Numbers 0 to 19 get rarity 1, 20 to 39 rarity 2 and 40 to 49 rarity 3, so that a car's
    // number tells its rarity below.
    for (int number = 0; number < 50; ++number) fifty.emplace_back(number, number < 20 ? 1 : number < 40 ? 2 : 3);
    installMod(fifty);
    const struct { int level, firstRow, lastRow; } cases[] = {{0, 1, 4}, {15, 15, 19}, {20, 15, 19}};
    for (const auto& c : cases) {
        // The row varies with the seed, so thirty starts collect the rows seen, and the sorted set
        // holds the foremost at its beginning and the rearmost at its end.
        std::set<int> rows;
        for (int seed = 0; seed < 30; ++seed) {
            choose({.carset = "dirt", .car = 0, .aiLevel = c.level});
            start(seed);
            ASSERT_EQ(state.field.size(), 44U);
            rows.insert(playerRow());
        }
        EXPECT_EQ(*rows.begin(), c.firstRow);
        EXPECT_EQ(*rows.rbegin(), c.lastRow);
        EXPECT_EQ(settings.get(keys::raceAILevel), c.level);
    }
    // Both counts keep the mod's fifty entries, although only 44 cars start.
    EXPECT_EQ(settings.get(keys::fieldSize), 50);
    EXPECT_EQ(settings.get(keys::raceEntries), 50);
    // The tolerance lets the two cars stand side by side in one row.
    EXPECT_GT(car(40).position.y, car(20).position.y - 0.1F);
    // With the player at index 0, the ten cars of rarity 3 reach index 10 and the twenty of rarity
    // 2 reach index 30, so these two lines check both borders.
    EXPECT_GE(state.field[10].carNum, 40);
    EXPECT_LT(state.field[31].carNum, 20);
}

TEST_F(GridTest, APrescribedOrderLeavesOutWhatCannotStart) {
    // Four of the ten entries start: x and nine are not numbers, 8 is the player again, the second
    // 5 is a repeat, and 110 and -1 are left out as well.
    choose({.car = 8}, "12,player,x,5,8,5,110,-1,nine,9");
    start();
    EXPECT_THAT(starters(), ElementsAre(8, 12, 5, 9));
    // Car 12 shares the player's row in the other of the two lanes, x 0 or -1.2, and subtracting
    // the player's x gives whichever is free.
    EXPECT_EQ(car(12).position, Vec2(-1.2F - playerCar().position.x, 0));
    // An entry left out still uses up its place: 5 is at index 3 of the list, so row 3 / 2 = 1 and
    // y -2.5, and 9 at index 9 is in row 4 at y -10.
    EXPECT_EQ(car(5).position, Vec2(-1.2F, -2.5F));
    EXPECT_EQ(car(9).position, Vec2(-1.2F, -10));
    EXPECT_EQ(settings.get(keys::fieldSize), 4);

    std::string everyone = "player";
    for (int number = 0; number < 200; ++number) everyone += "," + std::to_string(number);
    choose({}, everyone);
    start();
    EXPECT_EQ(state.field.size(), 44U);
}

TEST_F(GridTest, TheLiveMomentHasItsOwnOrderAndModifier) {
    choose({}, "player,5");
    settings.set(keys::raceModifier, "delicate");
    // The live moment's own order and modifier are stored before the first start, which must
    // ignore them until the live moment is made current.
    settings.set(keys::liveMomentCustomField, "player,9");
    settings.set(keys::liveMomentMods, "sparks");
    start();
    EXPECT_THAT(starters(), ElementsAre(8, 5));
    EXPECT_TRUE(race->has(RaceModifier::Delicate));

    SeriesIndex::liveMoment().makeCurrent(settings);
    start();
    EXPECT_THAT(starters(), ElementsAre(8, 9));
    EXPECT_TRUE(race->has(RaceModifier::Sparks));
}

TEST_F(GridTest, AModCarIsKnownByItsPositionAndRacesUnderItsNumber) {
    // A car's id is its position in this list, counted from 0, so 7 is {"dirt", 1} and 21 is
    // {"dirt", 5}. The second 43, 500 and -2 do not start.
    installMod({{43, 4}, {7, 2}, {43, 1}, {500, 4}, {-2, 1}, {21, 1}});
    settings.set(keys::customNumber({"dirt", 5}), 99);
    choose({.circuit = "Bristol", .carset = "dirt", .car = 7, .laps = 1});
    start();
    EXPECT_THAT(starters(), ElementsAre(7, 43, 21));
    EXPECT_EQ(playerCar().look.driver, "No7");
    EXPECT_EQ(car(21).look.number, 99);
    runToHalt();
    EXPECT_THAT(storedClassification(settings), UnorderedElementsAre(7, 43, 21));
    EXPECT_EQ(settings.get(keys::carStarts({"dirt", 1})), 1);
    // With three starters, any finishing place is within the first five.
    EXPECT_EQ(settings.get(keys::carTop5s({"dirt", 1})), 1);
}

TEST_F(GridTest, AModsSeriesRacesTheModsCarsAroundAPlayerInABuiltInCar) {
    modsFolder.write("dirt/dirt.json", R"({"modPhysics": "OpenWheel", "drivers": [
        {"carNum": 7, "carDriver": "Oakhurst", "carRarity": 4}, {"carNum": 8, "carDriver": "Namesake", "carRarity": 3},
        {"carNum": 16, "carDriver": "Marlowick", "carRarity": 2}, {"carNum": 101, "carDriver": "Yarrowby"}]})");
    mods.invalidate();
    const CarId own{"cup24", 8};
    const auto expectModsField = [&] {
        // The mod's car of the player's number stays out, and the rest of the grid stays empty.
        EXPECT_THAT(starters(), UnorderedElementsAre(8, 7, 16, 101));
        EXPECT_EQ(settings.get(keys::fieldSize), 4);
        EXPECT_EQ(playerCar().look.car, own);
        EXPECT_EQ(playerCar().look.driver, cars.getName(own));
        EXPECT_EQ(car(101).look.car, (CarId{"dirt", 3}));
        EXPECT_EQ(car(101).look.driver, "Yarrowby");
        EXPECT_EQ(race->setup.physicsModel, "cup24");
        EXPECT_EQ(race->setup.fieldPhysicsModel, "openwheel");
    };
    choose({.carset = own.carset, .car = own.number});
    SeriesIndex::mod("dirt", 0).makeCurrent(settings);
    start();
    expectModsField();

    // A season of the series, begun in the same car.
    settings.set(keys::raceType, "Championship");
    // The key ends in the series' index within the mod: index 0 here gives dirt100, as index 3
    // gives dirt103 in the test of the AI level.
    settings.set(keys::seasonCarSeries("dirt100"), own.carset);
    start();
    expectModsField();

    // The running order names a car that retired before a caution as the mod's.
    runToGreenFlag();
    car(16).blownEngine = true;
    race->director.throwCaution();
    runToHalt();
    start(2);
    ASSERT_EQ(state.order.retired.size(), 1U);
    EXPECT_EQ(state.order.retired.front().look.driver, "Marlowick");
    runToHalt();
    EXPECT_THAT(storedClassification(settings), UnorderedElementsAre(8, 7, 101, 16));
}

TEST_F(GridTest, FromItsEighthRoundASeasonGridsThoseWhoHaveScored) {
    choose();
    settings.set(keys::raceType, "Championship");
    for (const int number : {5, 9, 8}) settings.set(keys::seasonPoints("00", number), 40);
    // A stored zero is not a score: car 11 has an entry here but must be missing from the grid of
    // round 8.
    settings.set(keys::seasonPoints("00", 11), 0);
    // The season's rewards count its field as the grid does, since the entries stored are gone after the menu.
    const auto seasonField = [&](int round) {
        return FieldPools::spawnSeason(settings, cars, SeriesIndex::builtIn(0, 0), "cup24", round).seatPlayer(8);
    };
    settings.set(keys::seasonRound("00"), 7);
    start();
    EXPECT_GT(state.field.size(), 30U);
    EXPECT_EQ(settings.get(keys::raceEntries), seasonField(7));
    settings.set(keys::seasonRound("00"), 8);
    start();
    EXPECT_THAT(starters(), UnorderedElementsAre(8, 5, 9));
    EXPECT_EQ(settings.get(keys::raceEntries), 3);
    EXPECT_EQ(seasonField(8), 3);
}

TEST_F(GridTest, TheAILevelComesFromTheSeasonTheCustomSettingOrTheCatalogue) {
    const auto level = [&] {
        // The level is settled and stored by the start, so reading it without starting would give
        // the previous one.
        start();
        return settings.get(keys::raceAILevel);
    };
    choose();
    SeriesIndex::mod("dirt", 3).makeCurrent(settings);
    settings.set(keys::customDifficulty("dirt103"), 9);
    EXPECT_EQ(level(), 9);

    const SubSeries& listed = SeriesData::findMenu(seasonsMenu)->subSeries.front();
    ASSERT_GT(listed.aiLevel, 0);
    SeriesIndex::builtIn(seasonsMenu, 0).makeCurrent(settings);
    settings.set(keys::raceType, "Championship");
    // A season passes over the custom difficulty and takes the catalogue's level until it has a
    // difficulty of its own, which is therefore set last.
    settings.set(keys::customDifficulty("90"), 1);
    EXPECT_EQ(level(), listed.aiLevel);
    settings.set(keys::seasonDifficulty("90"), 2);
    EXPECT_EQ(level(), 2);
}

TEST_F(GridTest, ARestartKeepsTheOrderAndThePaints) {
    choose({.circuit = "Darlington", .carset = "cup20", .car = 18, .aiLevel = 5, .wreckFreq = 1});
    start();
    runToGreenFlag();
    race->director.throwCaution();
    runToHalt();
    // A full copy is needed because the next start rebuilds the state, and the rows of the order
    // are indices into the field they were made with.
    const RaceState before = state;
    // Without a car in other than stock paint, the comparison of paints below would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(before.field, [](const CarState& car) { return car.look.alt != stockPaint; }));

    start(2);
    const float front = car(settings.get(keys::cautionPosition(0))).position.y;
    for (int place = 0; place < std::ssize(before.order.rows); ++place) {
        // The new field may be in another order, so each car is found again by its number. Places
        // 4 and 5, for example, are both in row 2, 5 units behind the front.
        const CarState& earlier = before.field[before.order.rows[place].car];
        const int row = place / 2;
        EXPECT_FLOAT_EQ(car(earlier.carNum).position.y, front - 2.5F * static_cast<float>(row));
        EXPECT_EQ(car(earlier.carNum).look.alt, earlier.look.alt);
    }
}

TEST_F(GridTest, AbsurdSettingsStillGiveARace) {
    for (const int absurd : {INT_MIN, -1, 0, INT_MAX}) {
        choose();
        settings.set(keys::playerCautionPosition, 0);
        settings.set(keys::cautionPosition(0), 0);
        start();
        // Storing a value gives these keys an entry, so that the loop over the stored settings
        // reaches them too.
        for (const IntKey key : {keys::spawnFromCaution, keys::cautionLap, keys::startingLap, keys::cameraZoom,
                                 keys::subseriesMinClass, keys::customAcceleration, keys::customDraftDistance}) {
            settings.set(key, 0);
        }
        // This is a copy, so the loop does not walk the values that it is changing.
        const Settings::Values stored = settings.all();
        for (const auto& [name, value] : stored) settings.setNamed(name, absurd);
        start();
        run(500);
        EXPECT_TRUE(std::isfinite(playerCar().position.y) && std::isfinite(director.cameraRoll));
    }
}

}  // namespace
}  // namespace corvane::test
