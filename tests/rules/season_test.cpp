/*
 * Checks how a series is named in the save and how season points are kept under that name. The
 * text of a SeriesIndex becomes part of each points key, so resetPoints, addResult and standings
 * meet only if they are given the same index. Points are stored by race number, and standings
 * joins them with the cars of a carset to make the ranked table. The last test covers which carset
 * fills the field of a race.
 */
#include "save/keys/season.h"

#include "rules/driver_points.h"
#include "rules/race_hand_over.h"
#include "rules/series_index.h"
#include "rules_fixture.h"
#include "save/keys/car.h"
#include "save/keys/race_setup.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Season = test::RulesTest;

TEST(SeriesIndex, EveryFormReadsBackAsItself) {
    // A built-in series is its menu digit followed by its number, so 5 and 10 give "510". A mod's
    // series is "1" and two digits, and the mod's name has to be given to read it back as the
    // mod's. The two-character "10" remains built-in even with that name at hand.
    const std::pair<const char*, SeriesIndex> forms[] = {
        {"04", SeriesIndex::builtIn(0, 4)},      {"10", SeriesIndex::builtIn(1, 0)},
        {"510", SeriesIndex::builtIn(5, 10)},    {"999", SeriesIndex::career()},
        {"103", SeriesIndex::mod("mymod", 3)},   {"100", SeriesIndex::mod("mymod", 0)},
        {"310EVENT", SeriesIndex::event(3, 10)}, {"49EVENT", SeriesIndex::liveMoment()},
        {"10EVENT", SeriesIndex::event(1, 0)},
    };
    Settings settings;
    for (const auto& [text, index] : forms) {
        EXPECT_EQ(index.text(), text);
        EXPECT_EQ(SeriesIndex::parse(text, "mymod"), index) << text;
        index.makeCurrent(settings);
        EXPECT_EQ(SeriesIndex::current(settings), index) << text;
        // The settings are shared by all rounds, so the forms after the mod's also prove that
        // makeCurrent removes the mod left by an earlier round.
        EXPECT_EQ(settings.has(keys::currentModSeries), index.kind == SeriesIndex::Kind::Mod) << text;
    }
    // Each number has one accepted spelling: series 4 of menu 5 is "54", so the padded "504" is
    // refused, as are signs, spaces and a lower-case suffix.
    for (const char* text : {"", "4", "EVENT", "4EVENT", "504", "5-1", "5+1", "5 1", "1234", "x1", "49event"}) {
        EXPECT_EQ(SeriesIndex::parse(text), std::nullopt) << text;
    }
}

TEST_F(Season, AResetLeavesZeroForEachCarAndNothingElse) {
    settings.set(keys::seasonPoints("512", 24), 80);
    // No car of cup01 has this number, so the reset must remove the key instead of setting it to
    // zero.
    settings.set(keys::seasonPoints("512", 109), 5);
    // Series 51 is a prefix of 512, so clearing keys by the bare series text would wipe these
    // points too.
    settings.set(keys::seasonPoints("51", 24), 9);
    settings.set(keys::customDriver({"cup01", 50}), "Newcomer");
    DriverPoints::resetPoints(settings, cars, SeriesIndex::builtIn(5, 12), "cup01");

    const Settings::Values expected = {{"SeriesChampionship512Points24", 0},
                                       {"SeriesChampionship512Points29", 0},
                                       {"SeriesChampionship512Points50", 0},
                                       {"SeriesChampionship51Points24", 9},
                                       {"CustomDrivercup0150", "Newcomer"}};
    EXPECT_EQ(settings.all(), expected);
}

TEST_F(Season, EqualPointsRankByCarNumber) {
    const SeriesIndex series = SeriesIndex::career();
    // Positions count from 0. A win is worth 40, and positions 1 and 31 together give car 48 the
    // same 40, so it ranks ahead of 99 although its results came later. Position 2 is worth 34.
    DriverPoints::addResult(settings, series, 99, 0);
    DriverPoints::addResult(settings, series, 48, 1);
    DriverPoints::addResult(settings, series, 48, 31);
    DriverPoints::addResult(settings, series, 5, 2);

    const auto table = DriverPoints::standings(settings, cars, series, "cup25");
    ASSERT_EQ(table.size(), 50);
    EXPECT_THAT(table[0], FieldsAre(CarId{"cup25", 48}, 48, 40));
    EXPECT_THAT(table[1], FieldsAre(CarId{"cup25", 99}, 99, 40));
    EXPECT_THAT(table[2], FieldsAre(CarId{"cup25", 5}, 5, 34));
    // The other cars have no points, so they are all tied and must follow by number.
    EXPECT_TRUE(std::ranges::is_sorted(table.begin() + 3, table.end(), {}, &Standing::raceNumber));
}

