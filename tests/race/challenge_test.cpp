/*
 * Checks how a race moment becomes a list of goals, how those goals are judged, and what a won or
 * lost challenge leaves in the settings and the posted scores. Two tests compare the built-in
 * events with the goals and the challenge resources. The others write criteria under numbered
 * settings keys, start a race, and read the outcome from the race state. The keys outlive a race,
 * so they are erased before the next case writes its own.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/resources.h"
#include "race_fixture.h"
#include "rules/race_type.h"
#include "rules/series_index.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

class ChallengeTest : public RaceTest {
protected:
    void chooseLive(std::initializer_list<const char*> criteria, std::string_view order, int laps = 1) {
        choose({.circuit = "Bristol", .laps = laps}, order);
        settings.set(keys::raceMoment, "LiveMoment");
        // A shorter list would otherwise inherit the tail of the one before: after three criteria,
        // a case with one would still find numbers 2 and 3. Only five numbers are erased, so no
        // case may use more.
        for (int number = 1; number <= 5; ++number) settings.erase(keys::momentCriteria(number));
        int number = 0;
        for (const char* criterion : criteria) settings.set(keys::momentCriteria(++number), criterion);
    }

    // Needs a started race with a challenge, since state.challenge is dereferenced unchecked.
    std::vector<std::string> labels() const {
        std::vector<std::string> labels;
        for (const ChallengeRow& row : state.challenge->rows) labels.push_back(row.label);
        return labels;
    }
};

TEST_F(ChallengeTest, EveryMomentOfTheEventsHasGoalsThatTheJudgeKnows) {
    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        for (const Chapter& chapter : event.builtInChapters) {
            const std::vector<Goal> goals = momentGoals(chapter.moment, settings);
            // Goals must be missing exactly where the chapter has no moment, so a moment that
            // yields none fails just as a stray goal does.
            EXPECT_EQ(goals.empty(), chapter.moment.empty()) << chapter.moment;
            for (const Goal& goal : goals) EXPECT_TRUE(goal.criterion) << goal.key;
        }
    }
}

TEST_F(ChallengeTest, EveryMomentOfTheEventsHasOneChallengeResource) {
    const Resources resources(buildFolder());
    std::vector<std::string_view> reached;
    for (const std::string prefix : {"R", "T", "C"}) {
        // Files are counted up from 1 until one is missing. A gap in the numbers hides the files
        // after it, and their moments are then missing from the comparison.
        for (int number = 1;; ++number) {
            const auto file = resources.find("Data/Challenges/" + prefix + std::to_string(number), ".json");
            if (!file) break;
            const auto challenge = nlohmann::json::parse(std::ifstream(*file));
            // An event and chapter that cannot be found give an empty moment. The list below
            // leaves empty moments out, so such a file fails the comparison instead of being
            // passed over.
            reached.push_back(events.findChapter(challenge["event"], challenge["chapter"]).value_or(Chapter{}).moment);
        }
    }
    std::vector<std::string_view> moments;
    for (const WeeklyEvent& event : EventData::builtInEvents()) {
        for (const Chapter& chapter : event.builtInChapters) {
            if (!chapter.moment.empty()) moments.push_back(chapter.moment);
        }
    }
    EXPECT_THAT(reached, testing::UnorderedElementsAreArray(moments));
}

TEST_F(ChallengeTest, TheLiveMomentSkipsMalformedAndRepeatedEntries) {
    // The second entry goes for its missing comma and the third because its kind is already there,
    // so the first value wins. An unfamiliar kind is kept under its own name.
    chooseLive({"FinishPositionLowerThan,1", "NoComma", "FinishPositionLowerThan,9", "PassForLeadInTurn,2", "Fly,{}"},
               "5,x,player");
    start();
    EXPECT_THAT(labels(), ElementsAre("Win The Race", "Take The Lead In Final Turn", "Fly"));
}

// Its race may be loaded after the backend has withdrawn the moment, which deletes its goals, or after a main menu
// that has read it gone, which may leave them.
TEST_F(ChallengeTest, AChallengeWithNothingToRaceForEndsLostBeforeItBegins) {
    // Makes the live moment the current event chapter. With that, even a criterion left in the
    // settings must not bring the challenge back.
    const auto asTheLiveChapter = [&] {
        storeRaceType(settings, RaceType::Event);
        SeriesIndex::liveMoment().makeCurrent(settings);
    };
    const struct {
        const char* moment;
        std::vector<const char*> criteria;
        std::function<void()> setUp;
    } cases[] = {
        {"LiveMoment", {}, [] {}},
        {"NoSuchMoment", {}, [] {}},
        {"LiveMoment", {"CrossTheLine,Yes"}, asTheLiveChapter},
    };
    for (const auto& [moment, criteria, setUp] : cases) {
        SCOPED_TRACE(testing::Message() << moment << " with " << criteria.size() << " criteria");
        chooseLive({}, "player");
        // Written after chooseLive, which erases these keys.
        for (int number = 0; const char* criterion : criteria) settings.set(keys::momentCriteria(++number), criterion);
        settings.set(keys::raceMoment, moment);
        setUp();
        start();
        // The verdict is there right after the start, and the steps asked for below must not move
        // the race.
        EXPECT_EQ(state.status(), RaceStatus::Lost);
        EXPECT_TRUE(state.challenge->withdrawn);
        EXPECT_THAT(labels(), testing::IsEmpty());
        run(100);
        EXPECT_EQ(state.steps, 0);
        EXPECT_FALSE(settings.has(keys::momentComplete));
    }
}

TEST_F(ChallengeTest, TheFinishIsJudgedByEachKindOfGoal) {
    // Too far apart for anyone to pass in one lap: 5 wins, by about a second from the player, and 9 is third.
    const std::string order = "5" + std::string(20, ',') + "player" + std::string(20, ',') + "9";
    // The player comes second, so the number in FinishPositionLowerThan is the last place that
    // still counts: 2 is met and 1 takes a win. A value that is no number, or a car that is not in
    // the race, loses.
    const std::pair<const char*, bool> cases[] = {
        {"FinishPositionLowerThan,2", true},
        {"FinishPositionLowerThan,1", false},
        {"FinishPositionLowerThan,x", false},
        {"WinningMarginMoreThan,0.4", true},
        {"WinningMarginLessThan,0.4", false},
        {"WinToThirdLessThan,4", true},
        {"Top2Finish,9", false},
        {"Top3FinishAlso,9", true},
        {"AIMustWin,5", true},
        {"AIMustWin,9", false},
        {"CarAvoidsWreckAlso,9", true},
        {"CarAvoidsWreck,77", false},
        {"PlayerAvoidsWreck,Yes", true},
        {"PlayerWrecks,Yes", false},
        {"CrossTheLine,Yes", true},
        {"PlayerLeads,Yes", false},
    };
    for (const auto& [criterion, won] : cases) {
        // A win sets this key, and the mark of an earlier case would make a lost one look won.
        settings.erase(keys::momentComplete);
        chooseLive({criterion}, order);
        start();
        EXPECT_EQ(runToHalt(), won ? RaceStatus::Won : RaceStatus::Lost) << criterion;
        EXPECT_EQ(settings.has(keys::momentComplete), won);
        EXPECT_THAT(storedClassification(settings), ElementsAre(5, 8, 9));
    }
}

TEST_F(ChallengeTest, ThePlayersWreckEndsItWithoutACautionSummary) {
    // With five laps the wreck does not fall on the last one, where no caution would come out
    // anyway. The first two goals are met and the third is not, as the player is alone, hence 2/3.
    chooseLive({"WreckStartLocationCorner,1", "PlayerWrecks,Yes", "WreckTotalCars,30"}, "player", 5);
    start();
    wreckPlayer();
    EXPECT_EQ(runToHalt(), RaceStatus::Lost);
    EXPECT_FALSE(state.cautionSummary);
    EXPECT_EQ(state.challenge->endMessage, "Almost.. (2/3)");
    EXPECT_EQ(labels().back(), "At Least 30 Cars Wreck (1)");
}

TEST_F(ChallengeTest, TakingTheLeadWinsAtOnceAndPostsTheTime) {
    choose({}, "5,x,player");
    settings.set(keys::raceMoment, "QZ10BTTF");
    startOutside();
    runToGreenFlag();
    race->player().changeLane(Side::Right);
    runUntil([&] {
        // The speed is set again at each step once the car is in its new lane, so that it is sure
        // to get past. The callback returns false throughout, which leaves it to the won challenge
        // to stop the race.
        if (!playerCar().isChangingLane()) playerCar().speed = 208;
        return false;
    });
    ASSERT_EQ(state.status(), RaceStatus::Won);
    EXPECT_EQ(director.lap, 1);
    EXPECT_GT(director.raceEnd, 1);
    EXPECT_EQ(state.lapsRun(), 1) << "the race stopped with the challenge won";
    EXPECT_EQ(state.finalLap(), 1) << "and retired cars are counted down from there";
    const int milliseconds = static_cast<int>(std::lround(state.challenge->timeToLead * 1000));
    EXPECT_GT(milliseconds, 0);
    // Taking the time from a million makes a quicker pass the higher score: 12.5 seconds would
    // post 987,500.
    EXPECT_THAT(posted, testing::Contains(Score{"ChallengeQZ10BTTF", 1'000'000 - milliseconds}));
    EXPECT_THAT(storedClassification(settings), ElementsAre(8, 5));
}

}  // namespace
}  // namespace corvane::test
