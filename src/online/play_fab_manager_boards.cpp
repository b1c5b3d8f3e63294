/*
 * Posts scores and turns the backend's board entries into rows that a screen can show. A time
 * trial lap first fetches the title data and goes on to SendLeaderboard only if the trial still
 * runs at its circuit. Both board requests pass their entries through rowsOf, and a failed one
 * hands the screen none instead of an empty list.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/version.h"
#include "online/backend/backend_client.h"
#include "online/boards.h"
#include "online/play_fab_manager.h"
#include "online/title_data.h"
#include "rules/live_time_trial.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {

void PlayFabManager::SendLeaderboard(int score, std::string_view statistic) {
    if (checkInternet()) client_->postStatistic(statistic, score, onError());
}

// The race began with the circuit's trial running, but the operator may have published another circuit since, which
// starts the board afresh, or ended the trial and left its final standings. So the lap waits for the live values.
void PlayFabManager::SendTimeTrialLap(int score, std::string_view statistic, std::string_view circuit) {
    if (!checkInternet()) return;
    // The views may point at text that is gone when the answer comes, so the callback takes its
    // own strings.
    auto onTitleData = [this, score, statistic = std::string(statistic),
                        circuit = std::string(circuit)](const std::optional<DataTable>& table) {
        if (!checkInternet()) return;
        // LiveTimeTrial reads the stored settings, so the fetched values must be stored before it
        // is asked.
        applyTimeTrialData(settings_, table, applicationVersion());
        if (LiveTimeTrial::read(settings_).isRunningAt(circuit)) {
            SendLeaderboard(score, statistic);
        } else {
            logLine("The time trial is no longer running at {}, so the lap is not posted", circuit);
        }
    };
    client_->getTitleData(std::move(onTitleData), [this](const BackendError& error) { OnTitleError(error); });
}

Sending PlayFabManager::GetLeaderboard(const Board& board, OnRows onRows) {
    if (!checkInternet()) return Sending::Offline;
    // onRows is copied here and moved only into the error handler below. Moving it here would
    // leave that handler an empty function to call.
    auto onEntries = [this, board, onRows](const std::vector<BoardEntry>& entries) {
        onRows(rowsOf(board, entries, /*aroundPlayer=*/false));
    };
    return client_->getTopEntries(board.statistic, board.topCount, std::move(onEntries),
                                  onError([onRows = std::move(onRows)] { onRows(std::nullopt); }));
}

Sending PlayFabManager::GetLeaderboardAroundPlayer(const Board& board, OnRows onRows) {
    if (!checkInternet()) return Sending::Offline;
    auto onEntries = [this, board, onRows](const std::vector<BoardEntry>& entries) {
        onRows(rowsOf(board, entries, /*aroundPlayer=*/true));
    };
    return client_->getOwnEntry(board.statistic, std::move(onEntries),
                                onError([onRows = std::move(onRows)] { onRows(std::nullopt); }));
}

bool PlayFabManager::isChampion(std::string_view playerId) const {
    // A row without a player id is no champion, even if the configured list has an empty entry.
    return !playerId.empty() && std::ranges::count(options_.championPlayerIds, playerId) > 0;
}

std::vector<BoardRow> PlayFabManager::rowsOf(const Board& board, const std::vector<BoardEntry>& entries,
                                             bool aroundPlayer) const {
    // The first match wins, so a champion's own row is marked Champion, not Own. Own is given only
    // in the request around the player; among the top entries the player's row stays unmarked.
    const auto markOf = [&](const std::string& playerId) {
        if (playerId.empty()) return RowMark::None;
        if (isChampion(playerId)) return RowMark::Champion;
        if (playerId == options_.developerPlayerId) return RowMark::Developer;
        return aroundPlayer && playerId == settings_.get(keys::playerPlayFabId) ? RowMark::Own : RowMark::None;
    };

    std::vector<BoardRow> rows;
    rows.reserve(entries.size());
    for (const BoardEntry& entry : entries) {
        // Positions count from zero, so position 0 is shown as "1". Widening before the addition
        // keeps the largest 32-bit position from overflowing.
        rows.push_back({.place = std::to_string(std::int64_t{entry.position} + 1),
                        .name = entry.displayName,
                        .score = scoreText(board.format, entry.value),
                        .mark = markOf(entry.playerId)});
    }
    return rows;
}

}  // namespace corvane
