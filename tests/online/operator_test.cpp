/*
 * Checks the operator's side: publishing title data, giving gifts and emptying boards, both
 * through functions such as setTitleData, giveGift and clearBoard and through the command-line
 * tool run as its own process. A value is judged by itself and together with those published
 * beside it, and nothing of a refused command may be stored, which the tests prove by reading the
 * database back. Where players matter, a server serves the same folder that the operator writes
 * to.
 */
#include "backend/operator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>

#include "device.h"
#include "online/backend/backend_database.h"
#include "online/backend/local_backend.h"
#include "online/boards.h"
#include "rules/game_data.h"
#include "save/keys/player.h"
#include "support/process.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Empty while the backend has stored nothing at all.
DataTable titleDataIn(const std::filesystem::path& backendFolder) {
    // Looks for the file first, since tests also ask after a refused command that made no backend;
    // BackendDatabase is not opened on a path without a file.
    const std::filesystem::path file = backendFolder / "backend.db";
    return std::filesystem::exists(file) ? BackendDatabase(file).data(titleOwner) : DataTable{};
}

// The operator's tool run on a data folder, and what it said on its standard output.
struct Ran {
    int status = 0;
    std::vector<std::string> lines;
};

// Puts the program and its --data option before the words of the command. The output is read to
// its end before finish() gives the exit status.
Ran runTool(const std::filesystem::path& data, std::vector<std::string> words) {
    words.insert(words.begin(), {(buildFolder() / "corvane-backend").string(), "--data", data.string()});
    Process tool(words);
    Ran ran;
    while (const std::optional<std::string> line = tool.readLine()) ran.lines.push_back(*line);
    ran.status = tool.finish();
    return ran;
}

std::vector<BoardRow> topOf(Device& device, const Board& board) {
    std::optional<std::vector<BoardRow>> rows;
    device.online.GetLeaderboard(board, [&](const auto& answer) { rows = answer; });
    device.settle();
    // value() throws when no rows came, so a board that failed to answer is not mistaken for an
    // empty one.
    return rows.value();
}

