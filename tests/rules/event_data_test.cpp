/*
 * Checks which events and chapters are on offer for a given save, in which weeks they run and
 * whether their races have a lap left to drive. One EventData lives through each test while the
 * settings change beneath it, so its answers must follow the stored values at once. The live
 * moment is put together from several text keys and appears as chapter 9 of event 4, while the
 * special event depends on one stored code. offersSetUpRace holds the race stored in the settings
 * against what is listed at that time.
 */
#include "rules/event_data.h"

#include "rules/race_type.h"
#include "rules/series_index.h"
#include "rules_fixture.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"

namespace corvane {
namespace {

class Events : public test::RulesTest {
protected:
    // Stores a complete moment that can be read. The tests call it again before each change, so a
    // value spoiled or erased in one round is whole again in the next.
    void publishMoment() {
        // Text of this length is kept on the heap by the common string implementations. A chapter
        // title that only viewed the stored value would then dangle once the setting is
        // overwritten or erased.
        settings.set(keys::momentName, "A title too long for a string to hold in place");
        settings.set(keys::momentAILevel, "7");
        settings.set(keys::momentLap, "7");
        settings.set(keys::momentCriteria(1), "FinishPositionLowerThan,1");
        settings.set(keys::momentTrack, "10");
        settings.set(keys::momentSeries, "cup24");
        settings.set(keys::momentCar, "cup24livery99");
    }

