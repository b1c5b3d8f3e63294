/*
 * Checks the circuit table, the loading of one circuit into the settings and the parsing of a list
 * of circuit ids. The table is walked as a whole, so a changed or added layout must agree with the
 * figures listed here. Loading is judged by comparing everything the settings hold, both after a
 * good load and after refused ones.
 */
#include "rules/track_data.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

TEST(TrackData, EveryLayoutIsAClosedLapOfItsKnownLength) {
    // Steps in a lap by circuit id: the straights plus, for each turn, its degrees times its
    // angle. The Talladega values further down give 200 + 500 + 200 + 150 * 4 + 150 * 4 + 60 * 8 =
    // 2580, as under id 10.
    const std::map<int, int> lapSteps = {
        {1, 2342},  {2, 1320},  {3, 782},   {4, 970},   {5, 1352},  {6, 660},   {7, 1080}, {8, 560},   {9, 612},
        {10, 2580}, {11, 660},  {12, 1741}, {13, 1070}, {14, 1620}, {15, 1272}, {16, 782}, {17, 782},  {18, 1220},
        {19, 1350}, {20, 1720}, {21, 1320}, {22, 1220}, {23, 1063}, {25, 955},  {26, 697}, {27, 1100}, {28, 672},
        {29, 782},  {30, 520},  {31, 1320}, {33, 1220}, {34, 520},  {35, 1020}};
    std::map<int, int> found;
    std::set<std::string_view> codes;
    std::set<std::string_view> pictures;
    for (const Circuit& circuit : TrackData::circuits()) {
        SCOPED_TRACE(circuit.code);
        codes.insert(circuit.code);
        // A circuit without a layout, such as id 24, still counts among the codes but has no lap
        // to check.
        if (!circuit.layout) continue;
        const CircuitLayout& layout = *circuit.layout;
        found[circuit.id] = layout.lapSteps();
        pictures.insert(circuit.picture);

        int degrees = 0;
        for (int turn = 0; turn < layout.turns; ++turn) degrees += layout.sections[turn].degrees;
        EXPECT_EQ(degrees, 360);
        EXPECT_GE(layout.startLine, 1);
        EXPECT_LE(layout.startLine, layout.sections[0].straight + layout.sections[0].cornerSteps());
        EXPECT_EQ(parseTrackType(trackTypeWord(layout.type)), layout.type);
    }
    EXPECT_EQ(found, lapSteps);
    EXPECT_EQ(codes.size(), 34);
    EXPECT_EQ(pictures.size(), 14);
}

TEST(TrackData, AnIdWithoutACircuitIsAnEmptySlot) {
    for (const int id : {INT_MIN, -1, 0, 32, 36, 50}) {
        EXPECT_EQ(TrackData::getTrackName(id), "");
        EXPECT_EQ(TrackData::getTrackLaps(id), 0);
        EXPECT_EQ(TrackData::loadTrackTypeComments(id), "Just drive like we all know you can!");
    }
    EXPECT_EQ(TrackData::getTrackName(24), "Rockingham, England");
    EXPECT_EQ(TrackData::loadTrackTypeComments(8), "It's all about survival around this half mile!");
}

TEST(TrackData, LoadingACircuitReplacesTheOneBefore) {
    Settings settings;
    ASSERT_TRUE(TrackData::loadTrackData(settings, "LosAngeles"));
    EXPECT_EQ(settings.get(keys::totalTurns), 5);
    ASSERT_TRUE(TrackData::loadTrackData(settings, "Talladega"));

    const Settings::Values expected = {
        {"CircuitLanes", 4},    {"StraightLength1", 200}, {"StraightLength2", 500}, {"StraightLength3", 200},
        {"StraightLength4", 0}, {"TurnLength1", 150},     {"TurnLength2", 150},     {"TurnLength3", 60},
        {"TurnLength4", 0},     {"TurnLength5", 5},       {"TurnAngle1", 4},        {"TurnAngle2", 4},
        {"TurnAngle3", 8},      {"TurnAngle4", 0},        {"TurnAngle5", 8},        {"StartLine", 50},
        {"SpeedOffset", 2},     {"TotalTurns", 3},        {"TrackType", "Plate"}};
    EXPECT_EQ(settings.all(), expected);

    // A refused code must leave the settings as the last good load left them, not half replaced.
    for (const char* code : {"RockinghamUK", "", "daytona"}) EXPECT_FALSE(TrackData::loadTrackData(settings, code));
    EXPECT_EQ(settings.all(), expected);

    settings.set(keys::raceSeries, "IndyCar");
    // The offset depends on the series set before the load: the same circuit gives 2 without one
    // and -22 for IndyCar.
    ASSERT_TRUE(TrackData::loadTrackData(settings, "Talladega"));
    EXPECT_EQ(settings.get(keys::speedOffset), -22);
}

TEST(TrackList, SkipsWhatCannotBeRaced) {
    // Order and repeats are kept. Dropped are 24, which has no layout, 32, which has no circuit,
    // and the empty, non-numeric, negative and overflowing entries.
    EXPECT_THAT(parseTrackList("15, 5,24,32,,x,-1,99999999999,15"), testing::ElementsAre(15, 5, 15));
    EXPECT_THAT(parseTrackList(""), testing::IsEmpty());
}

}  // namespace
}  // namespace corvane
