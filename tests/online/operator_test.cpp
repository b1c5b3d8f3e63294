#include "backend/operator.h"

#include <gmock/gmock.h>

#include <deque>

#include "device.h"
#include "online/backend/backend_database.h"
#include "online/backend/local_backend.h"
#include "online/boards.h"
#include "support/process.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Empty while the backend has stored nothing at all.
DataTable titleDataIn(const std::filesystem::path& backendFolder) {
    const std::filesystem::path file = backendFolder / "backend.db";
    return std::filesystem::exists(file) ? BackendDatabase(file).data(titleOwner) : DataTable{};
}

std::vector<BoardRow> topOf(Device& device, const Board& board) {
    std::optional<std::vector<BoardRow>> rows;
    device.online.GetLeaderboard(board, [&](const auto& answer) { rows = answer; });
    device.settle();
    return rows.value();
}

TEST(Operator, IsRefusedATitleValueThatTheGameCannotUse) {
    const struct {
        std::string key;
        std::vector<std::string> taken, refused;
    } forms[] = {
        {"TargetVersion", {"1.2.0", "2", ""}, {"1.2.x", "v1", "1..2"}},
        {"LiveTimeTrial", {"Daytona", "Talladega", ""}, {"daytona", "RockinghamUK", "1"}},
        {"LiveTimeTrialActive", {"Yes", "No"}, {"yes", "true", ""}},
        {"ShopDiscount", {"Yes", "No"}, {"1"}},
        {"SpecialEvent", {"cup24Final4", ""}, {"CUP24FINAL4", "Final"}},
        {"StoreDailySelects",
         {"cup2534,7,cup20livery48alt2,", ""},
         {"cup2018", "cup2534,nothing", "cup20livery48alt9", "cup99livery1"}},
        {"MessageAlertId", {"4", "-1"}, {"soon", ""}},
        {"MomentVisibility", {"Public", "Private"}, {"public"}},
        {"MomentAILevel", {"0", "15"}, {"16", "-1", "hard", ""}},
        {"MomentSeries", {"cup24", ""}, {"cup99", "CUP24"}},
        {"MomentCar", {"cup20livery18", "cup24livery99"}, {"cup20", "cup20livery110", "cup99livery1", ""}},
        {"MomentTrack", {"1", "10"}, {"0", "24", "36", "Daytona"}},
        {"MomentLap", {"0", "16"}, {"-1", "last"}},
        {"MomentCriteria1",
         {"FinishPositionLowerThan,1", "WinningMarginLessThan,0.02", "PlayerWrecks,Yes", "TimeToLead,9999"},
         {"", "FinishPosition,1", "FinishPositionLowerThan", "WinningMarginLessThan,close", "PlayerWrecks,No",
          "CarWrecks,24.5"}},
        {"MomentCriteria5", {"CarAvoidsWreck,24", ""}, {"CrossTheLine,yes"}},
        {"MomentCustomField", {"player,24,x,9", ""}, {"player,110", "-1,player"}},
        {"MomentMods", {"delicate", "wallride", ""}, {"Delicate", "rain"}},
        {"MomentName", {"Last Lap", ""}, {}},
        {"Nonsense", {}, {"1"}},
    };
    const TempFolder folder;
    for (const auto& [key, taken, refused] : forms) {
        for (const std::string& value : taken) {
            EXPECT_EQ(setTitleData(folder.path(), key, value), std::nullopt) << key << " " << value;
            EXPECT_EQ(valueIn(titleDataIn(folder.path()), key), value) << key;
        }
        for (const std::string& value : refused) {
            const std::optional<std::string> fault = setTitleData(folder.path(), key, value);
            EXPECT_THAT(fault, testing::Optional(testing::HasSubstr(key))) << value;
            EXPECT_EQ(valueIn(titleDataIn(folder.path()), key),
                      taken.empty() ? std::nullopt : std::optional(taken.back()))
                << key << " " << value << " was stored";
        }
    }
    EXPECT_EQ(setTitleData(folder.path(), "MomentAILevel", "16"),
              R"(MomentAILevel takes a whole number from 0 to 15, not "16")");
    EXPECT_THAT(setTitleData(folder.path(), "MomentCriteria1", "WinningMarginLessThan,close"),
                testing::Optional(testing::EndsWith("WinningMarginLessThan takes a number such as 0.05")));
    EXPECT_EQ(setTitleData(folder.path(), "MomentAILevel", std::nullopt), std::nullopt) << "withdrawing is no value";
}

