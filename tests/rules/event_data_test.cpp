#include "rules/event_data.h"

#include "rules_fixture.h"
#include "save/keys/online.h"

namespace corvane {
namespace {

class Events : public test::RulesTest {
protected:
    void publishMoment() {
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

TEST_F(Events, TheSpecialEventIsListedOnceItsCodeIsStored) {
    settings.set(keys::specialEvent, "CUP24FINAL4");
    EXPECT_EQ(events.loadEvents().size(), 6);
    EXPECT_EQ(events.findEvent(specialEventNumber), nullptr);
    EXPECT_EQ(events.offlineAILevel(specialEventNumber, 3), 12);

    settings.set(keys::specialEvent, "cup24Final4");
    ASSERT_NE(events.findEvent(specialEventNumber), nullptr);
    settings.set(keys::specialEvent, "");
    EXPECT_EQ(events.loadEvents().back().name, "The Championship Race");
}

TEST(EventWeeks, AWeekIsFoundInTheDigitsOfTheGameWeek) {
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

TEST_F(Events, TheLiveMomentIsThereFromTheFirstLookupAndOutlastsItsWithdrawal) {
    EXPECT_EQ(events.chapters(4).size(), 3);
    publishMoment();
    const Chapter moment = events.findChapter(4, 9).value();
    EXPECT_EQ(moment.startingLap, 7);
    EXPECT_EQ(moment.playerCar, "cup24livery99");
    EXPECT_EQ(moment.moment, "LiveMoment");
    EXPECT_FALSE(events.findChapter(5, 9));

    settings.set(keys::momentName, "Next week's");
    EXPECT_EQ(events.chapters(4).back().title, "Next week's");
    EXPECT_EQ(moment.title, "A title too long for a string to hold in place");

    settings.set(keys::momentName, "");
    settings.erase(keys::momentAILevel);
    EXPECT_EQ(events.offlineAILevel(4, 9), 7);
}

TEST_F(Events, AMomentThatCannotBeReadIsNotOffered) {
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
    const struct {
        int trackId, aiLevel, raceLaps, lastLap;
    } races[] = {{1, 0, 0, 4}, {1, 5, 0, 8}, {1, 15, 0, 16}, {8, 10, 0, 30}, {6, 10, 501, 500}, {0, 4, 0, 0}};
    for (const auto& [trackId, aiLevel, raceLaps, lastLap] : races) {
        EXPECT_EQ(eventLastLap(trackId, aiLevel, raceLaps), lastLap) << trackId << " at " << aiLevel;
    }
    EXPECT_TRUE(leavesALap(8, 8));
    EXPECT_TRUE(leavesALap(0, 1));
    EXPECT_FALSE(leavesALap(9, 8));
    EXPECT_FALSE(leavesALap(0, 0));
}

}  // namespace
}  // namespace corvane
