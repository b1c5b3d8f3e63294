#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/numbers.h"

// How a race counts its laps, by which the race start sets a race up, the race runs it, and the events tell whether a
// moment leaves a lap to race. The race starts on the lap before its starting lap, the green flag counts that one,
// and the race ends as the field crosses the line after its last lap.
namespace corvane {

// Unless the player chooses how long a race is, it runs its circuit's laps this many times.
constexpr int lapMultipleAt(int aiLevel) {
    return std::max(aiLevel / 4 + 1, 1);
}

// The laps of a race that runs its circuit's `baseLaps` `multiple` times: what the race start stores as "RaceLaps".
constexpr int lapsToRace(int baseLaps, int multiple) {
    return saturate(std::int64_t{baseLaps} * std::max(multiple, 1));
}

// The last lap of a race set up with `raceLaps`. An event that gives its own laps ends the lap before them.
constexpr int lastLapOf(int raceLaps, int eventLaps) {
    return eventLaps > 0 ? eventLaps - 1 : raceLaps;
}

// The lap that a race stands on until its green flag.
constexpr int lapBeforeGreenFlag(int startingLap) {
    return std::max(startingLap - 1, 0);
}

// Whether the green flag comes before the race is over, so that a lap is left to race.
constexpr bool leavesALap(int startingLap, int lastLap) {
    return lapBeforeGreenFlag(startingLap) + 1 <= lastLap;
}

}  // namespace corvane