TEST(Operator, IsRefusedAMomentValueThatDoesNotSuitTheOthersPublished) {
    const TempFolder folder;
    const auto publish = [&](std::vector<TitleEntry> entries) { return setTitleData(folder.path(), entries); };
    ASSERT_EQ(publish({{"MomentSeries", "cup24"}, {"MomentTrack", "1"}, {"MomentAILevel", "5"}}), std::nullopt);

    EXPECT_EQ(publish({{"MomentCar", "cup20livery18"}}),
              R"(MomentCar "cup20livery18" does not go with the others: )"
              "MomentSeries cup24 has no car 18 for MomentCar cup20livery18");
    EXPECT_EQ(publish({{"MomentLap", "9"}}),
              R"(MomentLap "9" does not go with the others: )"
              "the race at MomentTrack 1 with MomentAILevel 5 runs 8 laps, so MomentLap 9 leaves none to race");
    EXPECT_THAT(publish({{"MomentLap", "1000000"}}), testing::Optional(testing::HasSubstr("leaves none")));
    EXPECT_THAT(titleDataIn(folder.path()), testing::Not(testing::Contains(testing::Key("MomentLap"))));

    // Judged with what is published with it, then with what was published before.
    EXPECT_EQ(publish({{"MomentCar", "cup20livery18"}, {"MomentSeries", "cup20"}}), std::nullopt);
    EXPECT_EQ(publish({{"MomentLap", "9"}, {"MomentAILevel", "8"}}), std::nullopt);
    EXPECT_THAT(publish({{"MomentAILevel", "5"}}), testing::Optional(testing::HasSubstr("MomentLap 9 leaves none")));
    EXPECT_THAT(publish({{"MomentSeries", "cup24"}}), testing::Optional(testing::HasSubstr("has no car 18")));
    // The grid order and the criteria name cars of the field by their numbers, as the car does.
    EXPECT_EQ(publish({{"MomentCustomField", "23,player"}}),
              R"(MomentCustomField "23,player" does not go with the others: )"
              "MomentSeries cup20 has no car 23 for MomentCustomField 23,player");
    for (const std::string criterion : {"CarWrecks,23", "CarAvoidsWreck,23", "Top3Finish,23"}) {
        EXPECT_THAT(publish({{"MomentCriteria2", criterion}}),
                    testing::Optional(testing::EndsWith("has no car 23 for MomentCriteria2 " + criterion)));
    }
    EXPECT_EQ(publish({{"MomentCustomField", "player,24,x,9"}, {"MomentCriteria2", "Top3Finish,24"}}), std::nullopt);
    EXPECT_EQ(publish({{"MomentCriteria3", "FinishPositionLowerThan,23"}}), std::nullopt) << "a place, not a car";
    EXPECT_EQ(publish({{"MomentSeries", "cts25"}}),
              R"(MomentSeries "cts25" does not go with the others: )"
              "MomentSeries cts25 has no car 24 for MomentCustomField player,24,x,9");
    EXPECT_THAT(publish({{"MomentTrack", "10"}, {"MomentLap", "8"}, {"MomentCar", "cup20livery99"}}),
                testing::Optional(testing::StartsWith("MomentCar")))
        << "nothing of a refused command is stored";
    EXPECT_EQ(valueIn(titleDataIn(folder.path()), "MomentTrack"), "1");

    EXPECT_EQ(publish({{"MomentLap", std::nullopt}}), std::nullopt);
    EXPECT_EQ(publish({{"MomentAILevel", "5"}, {"MomentSeries", ""}}), std::nullopt) << "nothing left to suit";
    EXPECT_EQ(valueIn(titleDataIn(folder.path()), "MomentAILevel"), "5");
}

