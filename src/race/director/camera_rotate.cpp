/*
 * Moves the race on by one step per runStep call: along a section's straight, through its corner,
 * then into the next section. The start line lies on the straight of section 1, and crossing it
 * moves the lap on, ends the pace lap and may end or stop the race. Progress is kept as counters
 * in the shared director state. The constructor sets them from the stored laps, and a restart then
 * overrides the lap and perhaps the race's length.
 */
#include "race/director/camera_rotate.h"

#include "engine/core/log.h"
#include "race/race.h"
#include "rules/race_laps.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Bounds stored lap numbers, so that sums such as lap + 2 stay far from overflow.
constexpr int mostLaps = 1000000;
constexpr int orderRefreshSteps = 20;
constexpr float engineVolume = 0.15F;
constexpr float quietCrowd = 0.05F;
constexpr float loudCrowd = 0.15F;
// Added each step, so the crowd takes about 50 steps to swell from 0.05 to 0.15.
constexpr float crowdSwell = 0.002F;

int storedLap(const Settings& settings, IntKey key) {
    return std::clamp(settings.get(key), 0, mostLaps);
}

// Positions count from 0: up to 9 is the front, 17 to 25 the middle and 36 on the back. The places
// between get the plain green flag call.
Phrase restartPhrase(int position) {
    if (position < 10) return Phrase::RestartFront;
    if (position > 35) return Phrase::RestartBack;
    return position >= 17 && position <= 25 ? Phrase::RestartMiddle : Phrase::GreenFlag;
}

}  // namespace

CameraRotate::CameraRotate(Race& race)
    : race_(race),
      state_(race.state.director),
      layout_(race.state.layout),
      records_(race),
      cameraRotate_(race.settings.get(keys::cameraRotate) == 1),
      audioOn_(race.settings.get(keys::audioOn) != 0),
      raceLapsSetting_(storedLap(race.settings, keys::raceLaps)),
      pace_(layout_) {
    // A higher zoom makes a smaller view: -4 gives 12, the default 1 gives 7 and 6 gives 2.
    state_.cameraSize = static_cast<float>(8 - std::clamp(race.settings.get(keys::cameraZoom, 1), -4, 6));
    // The race starts in the last section, whose corner brings the roll back to 0.
    state_.turn = layout_.turns;
    // section() reads state_.turn, so the turn has to be set first.
    if (cameraRotate_) state_.cameraRoll = static_cast<float>(section().degrees);
    if (audioOn_) {
        state_.engineVolume = engineVolume;
        state_.crowdVolume = quietCrowd;
    }
    // Comes before resumeAfterCaution, which compares its lap with the race end set here.
    readLaps();
    if (race.setup.restart) resumeAfterCaution();
}

void CameraRotate::readLaps() {
    Settings& settings = race_.settings;
    state_.lap = lapBeforeGreenFlag(storedLap(settings, keys::startingLap));
    // A restart keeps the green flag lap of the race it continues.
    if (!race_.setup.restart) race_.state.greenFlagLap = state_.lap + 1;
    state_.raceEnd = raceLapsSetting_;
    if (!race_.setup.event) {
        settings.erase(keys::startingLap, keys::customRaceLaps);
    } else {
        state_.raceEnd = lastLapOf(raceLapsSetting_, storedLap(settings, keys::customRaceLaps));
    }
}

void CameraRotate::resumeAfterCaution() {
    state_.lap = storedLap(race_.settings, keys::cautionLap) + 1;
    race_.settings.erase(keys::cautionLap);
    // A caution on lap 50 of 60 resumes on lap 51 with the length unchanged. On lap 50 of 52 it
    // also resumes on 51, but the race now ends on lap 53.
    if (state_.lap < state_.raceEnd - 1) return;
    // The green flag starts one lap and the white flag the last.
    state_.raceEnd = state_.lap + 2;
    state_.overtime = true;
    race_.settings.set(keys::raceLaps, state_.raceEnd);
    logLine("Restarting Lap {} of {}", state_.lap, state_.raceEnd);
}

void CameraRotate::announceStart() {
    race_.state.phrases.commentate(race_.setup.restart ? restartPhrase(race_.state.order.position) : Phrase::GreenFlag);
}

