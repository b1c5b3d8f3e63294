// The series and event tables against each other and against the cars, paints and circuits they name.

#include <map>
#include <set>

#include "catalogue/alt_paints.h"
#include "catalogue/teams.h"
#include "engine/core/text.h"
#include "rules/event_data.h"
#include "rules/prize_pools.h"
#include "rules/series_data.h"
#include "rules/track_data.h"
#include "rules_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// The name must parse before the car and the paint are looked up, since the result is empty
// otherwise.
bool isLivery(std::string_view name) {
    const auto paint = parseLiveryName(name);
    return paint && findBuiltInCar(paint->car) && (paint->alt == stockPaint || AltPaints::find(paint->car, paint->alt));
}

bool isCircuitPicture(std::string_view name) {
    return name == "Bristol" || std::ranges::count(TrackData::circuits(), name, &Circuit::picture) > 0;
}

// Equal counts mean that no entry of the list was lost in parsing.
bool isRaceableThroughout(std::string_view trackList) {
    return parseTrackList(trackList).size() == split(trackList, ',').size();
}

class Tables : public test::RulesTest {
protected:
    // Any class can be earned, so only the restriction could shut everybody out.
    bool someUnlockableCarMeets(const EntryRules& rules) {
        return std::ranges::any_of(DriverNames::allUnlockableCarsets, [&](std::string_view carset) {
            return std::ranges::any_of(cars.getCars(carset),
                                       [&](const CarId& car) { return rules.meetsRestrictions(cars, car); });
        });
    }

    void expectFixedRaceIsSound(const Chapter& chapter) {
        // A failed ASSERT leaves only this helper, before the empty result would be dereferenced,
        // and the caller goes on to its next chapter.
        ASSERT_TRUE(isLivery(chapter.playerCar));
        const CarId player = parseLiveryName(chapter.playerCar)->car;
        EXPECT_EQ(player.carset, chapter.fieldCarset);
        // Without a grid order there are no places to check, and the player need not be named.
        if (chapter.gridOrder.empty()) return;

        std::set<std::string_view> listed;
        for (const std::string_view entry : split(chapter.gridOrder, ',')) {
            // An "x" may appear many times, so it is skipped before the check for repeated
            // entries.
            if (entry == "x") continue;
            // Text that is not a number becomes -1, which fails the lookup and is reported like an
            // unknown car.
            EXPECT_TRUE(entry == "player" || findBuiltInCar({player.carset, parseInt(entry).value_or(-1)})) << entry;
            EXPECT_TRUE(listed.insert(entry).second) << entry << " starts twice";
        }
        EXPECT_TRUE(listed.contains("player"));
    }
};

TEST_F(Tables, EverySeriesCanBeEnteredRacedAndPaid) {
    // The names are collected across all menus, so a series may not share its name with one in
    // another menu either.
    std::vector<int> sizes;
    std::set<std::string_view> names;
    std::vector<std::string_view> emptyPools;
    for (const SeriesMenu& menu : SeriesData::menus()) {
        EXPECT_PRED1(isLivery, menu.picture);
        sizes.push_back(std::ssize(menu.subSeries));
        // Series numbers must run from 0 without gaps, although the menu may show them in another
        // order.
        for (int number = 0; number < sizes.back(); ++number) EXPECT_TRUE(SeriesData::find(menu.number, number));
        EXPECT_TRUE(menu.subSeries.empty() || menu.subSeries.front().number == 0);

        for (const SubSeries& series : menu.subSeries) {
            SCOPED_TRACE(series.name);
            EXPECT_TRUE(names.insert(series.name).second);
            EXPECT_PRED1(isLivery, series.picture);
            EXPECT_PRED1(isRaceableThroughout, series.trackList);
            // A restriction that cannot be read would restrict nothing and so let everybody in
            // unnoticed; equal kinds show that it was kept.
            EXPECT_EQ(series.entryRules().kind(), series.restriction.kind);
            EXPECT_TRUE(someUnlockableCarMeets(series.entryRules()));
            // Empty pools are gathered and compared at the end because one is expected. The exact
            // match also fails if a second series used that prize.
            if (prizePool(cars, series.prize, PoolUse::Payout).empty()) emptyPools.push_back(series.prize);
        }
    }
    EXPECT_THAT(sizes, ElementsAre(5, 5, 5, 5, 5, 28, 8, 6, 4, 19, 0));
    // This team races in none of the winnable carsets, so its races pay Gears in place of parts.
    EXPECT_THAT(emptyPools, ElementsAre(teamCode(5)));
}

