#pragma once

#include <string_view>
#include <vector>

#include "playtest/pilot.h"

namespace corvane::playtest {

class Driver;

struct DriveResult {
    RaceStatus status = RaceStatus::Running;
    int steps = 0;  // of this drive
    int lap = 0;
    int place = 0;  // from 0
};

// Runs frames until the race stands still or `maxSteps` physics steps have passed, and lets go of what the pilot held.
// Both throw Failure outside a race.
DriveResult drive(Driver& driver, Style style, int maxSteps);
// Leader first, as they stand now.
std::vector<const CarState*> carsInOrder(const Driver& driver);

// "running", "caution", ...
std::string_view statusWord(RaceStatus status);

}  // namespace corvane::playtest
