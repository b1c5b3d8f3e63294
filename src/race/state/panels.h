#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct CautionSummary {
    std::string carsInvolved;  // "7 Cars Involved", or "Race Over"
    std::string wreckDamage;   // "Damage? Minor (20%)"
    // The player is out of the race, so the way on is the results and not the restart.
    bool retired = false;
};

struct ChallengeRow {
    std::string key;  // "TimeToLead": names the row
    std::string label;
    bool met = false;
};

enum class ChallengeOutcome { Won, Lost };

struct ChallengeState {
    std::vector<ChallengeRow> rows;
    std::optional<ChallengeOutcome> outcome;
    std::string endMessage;  // of a lost one: "Almost.. (2/3)"
    float timeToLead = 0;
    // Ended before it began, as there was nothing to race for: the backend had taken its moment back.
    bool withdrawn = false;
};

// Why the race stands still, which is also the one panel to show.
enum class RaceStatus {
    Running,
    Paused,    // unpauseGame, quitRace
    Caution,   // the caution summary: restartRace
    Retired,   // the caution summary, out before the last lap: showResults
    Finished,  // the finishing place: showResults
    Won,       // endChallenge
    Lost,      // retryChallenge unless withdrawn, quitChallenge
};

}  // namespace corvane
