/*
 * Buys and collects prizes through the game's own scenes and then reads the settings to see what
 * was won and what it cost. Opening a prize scene is what grants the prize, so the tests store the
 * prize type and the state of the cars first and open the scene afterwards. Several tests leave a
 * single car or paint to be won, or none, which makes a random draw predictable. The two prize
 * pages differ in the types that they know, and both are opened with types that grant nothing.
 */
#include <set>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "championship/prizes/bundle_prizes.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "save/keys/car.h"
#include "save/keys/player.h"
#include "save/keys/store.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

class Prizes : public Play {
protected:
    // This is the catalogue of the running game, fetched on each call because a restart may
    // replace the game.
    const DriverNames& cars() const { return game->game().services().cars; }

    void buy(std::string_view bundle) {
        game->open(scenes::store);
        game->tap(bundle);
    }

    void openClassicPage(std::string_view prizeType) {
        // The type has to be stored before the scene opens, since the page grants the prize as it
        // opens.
        settings().set(keys::prizeType, prizeType);
        game->open(scenes::classicPrize);
    }

    // A car at class 6 can win no more parts, so after this the garage and spares bundles find
    // nothing to give.
    void raiseEveryCarToTheTop() {
        for (const auto carset : DriverNames::allWinnableCarsets) {
            for (const CarId& car : cars().getCars(carset)) settings().set(keys::carClass(car), 6);
        }
    }

    int partsIn(std::string_view carset) const {
        int parts = 0;
        for (const CarId& car : cars().getCars(carset)) parts += settings().get(keys::carGears(car));
        return parts;
    }
};

TEST_F(Prizes, ADoubleTapBuysOnePrizeWhichIsSavedWithItsPrice) {
    const CarId last{"cup25", 34};
    raiseEveryCarToTheTop();
    // This is the one winnable car below the top, so the prize has to go to it. Its single part is
    // taken off again in the last check.
    settings().set(keys::carClass(last), 5);
    settings().set(keys::carGears(last), 1);
    // 60 gears would pay for two prizes at 25 each. The second tap is therefore not stopped by a
    // lack of gears: one purchase leaves 35, two would leave 10.
    settings().set(keys::gears, 60);
    game->open(scenes::store);
    ASSERT_TRUE(offers("MysteryGarage"));
    const Widget& button = *game->engine().scene().find<Widget>("MysteryGarage");
    // Half the button's size is its middle, which the transform carries to the screen.
    const Vec2 spot = button.toScreen() * (button.rect().size() / 2.0F);
    // Both taps go straight to the engine before the game settles, so the second arrives while the
    // purchase of the first is still under way.
    for (int tap = 0; tap < 2; ++tap) {
        game->engine().handle(PointerEvent{.phase = PointerEvent::Phase::Down, .position = spot});
        game->engine().handle(PointerEvent{.phase = PointerEvent::Phase::Up, .position = spot});
    }
    game->settle();
    EXPECT_EQ(game->scene(), scenes::prizeCollection);

    // Reading after a restart shows that price and prize both reached the save.
    restart();
    EXPECT_EQ(settings().get(keys::gears), 35);
    EXPECT_THAT(settings().get(keys::carGears(last)) - 1, testing::AnyOf(10, 12, 15, 18, 20, 25));
}

TEST_F(Prizes, TheFreeSparesComeOnceADay) {
    buy("DailyJunkSpares");
    // The pattern allows 3 to 12 parts and then the car's total in brackets.
    EXPECT_THAT(game->texts("PartsTitle"),
                testing::ElementsAre(testing::MatchesRegex("\\(.+\\) .+ \\+([3-9]|1[012])\n\\([0-9]+\\)")));
    game->tap("NextButton");
    game->tap("DailyJunkSpares");
    EXPECT_TRUE(shows("Collected"));
}

TEST_F(Prizes, TheClassicPageDrawsItsSparesFromTheClassicCars) {
    openClassicPage("FreeDaily");
    EXPECT_TRUE(shows("Collect Your Prize!"));
    EXPECT_THAT(partsIn("cup20") + partsIn("cup22"), testing::AllOf(testing::Ge(3), testing::Le(12)));
    game->tap("Continue");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
}

