/*
 * Stops the race in stages: a caution is first only noted, and the race halts when the player next
 * reaches the line or comes to rest. Each stop silences the director's sounds and either saves the
 * positions for a restart or ends the race for good. Ending it reports the last goals to the judge
 * before asking for the verdict.
 */
#include "engine/core/log.h"
#include "race/cars/dashboard.h"
#include "race/director/camera_rotate.h"
#include "race/race.h"
#include "save/keys/race.h"
#include "save/settings.h"

// Every way in which the director stops a race: a caution, the player's wreck, the flag and the pause.
namespace corvane {

void CameraRotate::throwCaution() {
    // One caution at a time, and none on the last lap, which is raced to the flag.
    if (state_.cautionOut || race_.setup.modifiers.noCautionMod || state_.lap >= state_.raceEnd) return;
    state_.cautionOut = true;
    race_.settings.set(keys::spawnFromCaution, 1);
    // resumeAfterCaution reads this lap and goes on from the one after it.
    race_.settings.set(keys::cautionLap, state_.lap);
}

void CameraRotate::stopAtLineUnderCaution() {
    state_.finishLineZ = race_.state.playerCar().position.y + 1;
    showCautionSummary();
    // A car with a blown engine cannot restart, so the caution ends the race and no positions are
    // saved.
    if (race_.state.playerCar().blownEngine) {
        logLine("Engine Blown!");
        race_.state.cautionSummary->carsInvolved = "Race Over";
        return endRace();
    }
    race_.ticker.saveCautionPositions();
    saveRaceFastestLap();
    silence();
}

void CameraRotate::stopForPlayerWreck() {
    const bool lastLap = state_.lap >= state_.raceEnd;
    const bool blownEngine = race_.state.playerCar().blownEngine;
    const bool challenge = race_.state.challenge.has_value();
    race_.settings.set(keys::volume, 0);
    silence();
    if (!lastLap && !challenge) showCautionSummary();
    // Settles the challenge before endRace sends its own reports, which can then no longer change
    // the outcome.
    race_.judge.checkEndCriteria();
    if (lastLap || blownEngine) {
        endRace();
    } else if (!challenge) {
        race_.ticker.saveCautionPositions();
    }
}

void CameraRotate::showCautionSummary() {
    const PlayerState& player = race_.state.player;
    const bool blownEngine = race_.state.playerCar().blownEngine;
    race_.state.cautionSummary = {.carsInvolved = fmt::format("{} Cars Involved", player.totalWreckers),
                                  .wreckDamage = "Damage? " + calculateDamageGrade(player.wreckDamage, blownEngine),
                                  .retired = blownEngine};
}

void CameraRotate::endRace() {
    RaceState& state = race_.state;
    MomentsCriteria& judge = race_.judge;
    state.raceOver = true;
    if (state_.lap > state_.raceEnd) {
        // The line has moved the lap past the end, so 61 of 60 goes back to 60. A race ended by a
        // wreck or an engine short of that skips this block and does not report CrossTheLine.
        --state_.lap;
        judge.checkMomentsCriteria(Criterion::CrossTheLine);
        state_.finishLineZ = state.playerCar().position.y + 1;
    }
    // The circuit is tested first, so no random number is drawn elsewhere.
    state_.tropicono = state.circuit == "Joliet" && race_.random.range(1, 100) == 27;
    silence();
    state.player.dashboard.shown = false;
    race_.ticker.checkFinishPositions(!state.playerCar().wreckOver);

    // Whether a wreck was avoided is known only now. These reports must precede checkEndCriteria,
    // which counts an unmet goal as lost.
    judge.checkMomentsCriteria(Criterion::PlayerAvoidsWreck);
    judge.checkMomentsCriteria(Criterion::CarAvoidsWreck);
    judge.checkMomentsCriteria(Criterion::CarAvoidsWreckAlso);
    judge.checkMomentsCriteria(Criterion::FinishPositionLowerThan, {.number = state.order.position});
    judge.checkEndCriteria();
    saveRaceFastestLap();
}

void CameraRotate::silence() {
    state_.engineVolume = 0;
    state_.crowdVolume = 0;
}

void CameraRotate::pauseGame() {
    if (race_.state.halted()) return;
    race_.state.gamePaused = true;
    race_.settings.set(keys::volume, 0);
    race_.settings.set(keys::midRaceLoading, 1);
}

void CameraRotate::unpauseGame() {
    // Without this check, a stray call would turn the volume back up after a wreck had muted it.
    if (!race_.state.gamePaused) return;
    race_.state.gamePaused = false;
    race_.settings.set(keys::volume, 1);
    logLine("Unpause the game");
}

}  // namespace corvane
