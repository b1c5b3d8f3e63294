#pragma once

#include <string>

namespace corvane {

struct EngineReading {
    int gear = 0;
    float revs = 0;
    float pitch = 0;
};

// What the engine does at `speed` with the field slowed by `carSpeedOffset` and the car by its `wreckDecel`.
EngineReading readEngine(float speed, float carSpeedOffset, float wreckDecel, float revLimiterBoost);

// How much of the rev bar is lit, from 0 to 1.
float revBarShare(float revs);

// "Minor (20%)"
std::string calculateDamageGrade(float damage, bool blownEngine);

}  // namespace corvane
