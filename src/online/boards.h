#pragma once

#include <string>
#include <string_view>

// The leaderboards: which statistic each reads, and how its scores are shown.
namespace corvane {

// The backend ranks the highest value first, so a time or a place is posted as what it leaves of a ceiling.
enum class ScoreFormat { Count, Speed, LapTime, TimeToLead, Margin, FinishingPlace };

struct Board {
    std::string statistic;
    ScoreFormat format = ScoreFormat::Count;
    int topCount = 50;
};

enum class RowMark { None, Own, Developer, Champion };

struct BoardRow {
    std::string place;
    std::string name;
    std::string score;
    RowMark mark = RowMark::None;
};

inline constexpr std::string_view mostStartsStatistic = "AllTimeMostStarts";
inline constexpr std::string_view mostWinsStatistic = "AllTimeMostWins";

Board fastestLapBoard(std::string_view circuit);
Board recordBoard(std::string_view statistic);
Board liveTimeTrialBoard();
Board eventBoard(std::string_view challengeCode);
Board eventTournamentBoard();

// Whether a screen of the game shows the board of this statistic: one of the boards above, for a circuit that can be
// raced or the code of a chapter of the events, or one of the two all-time records.
bool isShownBoard(std::string_view statistic);
// The same in words.
inline constexpr std::string_view shownBoards =
    "FastestLapChallenge, FastestLap and the code name of a circuit that can be raced (FastestLapDaytona), Challenge "
    "and the code of a challenge (ChallengeQZ10SOS), EventTournament, AllTimeMostStarts or AllTimeMostWins";

ScoreFormat leaderboardFormatFromCode(std::string_view challengeCode);
std::string scoreText(ScoreFormat format, int value);

}  // namespace corvane
