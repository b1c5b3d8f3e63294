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
        settings.set(keys::momentLap, "198");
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

TEST_F(Events, WeeksAreWholeNumbersAndTheThirteenthRepeatsTheFirst) {
    const auto liveWeeks = [&](int event) {
        std::vector<int> weeks;
        for (int week = 1; week <= 13; ++week) {
            if (events.findEvent(event)->isLiveIn(week)) weeks.push_back(week);
        }
        return weeks;
    };
    EXPECT_THAT(liveWeeks(0), testing::ElementsAre(4, 8, 12));
    EXPECT_THAT(liveWeeks(3), testing::ElementsAre(1, 5, 9, 13));
    EXPECT_EQ(liveWeeks(4).size(), 13);
}

TEST_F(Events, TheLiveMomentIsThereFromTheFirstLookupAndOutlastsItsWithdrawal) {
    EXPECT_EQ(events.chapters(4).size(), 3);
    publishMoment();
    const Chapter moment = events.findChapter(4, 9).value();
    EXPECT_EQ(moment.startingLap, 198);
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
        {keys::momentAILevel, "hard"}, {keys::momentAILevel, "16"},         {keys::momentLap, ""},
        {keys::momentLap, "-3"},       {keys::momentTrack, "24"},           {keys::momentTrack, "Daytona"},
        {keys::momentCar, "cup2499"},  {keys::momentCar, "cup24livery109"}, {keys::momentSeries, "cup99"},
    };
    for (const auto& [key, value] : faults) {
        publishMoment();
        ASSERT_TRUE(events.findChapter(4, 9));
        settings.set(key, value);
        EXPECT_FALSE(events.findChapter(4, 9)) << key.name << " = " << value;
    }
}

}  // namespace
}  // namespace corvane
