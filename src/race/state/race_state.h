#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "race/state/car_state.h"
#include "race/state/director_state.h"
#include "race/state/panels.h"
#include "race/state/phrases.h"
#include "race/state/player_state.h"
#include "race/state/running_order.h"
#include "rules/challenge_criteria.h"
#include "rules/circuit_layout.h"

namespace corvane {

// Everything there is to see and hear of a race, as plain values. Game owns it, since the results screen and a caution
// restart read it after the scene is gone. Each start or restart fills it anew, before anything is shown. The race's
// logic writes it; the view and the effects only read, apart from clearing the phrases and keeping the dents.
struct RaceState {
    std::string circuit;  // its code name
    std::string trackLocation;
    CircuitLayout layout;
    std::string seriesPrefix;  // the carset of the player's car
    bool officialSeries = false;
    std::string fieldCarset;  // of the other cars, which a mod's series takes from the mod

    // The player's car first. It keeps its size and order, so references stay good, until the scene closes.
    std::vector<CarState> field;
    DirectorState director;
    PlayerState player;
    RunningOrder order;
    PhraseQueue phrases;
    std::int64_t steps = 0;  // run in this scene

    bool gamePaused = false;
    bool raceOver = false;
    std::optional<CautionSummary> cautionSummary;
    std::optional<ChallengeState> challenge;  // present when a challenge moment is raced
    // What the challenge asks for, as read when the race began. A caution restart goes on with the same race, so it
    // keeps them even when the backend has withdrawn the moment since.
    std::vector<Goal> goals;

    // The race's length before any overtime, for a retry.
    std::optional<int> scheduledLaps;
    // The lap that the green flag began. A moment of history starts late in its race, and a restart keeps it.
    int greenFlagLap = 1;

    const CarState& playerCar() const { return field.front(); }

    // The lap that the race ended on: its last, overtime included, or the one on which a challenge stopped it. Retired
    // cars are counted laps down from here.
    int finalLap() const {
        const bool stoppedEarly = challenge && challenge->outcome && !raceOver;
        return stoppedEarly ? director.lap : director.raceEnd;
    }
    // The laps that the race ran, from the green flag to its final lap. None before the first race of the game.
    std::optional<int> lapsRun() const {
        if (field.empty()) return std::nullopt;
        return std::max(finalLap() - greenFlagLap + 1, 0);
    }

    RaceStatus status() const {
        if (challenge && challenge->outcome) {
            return challenge->outcome == ChallengeOutcome::Won ? RaceStatus::Won : RaceStatus::Lost;
        }
        if (cautionSummary) return cautionSummary->retired ? RaceStatus::Retired : RaceStatus::Caution;
        if (raceOver) return RaceStatus::Finished;
        return gamePaused ? RaceStatus::Paused : RaceStatus::Running;
    }
    // The race stands still: the time scale is 0, and engines and effects rest.
    bool halted() const { return status() != RaceStatus::Running; }
};

}  // namespace corvane
