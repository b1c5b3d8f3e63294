/*
 * Checks which cars a prize category stands for in a series preview, an event preview and a
 * payout. prizePool works from the catalogue and the current save at each call, so a transfer or a
 * new class shows in the next pool. The three uses know different categories, and a word that a
 * use does not know, such as "Rookie", gives all winnable cars instead of none.
 */
#include "rules/prize_pools.h"

#include "catalogue/teams.h"
#include "rules_fixture.h"
#include "save/keys/car.h"

namespace corvane {
namespace {

using enum PoolUse;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using PrizePools = test::RulesTest;

TEST_F(PrizePools, EachUseKnowsItsOwnCategories) {
    // The sizes of the winnable carsets add up to 280; the 50 and the 47 return below as the pools
    // of cup25 and cup26.
    constexpr std::size_t winnable = 34 + 50 + 44 + 51 + 54 + 47;
    struct Case {
        std::string_view category;
        std::size_t series, event, payout;
    };
    // Spelling matters: "rarity1" falls back to all winnable cars, while "Rarity1" selects 146. A
    // driver's name means one car in events and payouts but nothing special in a series preview.
    // An alternative paint pays out no car, so its payout pool is empty although both previews
    // show cars.
    const Case cases[] = {
        {"", winnable, winnable, winnable},
        {"Rookie", winnable, winnable, winnable},
        {"rarity1", winnable, winnable, winnable},
        {teamCode(34), winnable, winnable, winnable},
        {"Rarity1", 146, 146, 146},
        {"Rarity3Plus", 59, winnable, 59},
        {"Pusher", 0, winnable, winnable},
        {"cup25", 50, 50, 50},
        {"cup20", 0, 48, 48},
        {"cup26", winnable, 47, 47},
        {"cup241", 19, winnable, winnable},
        {"Xfi2", 16, winnable, 16},
        {"Pardine", winnable, 1, 1},
        {"Tauberel", winnable, winnable, 4},
        {altPaintPrize, winnable, winnable, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prizePool(cars, c.category, SeriesPreview).size(), c.series) << c.category;
        EXPECT_EQ(prizePool(cars, c.category, EventPreview).size(), c.event) << c.category;
        EXPECT_EQ(prizePool(cars, c.category, Payout).size(), c.payout) << c.category;
    }
    EXPECT_THAT(prizePool(cars, "Voskell", Payout), ElementsAre(CarId{"cup20", 3}));
}

TEST_F(PrizePools, APoolHoldsOnlyCarsOfItsKind) {
    const auto expectOnly = [&](std::string_view category, auto matches) {
        const auto pool = prizePool(cars, category, SeriesPreview);
        // all_of is true for an empty range, so the pool must also be shown to hold something.
        EXPECT_TRUE(!pool.empty() && std::ranges::all_of(pool, matches)) << category;
    };
    expectOnly("TYT1",
               [&](const CarId& car) { return cars.getManufacturer(car) == "TYT" && cars.getRarity(car) == 1; });
    expectOnly("Rookies", [&](const CarId& car) { return cars.getType(car) == DriverType::Rookie; });
    expectOnly(teamCode(7), [&](const CarId& car) { return cars.getTeam(car) == teamCode(7); });
}

TEST_F(PrizePools, TeamPoolsFollowTransfersAndReachOlderCarsetsOnlyInEvents) {
    // Taking the first car of the real pool avoids relying on a particular car being in that team.
    const CarId moved = prizePool(cars, teamCode(7), Payout).front();
    settings.set(keys::customTeam(moved), teamCode(3));
    EXPECT_THAT(prizePool(cars, teamCode(7), Payout), Not(Contains(moved)));
    EXPECT_THAT(prizePool(cars, teamCode(3), Payout), Contains(moved));

    // This car belongs to a carset outside the winnable ones, which only the event preview takes
    // in.
    EXPECT_THAT(prizePool(cars, teamCode(7), EventPreview), Contains(CarId{"cup20", 48}));
    EXPECT_THAT(prizePool(cars, teamCode(7), SeriesPreview), Not(Contains(CarId{"cup20", 48})));
}

TEST_F(PrizePools, WhereATopClassCarAndTheLastNumberAreLeftOut) {
    const CarId maxed = prizePool(cars, "Xfi2", Payout).front();
    const CarId last{"xfi25", 109};
    settings.set(keys::carClass(maxed), 6);
    settings.set(keys::customDriver(last), "Newcomer");
    const auto holds = [&](std::string_view category, PoolUse use, const CarId& car) {
        // Counting exactly one also fails when a car is listed twice.
        return std::ranges::count(prizePool(cars, category, use), car) == 1;
    };

    // A car of class 6 is missing from the event preview of its carset and from the payout of the
    // general pool. Naming its group "Xfi2" still pays it out.
    EXPECT_TRUE(holds("xfi25", SeriesPreview, maxed));
    EXPECT_FALSE(holds("xfi25", EventPreview, maxed));
    EXPECT_TRUE(holds("", EventPreview, maxed));
    EXPECT_FALSE(holds("", Payout, maxed));
    EXPECT_TRUE(holds("Xfi2", Payout, maxed));

    // Number 109 is missing only from the event preview of the general pool; asking for its carset
    // brings it back.
    EXPECT_TRUE(holds("", SeriesPreview, last));
    EXPECT_FALSE(holds("", EventPreview, last));
    EXPECT_TRUE(holds("xfi25", EventPreview, last));
}

}  // namespace
}  // namespace corvane
