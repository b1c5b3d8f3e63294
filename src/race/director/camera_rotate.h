#pragma once

#include "race/director/circuit_gearing.h"
#include "race/director/lap_records.h"
#include "race/state/director_state.h"
#include "rules/circuit_layout.h"

namespace corvane {

class Race;

// The race director: counts the field's way round the circuit in steps, rolls the camera through the corners, counts
// the laps, throws cautions and ends the race.
class CameraRotate {
public:
    explicit CameraRotate(Race& race);

    // Before the running order is first refreshed, since it goes by the place the player restarts in.
    void announceStart();
    void runStep();
    // Adds the laps run since the last call to the player's total.
    void storeLapCount();

    void throwCaution();
    // Stops the race because the player's car has come to rest.
    void stopForPlayerWreck();
    void saveRaceFastestLap() { records_.saveRaceFastestLap(); }

    void pauseGame();
    void unpauseGame();

private:
    // camera_rotate.cpp
    void readLaps();
    void resumeAfterCaution();
    void crossStartLine();
    void runCorner();
    float cornerProgress() const;
    void endCorner();
    const TrackSection& section() const { return layout_.sections[state_.turn - 1]; }

    // race_stops.cpp
    void stopAtLineUnderCaution();
    void showCautionSummary();
    void endRace();
    void silence();

    Race& race_;
    DirectorState& state_;
    const CircuitLayout& layout_;
    LapRecords records_;
    bool cameraRotate_;
    bool audioOn_;
    int raceLapsSetting_;
    FieldPace pace_;

    bool acknowledgeWreck_ = false;
    // Like cornercounter, but a wrecking player's steps count for less and less.
    float wreckingCornerCounter_ = 0;
    int unstoredLaps_ = 0;
};

}  // namespace corvane
