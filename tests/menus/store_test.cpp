/*
 * Tests the store by opening its scene with a prepared save, tapping its buttons and reading the
 * alerts, labels and stored values that result. Weekly picks are written to the save as
 * comma-separated entries before the scene opens, while daily picks are drawn at random and kept
 * in the save. Two tests also call the purchase functions directly, to draw many days of picks and
 * to try a purchase that no longer has a button.
 */
#include "save/keys/store.h"

#include <set>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "menus/store/purchases.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

class Store : public Play {
protected:
    const DriverNames& cars() const { return game->game().services().cars; }

    // The picks must be stored before the scene opens, as its buttons are made from them.
    void openWith(std::string_view weeklyPicks) {
        settings().set(keys::storeDailySelects, weeklyPicks);
        game->open(scenes::store);
    }

    // Returns names in control order. Offers without the "Buy" prefix, such as "MysteryGarage",
    // are left out of the count.
    std::vector<std::string> onSale() const {
        std::vector<std::string> names;
        for (const auto& control : game->controls()) {
            if (control.name.starts_with("Buy")) names.push_back(control.name);
        }
        return names;
    }
};

TEST_F(Store, SellsEachFormOfWeeklyPickAndNothingMalformedRetiredOrUnknown) {
    settings().set(keys::dailyRandoms, "cup258,junk,");
    // Among the entries to be dropped are empty ones, a set without a number, a number too large
    // for an int and an alt paint 9 that is not sold.
    openWith("7,,cup2534,cup20livery48alt2,18,cup25x,cup2599999999999,cup20livery48,zzz991,cup20livery48alt9,");
    auto names = onSale();
    // Three weekly picks survive, and 15 buttons are there regardless of the picks. Neither entry
    // of the stored daily list adds one.
    ASSERT_EQ(names.size(), 3 + 15);
    names.resize(4);
    EXPECT_THAT(names, testing::ElementsAre("Buy7", "Buycup2534", "Buycup20livery48alt2", "Buycup2640"));
    EXPECT_FALSE(mentions("No weekly picks"));
}

TEST_F(Store, WithoutWeeklyPicksOnlyALoggedOutPlayerIsToldToLogIn) {
    openWith("");
    EXPECT_TRUE(mentions("while you are logged in", "WeeklyPicksMsg"));
    settings().set(keys::playerUsername, "mira");
    // Setting the username alone changes the message, but the scene has to be opened again to show
    // it.
    openWith("");
    EXPECT_TRUE(mentions("Check back", "WeeklyPicksMsg"));
    EXPECT_FALSE(mentions("logged in", "WeeklyPicksMsg"));
}

TEST_F(Store, TheDailyPicksLastForAGameDay) {
    dismissAlert();
    game->tap("Store");
    EXPECT_TRUE(mentions("No weekly picks"));
    const auto today = onSale();
    EXPECT_EQ(today.size(), 25 + 15);

    // With another seed a fresh draw would differ, so an equal list shows that the picks came from
    // the save.
    options.seed = 2;
    restart();
    game->tap("Store");
    EXPECT_EQ(onSale(), today);

    // In seconds this is 25 hours, enough to pass into another day whatever the hour was.
    game->platform().wallClock += 90'000;
    game->tap("Back");
    game->tap("Store");
    EXPECT_NE(onSale(), today);
}

TEST_F(Store, DailyPicksAreOnlyWhatMayBeSold) {
    Random random(3);
    int paints = 0;
    for (int day = 0; day < 200; ++day) {
        // Without this the stored list would be returned again and the 200 rounds would test a
        // single draw.
        settings().erase(keys::dailyRandoms);
        const auto picks = loadDailyPicks(cars(), random);
        ASSERT_EQ(picks.size(), 25);
        ASSERT_TRUE(settings().get(keys::dailyRandoms).ends_with(","));
        std::set<CarId> seen;
        for (const StorePick& pick : picks) {
            ASSERT_TRUE(exists(cars(), pick)) << pick.entry;
            ASSERT_LT(cars().getRarity(pick.paint.car), topRarity) << pick.entry;
            ASSERT_FALSE(AltPaints::getAltPaintCanBuy(pick.paint.car, pick.paint.alt)) << pick.entry;
            // A car may appear once as a car. Alt paints skip the check and are not entered in the
            // set, so a paint may share its car with another pick.
            ASSERT_TRUE(pick.isAlt() || seen.insert(pick.paint.car).second) << pick.entry;
            paints += pick.isAlt();
        }
    }
    // Guards the loop itself: if no paint were ever drawn, the checks on paints would have had
    // nothing to test.
    EXPECT_GT(paints, 0);
}