TEST(Operator, EmptiesOnlyABoardThatTheGameShows) {
    const struct {
        std::string_view statistic;
        bool shown;
    } boards[] = {{"FastestLapChallenge", true},
                  {"FastestLapDaytona", true},
                  {"FastestLapRockinghamUK", false},
                  {"FastestLap", false},
                  {"ChallengeQZ10SOS", true},
                  {"ChallengeLiveMoment", true},
                  {"ChallengeVurovur01", true},
                  {"ChallengeQZ10", false},
                  {"EventTournament", true},
                  {"AllTimeMostStarts", true},
                  {"AllTimeMostWins", true},
                  {"Bogus", false},
                  {"", false},
                  {"fastestlapchallenge", false}};
    for (const auto& [statistic, shown] : boards) EXPECT_EQ(isShownBoard(statistic), shown) << statistic;

    Server server;
    Device player(server.endpoint);
    ASSERT_TRUE(player.registerAs("ada"));
    player.online.SendLeaderboard(47, "ChallengeQZ10SOS");
    player.settle();
    const auto cleared = clearBoard(server.folder.path(), "Bogus");
    const auto* refusal = std::get_if<std::string>(&cleared);
    ASSERT_NE(refusal, nullptr);
    EXPECT_THAT(*refusal, StartsWith(R"(The game shows no board "Bogus": its boards are FastestLapChallenge)"));
    EXPECT_EQ(topOf(player, eventBoard("QZ10SOS")).size(), 1);
    EXPECT_EQ(std::get<std::int64_t>(clearBoard(server.folder.path(), "ChallengeQZ10SOS")), 1);
}

TEST(Operator, HearsFromTheToolWhyAValueIsRefused) {
    const TempFolder data;
    const auto run = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {(buildFolder() / "corvane-backend").string(), "--data", data.path().string()});
        return Process(words).finish();
    };
    EXPECT_NE(run({"title-data", "MomentAILevel", "16"}), 0);
    EXPECT_EQ(valueIn(titleDataIn(backendFolderIn(data.path())), "MomentAILevel"), std::nullopt);
    EXPECT_EQ(run({"title-data", "MomentAILevel", "15"}), 0);
    EXPECT_EQ(valueIn(titleDataIn(backendFolderIn(data.path())), "MomentAILevel"), "15");
    EXPECT_EQ(run({"title-data", "MomentTrack", "1", "MomentLap", "9"}), 0);
    EXPECT_NE(run({"title-data", "MomentAILevel", "0"}), 0) << "Daytona's race at level 0 runs 4 laps";
    EXPECT_EQ(run({"title-data", "MomentTrack", "1", "MomentLap"}), 2);
    EXPECT_EQ(run({"clear-board", "FastestLapChallenge"}), 0);
    EXPECT_NE(run({"clear-board", "Bogus"}), 0);
    EXPECT_NE(run({"clear-board", ""}), 0);
}

TEST(Operator, StartsTheTimeTrialsBoardAfreshWithEachNewCircuit) {
    Server server;
    std::deque<Device> players;
    for (const std::string name : {"ada", "ben"}) ASSERT_TRUE(players.emplace_back(server.endpoint).registerAs(name));
    const auto post = [&](Device& player, int score, const std::string& statistic = "FastestLapChallenge") {
        player.online.SendLeaderboard(score, statistic);
        player.settle();
    };
    const Board timeTrial = liveTimeTrialBoard();
    const Board challenge = eventBoard("QZ10SOS");

    server.publish({{"LiveTimeTrial", "Daytona"}});
    post(players[0], 60000);
    post(players[1], 50000);
    post(players[1], 47, "ChallengeQZ10SOS");
    server.publish({{"LiveTimeTrial", "Daytona"}, {"LiveTimeTrialActive", "No"}});
    EXPECT_EQ(setTitleData(server.folder.path(), "LiveTimeTrial", std::nullopt), std::nullopt);
    server.publish({{"LiveTimeTrial", "Daytona"}});
    EXPECT_EQ(topOf(players[0], timeTrial).size(), 2) << "the same circuit keeps its laps";

    server.publish({{"LiveTimeTrial", "Talladega"}});
    EXPECT_THAT(topOf(players[0], timeTrial), IsEmpty());
    post(players[0], 40000);
    EXPECT_THAT(topOf(players[0], timeTrial), ElementsAre(FieldsAre("1", "ada", "60s", RowMark::None)))
        << "a slower lap than last week's counts";
    EXPECT_EQ(topOf(players[0], challenge).size(), 1) << "other boards stay as they are";

    EXPECT_EQ(std::get<std::int64_t>(clearBoard(server.folder.path(), challenge.statistic)), 1);
    EXPECT_THAT(topOf(players[0], challenge), IsEmpty());
    EXPECT_EQ(topOf(players[0], timeTrial).size(), 1);
}

}  // namespace
}  // namespace corvane::test
