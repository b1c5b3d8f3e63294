/*
 * Serves the title's data, each player's data and the leaderboards. Title and player data share
 * one store and one path, write(), and differ in their owner and in the size allowed for a value.
 * Scores keep each player's best, and publishing another time trial circuit through setTitleData()
 * empties that circuit's board. Some limits are checked after the write that may exceed them, so
 * the caller must discard the transaction when an operation refuses.
 */
#include <algorithm>
#include <set>

#include "engine/core/text.h"
#include "online/backend/local_operations.h"
#include "online/boards.h"
#include "save/keys/online.h"

namespace corvane::local {
namespace {

constexpr std::size_t longestKey = 100;
constexpr int mostKeys = 1000;
constexpr std::size_t mostKeysPerUpdate = 10;
constexpr std::size_t largestTitleValue = 1'000'000;
constexpr std::size_t largestPlayerValue = 300'000;
constexpr int mostStatistics = 300;
constexpr int defaultEntryCount = 10;
constexpr int mostEntries = 100;

// The length is counted in bytes, and a key of exactly 100 is allowed.
bool isKey(std::string_view key) {
    return !key.empty() && key.size() <= longestKey && !key.starts_with('!');
}

// A null value deletes the key.
std::optional<Refusal> write(const Call& call, std::string_view owner, std::string_view key, const Json& value) {
    // Trimmed before it is checked or stored, so " a " and "a" are the same key.
    key = trim(key);
    if (!isKey(key)) return invalidField("Key", "The key is not valid.");
    if (value.is_null()) {
        call.database.eraseData(owner, key);
        return std::nullopt;
    }
    if (!value.is_string()) return invalidField("Value", "The value must be a string.");
    const auto& text = value.get_ref<const std::string&>();
    // Counted in bytes: a player's value of 300,000 is stored and one of 300,001 refused, while
    // the title may have up to 1,000,000.
    if (text.size() > (owner == titleOwner ? largestTitleValue : largestPlayerValue)) {
        return Refusal{protocol::dataTooLong};
    }
    call.database.setData(owner, key, text);
    // Counted after the write, because replacing one of 1,000 keys adds none and must stay
    // possible. A new key makes 1,001 and is refused.
    if (call.database.countData(owner) > mostKeys) return Refusal{protocol::tooManyKeys};
    return std::nullopt;
}

Outcome writePlayerData(const Call& call, std::string_view playerId) {
    const Json* data = objectField(call.body, "Data");
    if (!data) return invalidField("Data", "The Data field is required.");
    // Deletions count towards the ten as well.
    if (data->size() > mostKeysPerUpdate) return Refusal{protocol::tooManyKeys};
    for (const auto& [key, value] : data->items()) {
        if (std::optional<Refusal> refusal = write(call, playerId, key, value)) return *refusal;
    }
    return Json::object();
}

// A missing or unreadable count gives 10, while 0 becomes 1 and 500 becomes 100.
int entryCount(const Call& call) {
    return std::clamp(intField(call.body, "MaxResultsCount").value_or(defaultEntryCount), 1, mostEntries);
}

Json boardOf(const std::vector<BoardEntry>& entries) {
    Json board = Json::array();
    for (const BoardEntry& entry : entries) {
        board.push_back({{"PlayFabId", entry.playerId},
                         {"DisplayName", entry.displayName},
                         {"StatValue", entry.value},
                         {"Position", entry.position}});
    }
    return {{"Leaderboard", std::move(board)}, {"Version", 0}};
}

// Each player's best stays on a board for good, so the time trial's board, which ranks laps of the circuit published
// under this key, starts empty once another circuit is published.
constexpr std::string_view timeTrialKey = keys::liveTimeTrial.name;

// Must run before the new value is written, since it may need the old one. With a board recorded
// for circuit A, publishing A again keeps the scores, and publishing B clears them and records B.
void startTimeTrialAfresh(const Call& call, std::string_view key, const Json& value) {
    // Withdrawing the circuit touches neither the board nor its record, so publishing the same one
    // again later finds the scores still there.
    if (key != timeTrialKey || !value.is_string() || value.get_ref<const std::string&>().empty()) return;
    const auto& circuit = value.get_ref<const std::string&>();
    const std::string statistic = liveTimeTrialBoard().statistic;
    // A board from before its circuit was recorded is taken to be for the one published now, if any.
    std::optional<std::string> was = call.database.boardSubject(statistic);
    if (!was) was = valueIn(call.database.data(titleOwner), key);
    if (was && !was->empty() && *was != circuit) call.database.clearBoard(statistic);
    call.database.setBoardSubject(statistic, circuit);
}

Refusal noStatisticName() {
    return invalidField("StatisticName", "The StatisticName field is required.");
}

}  // namespace

Outcome getTitleData(const Call& call) {
    return Json{{"Data", call.database.data(titleOwner)}};
}

Outcome setTitleData(const Call& call) {
    // Stands in for a missing Value, which write() then takes as a deletion, just like an explicit
    // null.
    const Json none;
    const auto value = call.body.find("Value");
    const std::string key = textField(call.body, "Key").value_or("");
    const Json& given = value != call.body.end() ? *value : none;
    // Uses the trimmed key, as write() does, or a key with spaces around it would be stored
    // without the board being looked at. If write() then refuses, the clearing is undone with the
    // transaction.
    startTimeTrialAfresh(call, trim(key), given);
    if (std::optional<Refusal> refusal = write(call, titleOwner, key, given)) return *refusal;
    return Json::object();
}

Outcome getUserData(const Call& call) {
    Json records = Json::object();
    // Every key is private, so another player's data looks empty.
    if (textField(call.body, "PlayFabId").value_or(call.playerId) == call.playerId) {
        for (const auto& [key, value] : call.database.data(call.playerId)) {
            records[key] = {{"Value", value}, {"Permission", "Private"}};
        }
    }
    return Json{{"Data", std::move(records)}};
}

Outcome updateUserData(const Call& call) {
    return writePlayerData(call, call.playerId);
}

Outcome adminUpdateUserData(const Call& call) {
    const std::string playerId = textField(call.body, "PlayFabId").value_or("");
    // The account must exist, or data would be kept for a player nobody is. The stored id is used
    // from here on.
    const std::optional<Account> account = call.database.findAccount(AccountField::Id, playerId);
    if (!account) return Refusal{protocol::accountNotFound};
    return writePlayerData(call, account->id);
}

Outcome updateStatistics(const Call& call) {
    const Json* updates = arrayField(call.body, "Statistics");
    if (!updates) return invalidField("Statistics", "The Statistics field is required.");
    std::set<std::string> named;
    for (const Json& update : *updates) {
        // An entry that is no object has no name either, and is refused by the check of the key.
        const std::string statistic = textField(update, "StatisticName").value_or("");
        const std::optional<int> value = intField(update, "Value");
        if (!isKey(statistic)) return noStatisticName();
        if (!value) return invalidField("Value", "The value must be a 32-bit integer.");
        // insert() reports false for a name that already came up in this request, so a statistic
        // cannot be given twice.
        if (!named.insert(statistic).second) return Refusal{protocol::duplicateStatistic};
        call.database.keepBestScore(statistic, call.playerId, *value);
        // Counted for each player, so that none can use up the names of the others.
        if (call.database.countScores(call.playerId) > mostStatistics) return Refusal{protocol::tooManyStatistics};
    }
    return Json::object();
}

Outcome getLeaderboard(const Call& call) {
    const std::optional<std::string> statistic = textField(call.body, "StatisticName");
    // -1 stands for a missing or unreadable position, so one test refuses those together with
    // negative ones. Positions start at 0.
    const int start = intField(call.body, "StartPosition").value_or(-1);
    if (!statistic) return noStatisticName();
    if (start < 0) return invalidField("StartPosition", "The StartPosition field is required.");
    return boardOf(call.database.ranking(*statistic, start, entryCount(call)));
}

Outcome getLeaderboardAroundPlayer(const Call& call) {
    const std::optional<std::string> statistic = textField(call.body, "StatisticName");
    if (!statistic) return noStatisticName();
    if (const std::optional<int> position = call.database.positionOf(*statistic, call.playerId)) {
        const int count = entryCount(call);
        // Puts the player in the middle where possible: with 10 entries, position 37 starts at 32.
        // Near the top the start stops at 0, so position 2 does not give -3.
        return boardOf(call.database.ranking(*statistic, std::max(*position - count / 2, 0), count));
    }
    // A player without a score gets a board of one entry, themselves with the value 0, and not a
    // refusal.
    const Account account = call.database.findAccount(AccountField::Id, call.playerId).value_or(Account{});
    return boardOf({{.position = 0, .playerId = account.id, .displayName = account.displayName, .value = 0}});
}

}  // namespace corvane::local