TEST_F(Store, PartsTakeACarOneStepAtMost) {
    const auto all = cars().getCars("cup25");
    const CarId car = *std::ranges::find_if(
        all, [&](const CarId& each) { return cars().getRarity(each) == 2 && !DriverNames::isStoreRetired(each); });
    // Each purchase adds 3 parts. 27 + 3 reaches the 30 needed to unlock, 33 + 3 pays 35 for the
    // next class and leaves 1, and 60 + 3 pays 20 and leaves 43, which is over 35 but buys no
    // second step. Class 6 only collects parts.
    const struct {
        int unlocked, carClass, parts;
        const char *news, *bar;
        int classAfter;
    } cases[] = {
        {0, 0, 26, "+3 Car Parts. Unlocks at 30", "29/30", 0},
        {0, 0, 27, "\nCar Unlocked!", "0/35", 2},
        {1, 2, 33, "Class Upgrade! -> Class C", "1/50", 3},
        {1, 1, 60, "Class Upgrade! -> Class D", "43/35", 2},
        {1, 6, 200, "+3 Car Parts", "203/150", 6},
    };
    for (const auto& [unlocked, carClass, parts, news, bar, classAfter] : cases) {
        settings().set(keys::carUnlocked(car), unlocked);
        settings().set(keys::carClass(car), carClass);
        settings().set(keys::carGears(car), parts);
        // Exactly the price of one purchase, so it has to be put back for every case.
        settings().set(keys::gears, 10);
        openWith(carKey(car));
        game->tap("Buy" + carKey(car), "WeeklyPicks");
        EXPECT_TRUE(mentions(news, "AlertPopup") && shows(bar, "AlertPopup")) << bar;
        EXPECT_EQ(settings().get(keys::carClass(car)), classAfter) << bar;
        EXPECT_EQ(settings().get(keys::gears), 0) << bar;
    }
}

TEST_F(Store, APaintIsSoldOnceAndWornWithItsOwnDriver) {
    const CarId car{"cup20", 48};
    settings().set(keys::gears, 200);
    settings().set(keys::altDriver(car), "Stand-in");
    openWith("cup20livery48alt2");
    game->tap("Buycup20livery48alt2");
    EXPECT_TRUE(mentions("Alt Paint Unlocked!"));
    dismissAlert();

    EXPECT_FALSE(offers("Buycup20livery48alt2"));
    // The button is gone, so the purchase is tried directly. The Gears stay at 125, meaning that
    // 75 were paid once.
    EXPECT_FALSE(makePurchase(cars(), *StorePick::parse("cup20livery48alt2")));
    EXPECT_EQ(settings().get(keys::gears), 125);
    EXPECT_EQ(settings().get(keys::altPaint(car)), 2);
    EXPECT_FALSE(settings().has(keys::altDriver(car)));
}

TEST_F(Store, WhatCannotBePaidForChangesNothing) {
    settings().set(keys::gears, 4);
    settings().set(keys::prizeMoney, 9999);
    settings().set(keys::dailyGarage, 1);
    openWith("cup20livery48alt2");
    // Taken after opening, since the store may write its daily picks while it opens.
    const Settings::Values before = settings().all();

    const std::pair<const char*, const char*> cases[] = {
        {"Buyqzc157", "enough money"},          {"Buycup20livery48alt2", "enough Gears"},
        {"DailyJunkSpares", "tomorrow"},        {"MysteryGarage", "more Gears"},
        {"GuaranteedAlt", "more Gears"},        {"GuaranteedAltVoucher", "Voucher"},
        {"Cash4Gears", "more Money"},           {"SponsorshipDeal", "more Gears"},
        {"FullTank", "Gears to purchase fuel"},
    };
    for (const auto& [button, refusal] : cases) {
        game->tap(button);
        EXPECT_TRUE(mentions(refusal, "AlertPopup")) << button;
        EXPECT_EQ(settings().all(), before) << button;
        // The alert has to go before the next button is tapped.
        dismissAlert();
    }
}

TEST_F(Store, ExchangesAndFuelShowOnTheCounters) {
    settings().set(keys::gears, 75);
    openWith("");
    for (const char* bundle : {"SponsorshipDeal", "Cash4Gears", "FullTank"}) {
        game->tap(bundle);
        dismissAlert();
    }
    // Written straight to the save with no purchase, so the label has to pick up the change while
    // the scene runs.
    settings().set(keys::altPaintVouchers, 3);
    game->wait(25);
    EXPECT_TRUE(shows("235000", "MoneyLabel"));
    EXPECT_TRUE(shows("0", "GearsLabel"));
    EXPECT_TRUE(shows("40/40", "FuelLabel"));
    EXPECT_TRUE(shows("3", "VouchersLabel"));
}

}  // namespace
}  // namespace corvane::test