TEST(SeriesData, FindsByNumberWhateverTheOrderShown) {
    // The second entry shown has number 11, so position in the list and number must not be
    // confused.
    EXPECT_EQ(SeriesData::findMenu(5)->subSeries[1].number, 11);
    EXPECT_EQ(SeriesData::offlineAILevel(5, 9), 14);
    EXPECT_EQ(SeriesData::find(9, 99)->name, "Div Avuvo");
    // Menu 9 with 99 has a name, as shown above, but gives no tracks and AI level 0, just like the
    // pairs that lie outside the tables.
    for (const auto& [menu, sub] : {std::pair{9, 99}, {5, 28}, {10, 0}, {-1, 0}, {20, 100}}) {
        EXPECT_EQ(SeriesData::getTracklist(menu, sub), "");
        EXPECT_EQ(SeriesData::offlineAILevel(menu, sub), 0);
    }
}

TEST_F(Tables, EveryChapterCanBeEnteredRacedAndPaid) {
    std::map<int, int> sizes;
    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        EXPECT_TRUE(isLivery(event.picture) || isCircuitPicture(event.picture)) << event.picture;
        // Sizes are kept by event number because the numbers have gaps: there is no 2, 7 or 8.
        sizes[event.number] = std::ssize(event.builtInChapters);

        for (const Chapter& chapter : event.builtInChapters) {
            SCOPED_TRACE(chapter.title);
            EXPECT_TRUE(isLivery(chapter.picture) || isCircuitPicture(chapter.picture)) << chapter.picture;
            EXPECT_EQ(parseTrackList(chapter.trackList).size(), 1);
            // A raceLaps of 0 sets no length of its own, so there is nothing here to hold the
            // starting lap against.
            EXPECT_TRUE(chapter.raceLaps == 0 || chapter.startingLap < chapter.raceLaps);
            EXPECT_EQ(chapter.entryRules().kind(), chapter.restriction.kind);
            EXPECT_TRUE(someUnlockableCarMeets(chapter.entryRules()));
            if (!chapter.playerCar.empty()) expectFixedRaceIsSound(chapter);

            // The payout pool for an alternative paint is empty, so the set prize itself has to
            // name an existing paint.
            if (chapter.prize == altPaintPrize) {
                EXPECT_TRUE(parseAltPaintId(chapter.setPrize) && isLivery(chapter.setPrize)) << chapter.setPrize;
            } else if (!chapter.setPrize.empty()) {
                // A set prize must narrow its category down to one car. A misspelt category would
                // fall back to all winnable cars and fail on the size.
                const auto pool = prizePool(cars, chapter.prize, PoolUse::Payout);
                EXPECT_TRUE(pool.size() == 1 && findBuiltInCar(pool.front())) << chapter.prize;
            }
        }
    }
    EXPECT_EQ(sizes, (std::map<int, int>{{0, 8}, {1, 8}, {3, 11}, {4, 3}, {5, 2}, {6, 5}, {9, 4}}));
}

TEST_F(Tables, ChaptersNamedForADriverPutThePlayerInThatDriversCar) {
    EventData events(settings, cars);
    for (const auto& [event, number] : {std::pair{3, 10}, {4, 1}, {5, 1}, {9, 0}, {9, 1}, {9, 2}, {9, 3}}) {
        const Chapter chapter = events.findChapter(event, number).value();
        // The save is empty, so this is the driver's name from the catalogue and not one the
        // player has changed.
        const std::string driver = cars.getName(parseLiveryName(chapter.playerCar)->car).value();
        EXPECT_THAT(std::string(chapter.title), testing::HasSubstr(driver));
    }
}

}  // namespace
}  // namespace corvane
