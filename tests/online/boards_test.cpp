/*
 * Sends scores from several players to a local server, then checks the rows that come back and how
 * raw scores turn into text. Higher scores rank first, so lap times are sent as a fixed number
 * minus the milliseconds: 60000 on the live board is 100000 - 60000, or 40 s.
 */
#include "online/boards.h"

#include <gmock/gmock.h>

#include <climits>
#include <deque>

#include "device.h"
#include "save/keys/online.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using Request = Sending (PlayFabManager::*)(const Board&, PlayFabManager::OnRows);

// The answer arrives through the callback during settle. value() throws if none came, which keeps
// a missing answer apart from an empty board.
std::vector<BoardRow> rowsOf(Device& device, Request request, const Board& board) {
    std::optional<std::vector<BoardRow>> rows;
    (device.online.*request)(board, [&](const auto& answer) { rows = answer; });
    device.settle();
    return rows.value();
}

TEST(Boards, RankTheBestScoreOfEachPlayer) {
    Server server;
    // A deque builds each device in place and never moves it when others are added.
    std::deque<Device> players;
    // The second lap of "ada" is worse and must not replace her first. "ada" and "cleo" tie, yet
    // get ranks 2 and 3.
    const std::pair<std::string, std::vector<int>> laps[] = {
        {"ada", {60000, 40000}}, {"ben", {30000, 70500}}, {"cleo", {60000}}, {"dan", {}}};
    for (const auto& [name, scores] : laps) {
        Device& player = players.emplace_back(server.endpoint);
        ASSERT_TRUE(player.registerAs(name));
        for (const int score : scores) {
            player.online.SendLeaderboard(score, "FastestLapChallenge");
            // Delivers each score before the next is sent.
            player.settle();
        }
    }
    const Board board = liveTimeTrialBoard();
    EXPECT_THAT(rowsOf(players[2], &PlayFabManager::GetLeaderboardAroundPlayer, board),
                ElementsAre(FieldsAre("3", "cleo", "40s", RowMark::Own)));
    EXPECT_THAT(rowsOf(players[1], &PlayFabManager::GetLeaderboardAroundPlayer, board),
                ElementsAre(FieldsAre("1", "ben", "29.5s", RowMark::Own)));
    EXPECT_THAT(rowsOf(players[3], &PlayFabManager::GetLeaderboardAroundPlayer, board), IsEmpty());
    EXPECT_THAT(rowsOf(players[3], &PlayFabManager::GetLeaderboard, eventTournamentBoard()), IsEmpty());

    const auto idOf = [&](int index) { return players[index].settings.get(keys::playerPlayFabId); };
    // Marks depend on the ids given to the viewing device. The full board does not mark the
    // viewer's own row, unlike the request around the player.
    Device viewer(server.endpoint, {.developerPlayerId = idOf(0), .championPlayerIds = {idOf(1)}});
    ASSERT_TRUE(viewer.logInAs("cleo"));
    EXPECT_THAT(
        rowsOf(viewer, &PlayFabManager::GetLeaderboard, board),
        ElementsAre(FieldsAre("1", "ben", "29.5s", RowMark::Champion), FieldsAre("2", "ada", "40s", RowMark::Developer),
                    FieldsAre("3", "cleo", "40s", RowMark::None)));
}

TEST(Boards, ShowScoresInTheirOwnUnits) {
    // A full 100000 leaves no time and shows 999.999s. Event times count down from 1000000, so
    // 987000 is 13 s, and the last two count down from 50. There INT_MIN gives 50 + 2147483648,
    // which does not fit an int.
    const struct {
        Board board;
        int value;
        std::string text;
    } cases[] = {{liveTimeTrialBoard(), 87655, "12.345s"},
                 {liveTimeTrialBoard(), 100000, "999.999s"},
                 {fastestLapBoard("Daytona"), 201500, "201.5 MpH"},
                 {eventBoard("QZ10RH"), 987000, "13s"},
                 {eventBoard("unknown"), 987000, "13s"},
                 {eventBoard("QZ10TD"), 250, "0.25s"},
                 {eventBoard("QZ10TWF"), 12, "12"},
                 {eventBoard("QZ10SOS"), 47, "3"},
                 {eventBoard("QZ10SOS"), INT_MIN, "2147483698"}};
    for (const auto& [board, value, text] : cases) EXPECT_EQ(scoreText(board.format, value), text);
}

}  // namespace
}  // namespace corvane::test
