/*
 * Names what a race leaves in Settings. Values per place or index are spread over numbered keys,
 * so a reader rebuilds the order by counting up. Entries stay until overwritten or erased: a field
 * of 20 after one of 30 leaves places 20 to 29 of the earlier race behind unless they are cleared.
 */
#pragma once

#include "save/key.h"

// What a race writes: its restart, its classification and its records. Places count from 0.
namespace corvane::keys {

inline constexpr IntKey fieldSize{"FieldSize"};
inline constexpr IntKey raceAILevel{"RaceAILevel"};
inline constexpr IntKey expAdded{"ExpAdded"};
inline constexpr IntKey momentComplete{"MomentComplete"};
inline constexpr IntKey midRaceLoading{"MidRaceLoading"};
inline constexpr IntKey volume{"Volume"};
// Begins with a small letter, as raceWinnings does. Names are compared exactly, so "CarNumber"
// would be another entry.
inline constexpr IntKey carNumber{"carNumber"};
inline constexpr IntKey raceEntries{"RaceEntries"};
inline constexpr IntKey raceAltPaintsChosen{"RaceAltPaintsChosen"};
inline ComposedKey<std::string> raceAltPaint(int number) {
    return compose<std::string>("RaceAltPaint", number);
}

// The caution restart
inline constexpr IntKey spawnFromCaution{"SpawnFromCaution"};
inline constexpr IntKey cautionLap{"CautionLap"};
inline constexpr IntKey playerCautionPosition{"PlayerCautionPosition"};
inline ComposedKey<int> cautionPosition(int place) {
    return compose<int>("CautionPosition", place);
}

// The classification
inline constexpr IntKey playerFinishPosition{"PlayerFinishPosition"};
// First place is "FinishPosition0", and finishTime(0) belongs to the same place.
inline ComposedKey<int> finishPosition(int place) {
    return compose<int>("FinishPosition", place);
}
inline ComposedKey<int> finishTime(int place) {
    return compose<int>("FinishTime", place);
}
inline ComposedKey<int> dnfPosition(int index) {
    return compose<int>("DNFPosition", index);
}
inline ComposedKey<int> dnfLap(int index) {
    return compose<int>("DNFLap", index);
}

// What the results screen notes
inline constexpr IntKey finishPos{"FinishPos"};  // from 1
inline constexpr TextKey expInfo{"ExpInfo"};
inline constexpr IntKey raceWinnings{"raceWinnings"};

// Records
inline ComposedKey<int> fastestLap(std::string_view circuit) {
    // A circuit without a record reads as 0 unless the caller passes another fallback.
    return compose<int>("FastestLap", circuit);
}
inline ComposedKey<int> raceFastestLap(std::string_view circuit) {
    return compose<int>("RaceFastestLap", circuit);
}
// The index is text, so its leading zero survives: "04" and "7" give "BestFinishPosition047".
inline ComposedKey<int> bestFinishPosition(std::string_view seriesIndex, std::string_view track) {
    return compose<int>("BestFinishPosition", seriesIndex, track);
}

}  // namespace corvane::keys
