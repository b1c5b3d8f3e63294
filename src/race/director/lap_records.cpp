/*
 * Sums up the player's steps into a lap time and an average speed, and keeps the best of each.
 * timeStep feeds the running totals, endLap judges and clears them at the line, and
 * saveRaceFastestLap writes the speed records back to the settings. Speeds are stored as whole
 * thousandths above the layout's speed offset.
 */
#include "race/director/lap_records.h"

#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "race/race.h"
#include "race/score_board.h"
#include "race/track_geometry.h"
#include "rules/live_time_trial.h"
#include "save/keys/race.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Keeps a stretch too short to be a lap out of the records.
constexpr int shortestLap = 100;  // steps
constexpr float slowestLapTime = 99.999F;
// The time trial's board is sorted by falling score, so a lap scores this less its milliseconds.
constexpr int lapScoreBase = 100000;

}  // namespace

LapRecords::LapRecords(Race& race)
    : race_(race),
      lapRecordKey_(keys::fastestLap(race.state.circuit)),
      raceLapRecordKey_(keys::raceFastestLap(race.state.circuit)),
      isLiveTimeTrial_(LiveTimeTrial::read(race.settings).isRunningAt(race.state.circuit)),
      trackLength_(std::max(race.state.layout.lapSteps(), 1)) {
    // Read before the key is filled in: a missing key reads as 0, but a stored 0 reads as the
    // speed offset.
    lapRecord_ = storedSpeed(lapRecordKey_);
    race.settings.setIfMissing(lapRecordKey_, 0);
    if (race.setup.restart) raceLapRecord_ = storedSpeed(raceLapRecordKey_);
    // Erased once read, so the race record passes only from a stopped race to its restart.
    race.settings.erase(raceLapRecordKey_);
}

float LapRecords::storedSpeed(IntKey key) const {
    if (!race_.settings.has(key)) return 0;
    // With an offset of 100, a stored 1500 reads as 101.5. storedForm does the reverse.
    return static_cast<float>(race_.settings.get(key)) / 1000 + static_cast<float>(race_.state.layout.speedOffset);
}

int LapRecords::storedForm(float speed) const {
    return roundHalfEven((speed - static_cast<float>(race_.state.layout.speedOffset)) * 1000);
}

void LapRecords::timeStep() {
    DirectorState& director = race_.state.director;
    const float speed = race_.state.playerCar().speed;
    ++currentLapLength_;
    // The field's deficit is taken off, so the average is of the speed the car has left after
    // corners.
    averageSpeedTotal_ += speed - director.carSpeedOffset;
    // A step takes stepSeconds at controlSpeed and twice as long at half that speed.
    director.lapTime += controlSpeed / speed * stepSeconds;
    if (director.fastestRaceLap) {
        const float share = static_cast<float>(currentLapLength_) / static_cast<float>(trackLength_);
        // With a best lap of 30 seconds, halfway round at 16 seconds gives 16 - 15 = 1 second
        // behind.
        director.calcLapDelta = director.lapTime - *director.fastestRaceLap * share;
    }
}

void LapRecords::endLap() {
    DirectorState& director = race_.state.director;
    // The lap has already moved on, so 2 here means that lap 1 has just ended.
    if (currentLapLength_ >= shortestLap && director.lap >= 2) {
        raceLapRecord_ = std::max(raceLapRecord_, averageSpeedTotal_ / static_cast<float>(currentLapLength_));
        lapRecord_ = std::max(lapRecord_, raceLapRecord_);
        if (director.lapTime < director.fastestRaceLap.value_or(slowestLapTime)) {
            director.fastestRaceLap = director.lapTime;
        }
    }
    currentLapLength_ = 0;
    averageSpeedTotal_ = 0;
    director.lapTime = 0;
}

void LapRecords::saveRaceFastestLap() {
    // With no lap recorded the record is 0, which is negative in stored form under a positive
    // offset, so nothing is written.
    if (storedForm(raceLapRecord_) < 0) return;
    race_.settings.set(lapRecordKey_, storedForm(lapRecord_));
    race_.settings.set(raceLapRecordKey_, storedForm(raceLapRecord_));

    const std::optional<float> fastest = race_.state.director.fastestRaceLap;
    if (isLiveTimeTrial_ && race_.state.officialSeries && fastest) {
        // A lap of 30.25 seconds scores 100000 - 30250 = 69750.
        race_.scores.sendLeaderboard({.statistic = "FastestLapChallenge",
                                      .value = lapScoreBase - roundHalfEven(*fastest * 1000),
                                      .timeTrialCircuit = race_.state.circuit});
    }
}

}  // namespace corvane