TEST_F(Prizes, NoPaintIsWonTwiceAndAnEmptyPoolGivesThePriceBack) {
    settings().set(keys::prizeType, "GuaranteedAltVoucher");
    Random random(5);
    std::set<PaintId> won;
    // Each pass grants a paint and looks at it, and the stock paint is the sign that none is left.
    // A paint that came twice would stop the test at the assertion, so a faulty draw cannot keep
    // the loop going.
    for (CarPrize prize; (prize = grantBundlePrize(cars(), random).value()).paint.alt != stockPaint;) {
        const auto& [car, alt] = prize.paint;
        ASSERT_TRUE(won.insert(prize.paint).second);
        EXPECT_FALSE(AltPaints::getAltPaintCanBuy(car, alt));
        EXPECT_EQ(settings().get(keys::altPaint(car)), alt);
        EXPECT_EQ(settings().get(keys::altDriver(car)), AltPaints::getAltPaintDriver(car, alt).value_or(""));
        EXPECT_TRUE(prize.message().ends_with(std::string(*AltPaints::getAltPaintName(car, alt)) + ")"));
    }
    // Without this the loop could end on its first draw and have checked nothing.
    EXPECT_GT(won.size(), 1);

    // The loop above has used up the paints, and this uses up the cars, so each of the four
    // bundles comes out empty.
    raiseEveryCarToTheTop();
    settings().set(keys::gears, 100);
    settings().set(keys::altPaintVouchers, 1);
    for (const char* bundle : {"GuaranteedAlt", "GuaranteedAltVoucher", "MysteryGarage", "DailyJunkSpares"}) {
        buy(bundle);
        EXPECT_TRUE(mentions("Incredible!")) << bundle;
        // Gears and vouchers are both compared after each bundle, whichever of them it is bought
        // with.
        EXPECT_EQ(settings().get(keys::gears), 100) << bundle;
        EXPECT_EQ(settings().get(keys::altPaintVouchers), 1) << bundle;
    }
}

TEST_F(Prizes, AnUnknownTypeGrantsNothingAndShowsTheLastPrize) {
    game->open(scenes::prizeCollection);
    EXPECT_TRUE(shows("There is no prize to collect."));
    buy("DailyJunkSpares");
    const auto last = game->texts("PartsTitle");

    settings().set(keys::prizeType, "EventAlt");
    // The copy is taken after the type is stored and before the scene opens, so that anything the
    // scene writes shows as a difference.
    const Settings::Values before = settings().all();
    game->open(scenes::prizeCollection);
    EXPECT_EQ(game->texts("PartsTitle"), last);
    EXPECT_EQ(settings().all(), before);
}

TEST_F(Prizes, TheClassicPageKnowsThePrizesOfEarlierReleases) {
    openClassicPage("3RareGarage");
    EXPECT_GE(settings().get(keys::carGears({"cup20", 18})), 10);

    settings().set(keys::eventPrizeset, "PartTimers");
    openClassicPage("EventGarage");
    EXPECT_GE(partsIn("cup22"), 5);

    openClassicPage("EventAlt");
    EXPECT_TRUE(shows("There is no prize to collect."));
    settings().set(keys::eventRewards, "cup20livery48alt1,junk,cup20livery48alt2");
    // With the first paint owned and the middle entry naming no paint, the second paint is the one
    // left to win. Opening the page again then finds nothing new and reports a duplicate.
    settings().set(keys::altUnlocked({"cup20", 48}, 1), 1);
    openClassicPage("EventAlt");
    EXPECT_EQ(settings().get(keys::altUnlocked({"cup20", 48}, 2)), 1);
    openClassicPage("EventAlt");
    EXPECT_TRUE(shows("Duplicate Alt Found! Sorry.."));

    // Without this key the page treats the player as a newcomer, and its button leads to the
    // garage and not to the main menu.
    settings().erase(keys::newUser);
    openClassicPage("");
    EXPECT_TRUE(shows("Rookie, you need a ride!"));
    game->tap("Continue");
    EXPECT_EQ(game->scene(), scenes::garage);
    EXPECT_EQ(settings().get(keys::seriesFocus), "cup20");
}

}  // namespace
}  // namespace corvane::test