TEST_F(Season, AModsSeriesKeepsItsOwnPointsForTheCarsThatCanRace) {
    installMod();
    const SeriesIndex series = SeriesIndex::mod("mymod", 0);
    DriverPoints::resetPoints(settings, cars, series, "mymod");
    // The mod lists four cars, but its second 12 and its 300 get no row. A CarId holds the
    // position in the list, so the car at position 1 stands as number 7.
    EXPECT_THAT(DriverPoints::standings(settings, cars, series, "mymod"),
                ElementsAre(FieldsAre(CarId{"mymod", 1}, 7, 0), FieldsAre(CarId{"mymod", 0}, 12, 0)));

    DriverPoints::addResult(settings, series, 12, 0);
    // Both series have the text "100"; only the mod's name in the key keeps their points apart.
    DriverPoints::resetPoints(settings, cars, SeriesIndex::mod("other", 0), "cup25");
    EXPECT_EQ(settings.get(IntKey{"SeriesChampionshipmymod100Points12"}), 40);
    EXPECT_EQ(DriverPoints::standings(settings, cars, series, "mymod").front().raceNumber, 12);
}

TEST_F(Season, APlayerFromAnotherCarsetStandsInThePlaceOfTheCarOfTheirNumber) {
    installMod();
    const SeriesIndex series = SeriesIndex::mod("mymod", 0);
    DriverPoints::addResult(settings, series, 7, 0);
    const auto standings = [&](const CarId& entrant) {
        return DriverPoints::standings(settings, cars, series, "mymod", entrant);
    };
    // The 40 points belong to number 7, so they go to whichever car stands under that number. An
    // entrant with the unused number 8 gets a row of its own.
    EXPECT_THAT(standings({"cup25", 7}),
                ElementsAre(FieldsAre(CarId{"cup25", 7}, 7, 40), FieldsAre(CarId{"mymod", 0}, 12, 0)));
    EXPECT_THAT(standings({"cup25", 8}),
                ElementsAre(FieldsAre(CarId{"mymod", 1}, 7, 40), FieldsAre(CarId{"cup25", 8}, 8, 0),
                            FieldsAre(CarId{"mymod", 0}, 12, 0)));
    // One of the mod's own, and a car that is no longer in its carset, add nobody.
    for (const CarId& entrant : {CarId{"mymod", 1}, CarId{"cup25", 110}}) {
        EXPECT_THAT(standings(entrant),
                    ElementsAre(FieldsAre(CarId{"mymod", 1}, 7, 40), FieldsAre(CarId{"mymod", 0}, 12, 0)));
    }
}

TEST(FieldCarset, IsTheModsInAModsSeriesElseWhatTheSeasonBeganWith) {
    // A series index alone does not make a season: "04" without the Championship race type leaves
    // the field to carSeries. A mod's series wins over a carset stored for its season, so the last
    // but one row gives mymod and not cup24.
    const struct {
        const char* race;
        Settings::Values stored;
        const char* field;
    } cases[] = {
        {"single", {{"carSeries", "cup24"}, {"CurrentSeriesIndex", "04"}}, "cup24"},
        {"event", {{"carSeries", "cup24"}, {"FixedSeries", "cup01"}, {"RaceType", "Event"}}, "cup01"},
        {"mod's", {{"carSeries", "cup24"}, {"CurrentSeriesIndex", "100"}, {"CurrentModSeries", "mymod"}}, "mymod"},
        {"season",
         {{"carSeries", "cup24"},
          {"RaceType", "Championship"},
          {"CurrentSeriesIndex", "04"},
          {"SeriesChampionship04CarSeries", "cup20"}},
         "cup20"},
        {"season with no carset",
         {{"carSeries", "cup24"}, {"RaceType", "Championship"}, {"CurrentSeriesIndex", "04"}},
         "cup24"},
        {"mod's season",
         {{"carSeries", "cup24"},
          {"RaceType", "Championship"},
          {"CurrentSeriesIndex", "100"},
          {"CurrentModSeries", "mymod"},
          {"SeriesChampionshipmymod100CarSeries", "cup24"}},
         "mymod"},
        {"career",
         {{"carSeries", "cup24"},
          {"RaceType", "Championship"},
          {"CurrentSeriesIndex", "999"},
          {"SeriesChampionship999CarSeries", "cup25"}},
         "cup25"},
    };
    for (const auto& [race, stored, field] : cases) EXPECT_EQ(fieldCarset(Settings(stored)), field) << race;
}

}  // namespace
}  // namespace corvane