    EventData events{settings, cars};
};

TEST_F(Events, TheSpecialEventIsListedForAsLongAsItsCodeIsStored) {
    // Differs from the accepted code in case alone, which is enough to keep the event off the
    // list.
    settings.set(keys::specialEvent, "CUP24FINAL4");
    EXPECT_EQ(events.loadEvents().size(), 6);
    EXPECT_EQ(events.findEvent(specialEventNumber), nullptr);

    // Each round first lists the event and then takes it away, so the withdrawal is tested as a
    // change and not just as a starting state.
    for (const char* withdrawn : {"", "cup24Final5", "CUP24FINAL4"}) {
        settings.set(keys::specialEvent, "cup24Final4");
        ASSERT_NE(events.findEvent(specialEventNumber), nullptr);
        EXPECT_EQ(events.loadEvents().back().name, "The Championship Race");
        settings.set(keys::specialEvent, withdrawn);
        EXPECT_EQ(events.findEvent(specialEventNumber), nullptr) << withdrawn;
        EXPECT_EQ(events.loadEvents().size(), 6) << withdrawn;
    }
}

TEST(EventWeeks, AWeekIsFoundInTheDigitsOfTheGameWeek) {
    // An event is live when one of its listed weeks occurs in the written game week. Week 12
    // contains "2", so "2,6,10" is live, but week 2 does not contain "12", so "4,8,12" is not.
    // Likewise week 13 contains "1" and makes "1,5,9" live. In the rows that are live, covered is
    // false.
    const struct {
        int week;
        std::string_view weeks;
        std::string_view line;
        bool covered;
    } cases[] = {
        {12, "1,5,9", "Live!", false},
        {12, "2,6,10", "Live!", false},
        {12, "4,8,12", "Live!", false},
        {2, "4,8,12", "Week 4,8,12", false},
        {3, "4,8,12", "Week 4,8,12", true},
        {2, "1,5,9", "Week 1,5,9", true},
        {1, "2,6,10", "Week 2,6,10", false},
        {11, "2,6,10", "Week 2,6,10", true},
        {10, "1,5,9", "Live!", false},
        {13, "1,5,9", "Live!", false},
        {13, "2,6,10", "Week 2,6,10", true},
        {13, "4,8,12", "Week 4,8,12", true},
        {5, "1,5,9", "Live!", false},
        {9, "4,8,12", "Week 4,8,12", true},
        {13, "1,2,3,4,5,6,7,8,9,10,11,12", "Live!", false},
    };
    for (const auto& [week, weeks, line, covered] : cases) {
        const WeeklyEvent event{.weeks = weeks};
        EXPECT_EQ(event.weekLine(week), line) << weeks << " in week " << week;
        EXPECT_EQ(event.isLiveIn(week), line == "Live!") << weeks << " in week " << week;
        EXPECT_EQ(event.isCoveredIn(week), covered) << weeks << " in week " << week;
    }
}

// As the backend leaves the values when the moment is made private, when its name is emptied and when it goes.
TEST_F(Events, TheLiveMomentIsListedForAsLongAsItIsPublishedAndItsTextsOutlastIt) {
    const std::function<void()> withdrawals[] = {
        [&] {
            settings.set(keys::momentName, "");
            settings.erase(keys::momentAILevel, keys::momentLap, keys::momentTrack, keys::momentSeries, keys::momentCar,
                           keys::momentCriteria(1));
        },
        [&] { settings.set(keys::momentName, ""); },
        [&] { settings.erase(keys::momentName); },
    };
    // Event 4 has three chapters of its own, and a published moment is added after them as the
    // last.
    EXPECT_EQ(events.chapters(4).size(), 3);
    for (const auto& withdraw : withdrawals) {
        publishMoment();
        const Chapter moment = events.findChapter(4, 9).value();
        EXPECT_EQ(moment.startingLap, 7);
        EXPECT_EQ(moment.playerCar, "cup24livery99");
        EXPECT_EQ(moment.moment, "LiveMoment");
        EXPECT_FALSE(events.findChapter(5, 9));
        // The new name shows in the next listing, while the chapter fetched earlier must keep its
        // old title to the end of the round.
        settings.set(keys::momentName, "Next week's");
        EXPECT_EQ(events.chapters(4).back().title, "Next week's");
        EXPECT_TRUE(events.hasLiveMoment());

        withdraw();
        EXPECT_EQ(events.chapters(4).size(), 3);
        EXPECT_FALSE(events.hasLiveMoment());
        EXPECT_EQ(moment.title, "A title too long for a string to hold in place");
    }
}

TEST_F(Events, ARaceSetUpFromAChapterStartsOnlyWhileTheChapterIsListed) {
    // Stores what identifies a race that has been set up: its type, index, title and moment. The
    // moment key is erased first, because an empty moment has to mean an absent key and not the
    // one left by the previous call.
    const auto setUp = [&](int event, int chapter, std::string_view title, std::string_view moment) {
        storeRaceType(settings, RaceType::Event);
        SeriesIndex::event(event, chapter).makeCurrent(settings);
        settings.set(keys::currentSeriesName, title);
        settings.erase(keys::raceMoment);
        if (!moment.empty()) settings.set(keys::raceMoment, moment);
    };
    publishMoment();
    setUp(4, 9, "A title too long for a string to hold in place", liveMomentKey);
    EXPECT_TRUE(events.offersSetUpRace());
    settings.set(keys::momentName, "Next week's");
    EXPECT_FALSE(events.offersSetUpRace()) << "another moment in its place";
    settings.set(keys::momentName, "");
    // The stored title and the moment's name are both empty now, so comparing titles cannot tell
    // them apart. The refusal has to come from the moment no longer being listed.
    setUp(4, 9, "", liveMomentKey);
    EXPECT_FALSE(events.offersSetUpRace()) << "withdrawn";

    setUp(6, 1, "Total Domination", "QZ10TD");
    EXPECT_TRUE(events.offersSetUpRace());
    // Chapter and title are the same as in the accepted race above; only the moment key differs.
    setUp(6, 1, "Total Domination", "NoSuchMoment");
    EXPECT_FALSE(events.offersSetUpRace()) << "a challenge with nothing to meet";

    const std::string_view special = EventData::builtInEvents().back().builtInChapters.front().title;
    // No special event code is stored yet, so the race is refused until the code is set, although
    // index and title are right from the start.
    setUp(specialEventNumber, 0, special, "");
    EXPECT_FALSE(events.offersSetUpRace());
    settings.set(keys::specialEvent, specialEventCode);
    EXPECT_TRUE(events.offersSetUpRace());

    // The index and title of the special event are still stored, but they do not count once the
    // race type is no longer Event.
    storeRaceType(settings, RaceType::Single);
    settings.set(keys::specialEvent, "");
    EXPECT_TRUE(events.offersSetUpRace()) << "a race of no event";
}

TEST_F(Events, AMomentThatCannotBeReadIsNotOffered) {
    // Some of these values are readable and fail only beside the others. Carset cup20 exists but
    // is not that of the car cup24livery99. Lap 9 is too late for AI level 7, and lap 7 is too
    // late for level 3, because the level helps to set the length of the race.
    const std::pair<TextKey, const char*> faults[] = {
        {keys::momentAILevel, "hard"}, {keys::momentAILevel, "16"},
        {keys::momentLap, ""},         {keys::momentLap, "-3"},
        {keys::momentTrack, "24"},     {keys::momentTrack, "Daytona"},
        {keys::momentCar, "cup2499"},  {keys::momentCar, "cup24livery109"},
        {keys::momentSeries, "cup99"}, {keys::momentSeries, "cup20"},
        {keys::momentLap, "9"},        {keys::momentAILevel, "3"},
    };
    for (const auto& [key, value] : faults) {
        publishMoment();
        ASSERT_TRUE(events.findChapter(4, 9));
        settings.set(key, value);
        EXPECT_FALSE(events.findChapter(4, 9)) << key.name << " = " << value;
    }
}

// Each race starts on the lap before its starting lap, so the first time past the line makes it the starting lap.
TEST(EventLaps, EveryChapterLeavesALapToRace) {
    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        for (const Chapter& chapter : event.builtInChapters) {
            EXPECT_TRUE(leavesALap(chapter.startingLap, chapter.lastLap())) << chapter.title;
        }
    }
    // With raceLaps at 0 the length comes from the track and the AI level: track 1 gives 4, 8 and
    // 16 laps at levels 0, 5 and 15. A given raceLaps takes precedence, and 501 makes lap 500 the
    // last.
    const struct {
        int trackId, aiLevel, raceLaps, lastLap;
    } races[] = {{1, 0, 0, 4}, {1, 5, 0, 8}, {1, 15, 0, 16}, {8, 10, 0, 30}, {6, 10, 501, 500}, {0, 4, 0, 0}};
    for (const auto& [trackId, aiLevel, raceLaps, lastLap] : races) {
        EXPECT_EQ(eventLastLap(trackId, aiLevel, raceLaps), lastLap) << trackId << " at " << aiLevel;
    }
    // Starting on the last lap still leaves that lap itself to race, but 0 of 0 leaves nothing.
    EXPECT_TRUE(leavesALap(8, 8));
    EXPECT_TRUE(leavesALap(0, 1));
    EXPECT_FALSE(leavesALap(9, 8));
    EXPECT_FALSE(leavesALap(0, 0));
}

}  // namespace
}  // namespace corvane