void CameraRotate::runStep() {
    // The flag lets the crash be called once, though the caution stays out for many steps.
    if (state_.cautionOut && !acknowledgeWreck_) {
        acknowledgeWreck_ = true;
        race_.state.phrases.commentate(Phrase::Crash);
    }
    ++state_.straightcounter;
    if (!state_.pacing) records_.timeStep();
    if (state_.turn == 1 && state_.straightcounter == layout_.startLine) crossStartLine();
    // Crossing the line may just have stopped the race, and then nothing may move on.
    if (race_.state.halted()) return;

    // True at steps 1, 21, 41 and so on. The counter runs on through the corner, so the order is
    // refreshed there too.
    if (state_.straightcounter % orderRefreshSteps == 1) race_.ticker.updateTicker();
    if (audioOn_ && state_.lap == raceLapsSetting_ && state_.crowdVolume < loudCrowd) state_.crowdVolume += crowdSwell;
    // With a straight of 100 steps, step 101 is the first of the corner.
    if (state_.straightcounter > section().straight) {
        runCorner();
    } else {
        state_.carSpeedOffset = pace_.onStraight(state_.carSpeedOffset, state_.pacing);
    }
}

void CameraRotate::crossStartLine() {
    PhraseQueue& phrases = race_.state.phrases;
    race_.ticker.updateTicker();
    if (race_.state.halted()) return;  // taking the lead has won a challenge
    // Laps do not count under caution.
    if (!state_.cautionOut) ++state_.lap;
    if (race_.isLastLap())
        phrases.commentate(race_.state.order.position == 0 ? Phrase::LastLapLeader : Phrase::LastLap);
    if (state_.pacing) {
        state_.pacing = false;
        race_.state.player.dashboard.shown = true;
        phrases.commentate(Phrase::Start);
    }
    records_.endLap();

    // In a race of 60 laps this is the crossing that makes the lap 61. It returns before the count
    // below, which makes up for the green flag crossing that was counted.
    if (state_.lap > state_.raceEnd) return endRace();
    // A player who is still wrecking is not stopped at the line; stopForPlayerWreck deals with
    // that car once it rests.
    if (state_.cautionOut && !race_.state.playerCar().isWrecking) stopAtLineUnderCaution();
    ++unstoredLaps_;
}

void CameraRotate::storeLapCount() {
    // The exchange empties the counter, so no lap is added twice.
    if (unstoredLaps_ > 0) race_.settings.add(keys::totalLaps, std::exchange(unstoredLaps_, 0));
}

void CameraRotate::runCorner() {
    const TrackSection& corner = section();
    if (!state_.onTurn) {
        state_.onTurn = true;
        wreckingCornerCounter_ = 0;
    }
    const float progress = cornerProgress();
    wreckingCornerCounter_ += progress;
    if (cameraRotate_ && corner.cornerSteps() > 0) {
        // At 2 steps a degree, a full step rolls the camera by half a degree, and a wrecking
        // player's step by less.
        state_.cameraRoll -= progress / static_cast<float>(corner.stepsPerDegree);
    }

    ++state_.cornercounter;
    // The field's pace goes by cornercounter, which counts whole steps whatever the player's
    // progress.
    state_.carSpeedOffset = pace_.inCorner(state_.carSpeedOffset, corner, state_.cornercounter, state_.lap);
    // The corner ends by the player's own progress, so a wreck makes it last longer.
    if (wreckingCornerCounter_ >= static_cast<float>(corner.cornerSteps())) endCorner();
}

// How much of a step's way the player covers. On the last lap a wreck is carried on to the line at full pace.
float CameraRotate::cornerProgress() const {
    const CarState& player = race_.state.playerCar();
    if (!player.isWrecking || state_.lap >= state_.raceEnd) return 1;
    const float speed = player.speed - static_cast<float>(layout_.speedOffset);
    // At a speed of 100 above the offset, a wreckDecel of -25 gives 0.75. A car at or below the
    // offset makes no progress, which also avoids dividing by zero.
    return speed > 0 ? (speed + player.wreckDecel) / speed : 0;
}

void CameraRotate::endCorner() {
    race_.ticker.updateTicker();
    state_.onTurn = false;
    state_.straightcounter = 0;
    state_.cornercounter = 0;
    // Turns count from 1: with four of them, 3 leads to 4 and 4 back to 1.
    state_.turn = state_.turn % layout_.turns + 1;
    if (state_.cautionOut && !race_.state.playerCar().isWrecking) race_.state.phrases.commentate(Phrase::Caution);
}

}  // namespace corvane
