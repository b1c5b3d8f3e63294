/*
 * Names the statistic behind each leaderboard and turns the stored whole numbers into the text of
 * a score. The board functions build a Board from a circuit or challenge code, and isShownBoard()
 * calls those same functions to test a name, so the naming rules stand in one place. scoreText()
 * undoes the subtraction from a ceiling for the formats where less is better.
 */
#include "online/boards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "rules/event_data.h"
#include "rules/track_data.h"

namespace corvane {
namespace {

// Changing a ceiling would change how every score already posted under it reads. They are 64-bit
// so that subtracting any int from them cannot overflow.
constexpr std::int64_t lapTimeCeiling = 100'000;
constexpr std::int64_t timeToLeadCeiling = 1'000'000;
constexpr std::int64_t placeCeiling = 50;

float thousandths(std::int64_t value) {
    return static_cast<float>(value) / 1000;
}

}  // namespace

Board fastestLapBoard(std::string_view circuit) {
    return {.statistic = fmt::format("FastestLap{}", circuit), .format = ScoreFormat::Speed, .topCount = 5};
}

Board recordBoard(std::string_view statistic) {
    return {.statistic = std::string(statistic)};
}

Board liveTimeTrialBoard() {
    return {.statistic = "FastestLapChallenge", .format = ScoreFormat::LapTime};
}

Board eventBoard(std::string_view challengeCode) {
    return {.statistic = fmt::format("Challenge{}", challengeCode), .format = leaderboardFormatFromCode(challengeCode)};
}

Board eventTournamentBoard() {
    return {.statistic = "EventTournament"};  // names a board, not a key
}

bool isShownBoard(std::string_view statistic) {
    // The order of these tests does not affect the answer; the fixed names merely come before the
    // searches through circuits and events.
    for (const Board& board : {liveTimeTrialBoard(), eventTournamentBoard(), eventBoard(liveMomentKey)}) {
        if (board.statistic == statistic) return true;
    }
    if (statistic == mostStartsStatistic || statistic == mostWinsStatistic) return true;
    const auto isLapRecords = [&](const Circuit& circuit) {
        return TrackData::isRaceable(circuit.id) && fastestLapBoard(circuit.code).statistic == statistic;
    };
    // A chapter without a challenge opens the board of the empty code.
    const auto isChallenge = [&](const WeeklyEvent& event) {
        return std::ranges::any_of(event.builtInChapters, [&](const Chapter& chapter) {
            return eventBoard(chapter.moment).statistic == statistic;
        });
    };
    return std::ranges::any_of(TrackData::circuits(), isLapRecords) ||
           std::ranges::any_of(EventData::builtInEvents(), isChallenge);
}

// The match is exact, and any other code, the empty one included, is shown as a time to lead.
ScoreFormat leaderboardFormatFromCode(std::string_view challengeCode) {
    if (challengeCode == "QZ10TD") return ScoreFormat::Margin;
    if (challengeCode == "QZ10TWF") return ScoreFormat::Count;
    if (challengeCode == "QZ10SOS") return ScoreFormat::FinishingPlace;
    return ScoreFormat::TimeToLead;
}

std::string scoreText(ScoreFormat format, int value) {
    switch (format) {
        // Leaves the switch for the plain number at the end.
        case ScoreFormat::Count: break;
        case ScoreFormat::Speed: return fmt::format("{} MpH", thousandths(value));
        // A stored 54321 is 100000 - 54321 = 45679 thousandths, shown as "45.679s".
        case ScoreFormat::LapTime:
            // A lap of no time at all is a lap never completed.
            return value == lapTimeCeiling ? "999.999s" : fmt::format("{}s", thousandths(lapTimeCeiling - value));
        case ScoreFormat::TimeToLead: return fmt::format("{}s", thousandths(timeToLeadCeiling - value));
        case ScoreFormat::Margin: return fmt::format("{}s", thousandths(value));
        // A stored 47 is place 3.
        case ScoreFormat::FinishingPlace: return std::to_string(placeCeiling - value);
    }
    return std::to_string(value);
}

}  // namespace corvane
