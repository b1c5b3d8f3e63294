#pragma once

#include "save/key.h"

namespace corvane {

class Race;

// Times the player's laps and keeps their records: the best time of the race, and the best average speed of the race
// and of all time.
class LapRecords {
public:
    explicit LapRecords(Race& race);

    void timeStep();
    // At the line, once the lap number has moved on.
    void endLap();
    // Stores the records and posts the time trial's score, unless no lap has been worth it.
    void saveRaceFastestLap();

private:
    float storedSpeed(IntKey key) const;
    int storedForm(float speed) const;

    Race& race_;
    ComposedKey<int> lapRecordKey_;
    ComposedKey<int> raceLapRecordKey_;
    bool isLiveTimeTrial_;
    int trackLength_;

    int currentLapLength_ = 0;
    float averageSpeedTotal_ = 0;
    float raceLapRecord_ = 0;
    float lapRecord_ = 0;
};

}  // namespace corvane
