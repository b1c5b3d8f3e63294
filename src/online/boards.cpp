#include "online/boards.h"

#include <fmt/format.h>

#include <cstdint>

namespace corvane {
namespace {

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
    return {.statistic = "EventTournament"};
}

ScoreFormat leaderboardFormatFromCode(std::string_view challengeCode) {
    if (challengeCode == "QZ10TD") return ScoreFormat::Margin;
    if (challengeCode == "QZ10TWF") return ScoreFormat::Count;
    if (challengeCode == "QZ10SOS") return ScoreFormat::FinishingPlace;
    return ScoreFormat::TimeToLead;
}

std::string scoreText(ScoreFormat format, int value) {
    switch (format) {
        case ScoreFormat::Count: break;
        case ScoreFormat::Speed: return fmt::format("{} MpH", thousandths(value));
        case ScoreFormat::LapTime:
            // A lap of no time at all is a lap never completed.
            return value == lapTimeCeiling ? "999.999s" : fmt::format("{}s", thousandths(lapTimeCeiling - value));
        case ScoreFormat::TimeToLead: return fmt::format("{}s", thousandths(timeToLeadCeiling - value));
        case ScoreFormat::Margin: return fmt::format("{}s", thousandths(value));
        case ScoreFormat::FinishingPlace: return std::to_string(placeCeiling - value);
    }
    return std::to_string(value);
}

}  // namespace corvane