TEST(Operator, IsRefusedATitleValueThatTheGameCannotUse) {
    const struct {
        std::string key;
        // The values in taken are published one after another, then those in refused, each of
        // which must leave the last taken one stored. An empty string is a proper value for some
        // keys but a fault for others, such as MomentCar or LiveTimeTrialActive.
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
    for (const auto& [key, taken, refused] : forms) {
        // A backend of the row's own, so that no value is judged with one that another row left published.
        const TempFolder folder;
        for (const std::string& value : taken) {
            EXPECT_EQ(setTitleData(folder.path(), key, value), std::nullopt) << key << " " << value;
            EXPECT_EQ(valueIn(titleDataIn(folder.path()), key), value) << key;
        }
        for (const std::string& value : refused) {
            const std::optional<std::string> fault = setTitleData(folder.path(), key, value);
            EXPECT_THAT(fault, testing::Optional(testing::HasSubstr(key))) << value;
            // After a refusal the key still holds the last value taken, which for MomentAILevel is
            // 15. Nonsense takes none, so it must be absent.
            EXPECT_EQ(valueIn(titleDataIn(folder.path()), key),
                      taken.empty() ? std::nullopt : std::optional(taken.back()))
                << key << " " << value << " was stored";
        }
    }
    const TempFolder folder;
    EXPECT_EQ(setTitleData(folder.path(), "MomentAILevel", "16"),
              R"(MomentAILevel takes a whole number from 0 to 15, not "16")");
    EXPECT_THAT(setTitleData(folder.path(), "MomentCriteria1", "WinningMarginLessThan,close"),
                testing::Optional(testing::EndsWith("WinningMarginLessThan takes a number such as 0.05")));
    // The 16 was refused above, so this withdraws a key that was never stored, which counts as
    // success.
    EXPECT_EQ(setTitleData(folder.path(), "MomentAILevel", std::nullopt), std::nullopt) << "withdrawing is no value";
}

TEST(Operator, IsRefusedAMomentValueThatDoesNotSuitTheOthersPublished) {
    const TempFolder folder;
    const auto publish = [&](std::vector<TitleEntry> entries) { return setTitleData(folder.path(), entries); };
    // The steps below build on one another: a command that is accepted stays published and the
    // next is judged with it. The start is series cup24 at track 1 with AI level 5, where the race
    // runs 8 laps.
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
    // Lap 9 fits because level 8 comes in the same command, although the lap is named first;
    // values are judged by the outcome, not in turn.
    EXPECT_EQ(publish({{"MomentLap", "9"}, {"MomentAILevel", "8"}}), std::nullopt);
    // Now the stored lap stands in the way: at level 5 the race has 8 laps again. A refusal can
    // thus name a key that the command does not contain.
    EXPECT_THAT(publish({{"MomentAILevel", "5"}}), testing::Optional(testing::HasSubstr("MomentLap 9 leaves none")));
    EXPECT_THAT(publish({{"MomentSeries", "cup24"}}), testing::Optional(testing::HasSubstr("has no car 18")));
    // The grid order and the criteria name cars of the field by their numbers, as the car does.
    EXPECT_EQ(publish({{"MomentCustomField", "23,player"}}),
              R"(MomentCustomField "23,player" does not go with the others: )"
              "MomentSeries cup20 has no car 23 for MomentCustomField 23,player");
    // These kinds of criterion name a car by its number, and cup20, by now the series, has no 23.
    for (const std::string criterion : {"CarWrecks,23", "CarAvoidsWreck,23", "Top3Finish,23"}) {
        EXPECT_THAT(publish({{"MomentCriteria2", criterion}}),
                    testing::Optional(testing::EndsWith("has no car 23 for MomentCriteria2 " + criterion)));
    }
    EXPECT_EQ(publish({{"MomentCustomField", "player,24,x,9"}, {"MomentCriteria2", "Top3Finish,24"}}), std::nullopt);
    EXPECT_EQ(publish({{"MomentCriteria3", "FinishPositionLowerThan,23"}}), std::nullopt) << "a place, not a car";
    EXPECT_EQ(publish({{"MomentSeries", "cts25"}}),
              R"(MomentSeries "cts25" does not go with the others: )"
              "MomentSeries cts25 has no car 24 for MomentCustomField player,24,x,9");
    // Track 10 and lap 8 come before the car that is refused, so a command stored key by key would
    // have left the track changed.
    EXPECT_THAT(publish({{"MomentTrack", "10"}, {"MomentLap", "8"}, {"MomentCar", "cup20livery99"}}),
                testing::Optional(testing::StartsWith("MomentCar")))
        << "nothing of a refused command is stored";
    EXPECT_EQ(valueIn(titleDataIn(folder.path()), "MomentTrack"), "1");

    EXPECT_EQ(publish({{"MomentLap", std::nullopt}}), std::nullopt);
    // With the lap withdrawn, level 5 no longer makes a race too short for it, and with no series
    // the field comes from the car, whose cup20 has the cars 24 and 9 that the grid order names.
    EXPECT_EQ(publish({{"MomentAILevel", "5"}, {"MomentSeries", ""}}), std::nullopt) << "nothing left to suit";
    EXPECT_EQ(valueIn(titleDataIn(folder.path()), "MomentAILevel"), "5");

    // Without a series the field is of the car's carset, so the cars named by number must be of that.
    EXPECT_EQ(publish({{"MomentCustomField", "23,player"}}),
              R"(MomentCustomField "23,player" does not go with the others: MomentSeries is empty, so the field is )"
              "of the carset of MomentCar cup20livery18, and cup20 has no car 23 for MomentCustomField 23,player");
    // Car and grid order change together: cup24 has both 9 and 23, whereas the same grid order was
    // just refused against cup20.
    EXPECT_EQ(publish({{"MomentCar", "cup24livery9"}, {"MomentCustomField", "23,player"}}), std::nullopt);
    // Changing the car alone would move the field back to cup20 and strand the 23 already
    // published. It is refused, so cup24 is still the carset for the next check.
    EXPECT_THAT(
        publish({{"MomentCar", "cup20livery18"}}),
        testing::Optional(testing::AllOf(StartsWith(R"(MomentCar "cup20livery18" does not go)"),
                                         testing::EndsWith("cup20 has no car 23 for MomentCustomField 23,player"))));
    EXPECT_THAT(publish({{"MomentCriteria4", "CarWrecks,18"}}),
                testing::Optional(testing::EndsWith("cup24 has no car 18 for MomentCriteria4 CarWrecks,18")));
}

// The backend may refuse a key of a command once others of it are written: a full disk, the title data's limit of
// 1,000 keys, a value of more than 1,000,000 bytes. Those written are then taken back.
TEST(Operator, PublishesAllOfACommandOrNoneOfIt) {
    // Exactly the limit in bytes: accepted as it stands at the end of the test, refused with one
    // character more.
    const std::string largest(1'000'000, 'x');
    const struct {
        std::string_view what;
        std::int64_t keysHeld;  // by the title data beforehand
        // Each command begins with an entry that can be stored and ends with one that cannot, so
        // the first has to be undone. In the last row that means bringing back a lap that was
        // withdrawn.
        std::vector<TitleEntry> command;
        std::string_view refusal;
    } cases[] = {
        {"the last free key", 999, {{"LiveTimeTrial", "Daytona"}, {"LiveTimeTrialActive", "Yes"}}, "Too many keys"},
        {"a value too large", 3, {{"MessageAlertId", "2"}, {"MessageAlert", largest + "!"}}, "The value is too large"},
        {"a key withdrawn",
         3,
         {{"MomentLap", std::nullopt}, {"MessageAlert", largest + "!"}},
         "The value is too large"},
    };
    for (const auto& [what, keysHeld, command, refusal] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const std::vector<TitleEntry> published = {
            {"MessageAlertId", "1"}, {"MessageAlert", "Old news"}, {"MomentLap", "8"}};
        ASSERT_EQ(setTitleData(folder.path(), published), std::nullopt);
        {
            // Kept there by other tools of the operator's, as the game reads none of them.
            BackendDatabase database(folder.path() / "backend.db");
            // Each key is named after the current count, so the names differ and the count grows
            // by one each time: from 3 it adds Other3 to Other998 and stops at 999. One new key
            // then still fits and a second does not. Rows that ask for 3 add nothing. The block
            // closes this connection before setTitleData runs.
            while (database.countData(titleOwner) < keysHeld) {
                database.setData(titleOwner, fmt::format("Other{}", database.countData(titleOwner)), "x");
            }
        }
        const DataTable before = titleDataIn(folder.path());

        EXPECT_EQ(setTitleData(folder.path(), command),
                  fmt::format("The backend refused the command, so nothing was published: {}", refusal));
        EXPECT_EQ(titleDataIn(folder.path()), before);
    }
    const TempFolder folder;
    const std::vector<TitleEntry> largestNews = {{"MessageAlertId", "2"}, {"MessageAlert", largest}};
    EXPECT_EQ(setTitleData(folder.path(), largestNews), std::nullopt);
    EXPECT_EQ(valueIn(titleDataIn(folder.path()), "MessageAlertId"), "2");
}

// A mistyped --data would otherwise be taken for a backend that is new and empty.
TEST(Operator, SaysWhereItMakesABackendAndMakesNoneForNothing) {
    const auto madeIn = [](const std::filesystem::path& backend) {
        return fmt::format(R"(There was no backend in "{}": a new one is made there)", backend.string());
    };
    const TempFolder data;
    const std::filesystem::path backend = std::filesystem::absolute(backendFolderIn(data.path()));
    // Three commands that are refused here, each for its own reason. None may leave a backend
    // behind, as the first good command is expected to announce a new one.
    EXPECT_EQ(runTool(data.path(), {"gift", "mira", "RewardGears", "5"}).status, 1);
    EXPECT_EQ(runTool(data.path(), {"clear-board", "FastestLapChallenge"}).status, 1);
    EXPECT_EQ(runTool(data.path(), {"title-data", "MomentAILevel", "16"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(backend)) << "a new backend has no players, no scores";
    EXPECT_EQ(giveGift(backend, "mira", "RewardGears", "5"),
              fmt::format(R"(There is no backend in "{}", so it has no player "mira")", backend.string()));
    EXPECT_EQ(std::get<std::string>(clearBoard(backend, "FastestLapChallenge")),
              fmt::format(R"(There is no backend in "{}", so it has no boards to empty)", backend.string()));

    const Ran published = runTool(data.path(), {"title-data", "MomentAILevel", "5", "MomentTrack", "1"});
    EXPECT_EQ(published.status, 0);
    EXPECT_THAT(published.lines, ElementsAre(madeIn(backend)));
    EXPECT_EQ(valueIn(titleDataIn(backend), "MomentTrack"), "1");
    // The backend exists by now, so neither the announcement nor anything else is printed.
    EXPECT_THAT(runTool(data.path(), {"title-data", "MomentAILevel", "6"}).lines, IsEmpty());
    EXPECT_THAT(runTool(data.path(), {"clear-board", "FastestLapChallenge"}).lines,
                ElementsAre("FastestLapChallenge is empty now; it held 0 scores"));

    // The server makes one as well, and serves it.
    const TempFolder served;
    // Port 0 lets the system choose a free port, so the real endpoint has to be read from the
    // first line printed. The announcement follows as the second line, so the two reads must stay
    // in this order.
    Process server({(buildFolder() / "corvane-backend").string(), "--data", served.path().string(), "--installation",
                    (served.path() / "none.json").string(), "serve", "--port", "0"});
    const std::string endpoint = server.readLine().value_or("");
    EXPECT_EQ(server.readLine(), madeIn(std::filesystem::absolute(backendFolderIn(served.path()))));
    EXPECT_TRUE(Device(endpoint).registerAs("mira"));
}

TEST(Operator, SaysWhatAGiftReplacesAndQuotesAPlayerThatIsNotThere) {
    const TempFolder data;
    // The server runs in this process while the tool writes to the same folder from another, so
    // gifts reach a player who is already registered.
    BackendServer http({.folder = backendFolderIn(data.path()), .titleId = titleId, .secretKey = secretKey},
                       [] { return std::int64_t{1'900'000'000}; });
    Device player(loopbackEndpoint(http.start(0).value_or(0)));
    ASSERT_TRUE(player.registerAs("mira"));
    const auto give = [&](const std::string& who, const std::string& key, const std::string& value) {
        const Ran ran = runTool(data.path(), {"gift", who, key, value});
        EXPECT_EQ(ran.status, 0) << key << " " << value;
        return ran.lines;
    };
    EXPECT_THAT(give("mira", "RewardGears", "5"), IsEmpty());
    // A waiting gift of the same kind is overwritten, not added to: the player later gets 6 Gears,
    // not 11.
    EXPECT_THAT(give("mira", "RewardGears", "6"),
                ElementsAre(R"(This replaces RewardGears 5, which "mira" had not yet claimed)"));
    // A player may be named by email as well, and the message repeats the name as it was typed.
    EXPECT_THAT(give(emailOf("mira"), "RewardCar", "cup2018"), IsEmpty());
    EXPECT_THAT(give(emailOf("mira"), "RewardCar", "cup2019"),
                ElementsAre(R"(This replaces RewardCar cup2018, which "mira@example.org" had not yet claimed)"));
    player.openMainMenu();
    EXPECT_EQ(player.settings.get(keys::gears), startingGears + 6);
    EXPECT_THAT(give("mira", "RewardGears", "7"), IsEmpty()) << "the last was claimed";

    // Names are matched exactly: a trailing space or tab makes a stranger. The quotes, and the tab
    // written out as a backslash and a t, let the operator see what was typed.
    const struct {
        std::string who, named;
    } strangers[] = {{"mira ", R"("mira ")"}, {"mira@example.org\t", R"("mira@example.org\t")"}, {"", R"("")"}};
    for (const auto& [who, named] : strangers) {
        EXPECT_EQ(giveGift(backendFolderIn(data.path()), who, "RewardGears", "5"), "There is no player " + named);
    }
}

TEST(Operator, EmptiesOnlyABoardThatTheGameShows) {
    // A known beginning is not enough: FastestLap and Challenge need an ending that the game
    // knows, and case counts. FastestLapRockinghamUK is not shown, and LiveTimeTrial refuses the
    // same circuit.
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
    // clearBoard returns either a refusal as text or the number of scores removed. After the
    // refusal the one score posted is still there, so the proper name then removes 1.
    const auto cleared = clearBoard(server.folder.path(), "Bogus");
    const auto* refusal = std::get_if<std::string>(&cleared);
    ASSERT_NE(refusal, nullptr);
    EXPECT_THAT(*refusal, StartsWith(R"(The game shows no board "Bogus": its boards are FastestLapChallenge)"));
    EXPECT_EQ(topOf(player, eventBoard("QZ10SOS")).size(), 1);
    EXPECT_EQ(std::get<std::int64_t>(clearBoard(server.folder.path(), "ChallengeQZ10SOS")), 1);
}

TEST(Operator, HearsFromTheToolWhyAValueIsRefused) {
    const TempFolder data;
    // Returns just the exit status: 0 for success, 2 for a key without its value, and something
    // other than 0 for a refusal.
    const auto run = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {(buildFolder() / "corvane-backend").string(), "--data", data.path().string()});
        return Process(words).finish();
    };
    EXPECT_NE(run({"title-data", "MomentAILevel", "16"}), 0);
    EXPECT_EQ(valueIn(titleDataIn(backendFolderIn(data.path())), "MomentAILevel"), std::nullopt);
    EXPECT_EQ(run({"title-data", "MomentAILevel", "15"}), 0);
    EXPECT_EQ(valueIn(titleDataIn(backendFolderIn(data.path())), "MomentAILevel"), "15");
    // Lap 9 suits level 15, published just before. The next command would cut the race to 4 laps
    // and is refused for the lap it strands.
    EXPECT_EQ(run({"title-data", "MomentTrack", "1", "MomentLap", "9"}), 0);
    EXPECT_NE(run({"title-data", "MomentAILevel", "0"}), 0) << "Daytona's race at level 0 runs 4 laps";
    EXPECT_EQ(run({"title-data", "MomentTrack", "1", "MomentLap"}), 2);
    EXPECT_EQ(run({"clear-board", "FastestLapChallenge"}), 0);
    EXPECT_NE(run({"clear-board", "Bogus"}), 0);
    EXPECT_NE(run({"clear-board", ""}), 0);
}

TEST(Operator, StartsTheTimeTrialsBoardAfreshWithEachNewCircuit) {
    Server server;
    // A deque does not move its elements when it grows at the end, so the devices are built in
    // place and references to them stay valid.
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
    // Neither switching the trial off nor withdrawing the circuit starts the board afresh; a
    // circuit that returns after the gap still finds its laps.
    server.publish({{"LiveTimeTrial", "Daytona"}, {"LiveTimeTrialActive", "No"}});
    EXPECT_EQ(setTitleData(server.folder.path(), "LiveTimeTrial", std::nullopt), std::nullopt);
    server.publish({{"LiveTimeTrial", "Daytona"}});
    EXPECT_EQ(topOf(players[0], timeTrial).size(), 2) << "the same circuit keeps its laps";

    server.publish({{"LiveTimeTrial", "Talladega"}});
    EXPECT_THAT(topOf(players[0], timeTrial), IsEmpty());
    // A higher score is a faster lap: 40000 reads as 60s and is slower than the 60000 posted for
    // the old circuit. Had the board not been emptied, the old lap could have hidden it.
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
