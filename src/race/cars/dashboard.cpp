/*
 * Turns the car's speed and its losses into what the driver sees and hears: a gear with its revs
 * and pitch, the lit share of the rev bar and a label for the damage. The functions keep no state,
 * and the revs that readEngine() returns are what revBarShare() takes.
 */
#include "race/cars/dashboard.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace corvane {
namespace {

// The loss of speed below which each gear is held, and at which the first stalls.
constexpr float fourthGear = 25;
constexpr float thirdGear = 50;
constexpr float secondGear = 110;
constexpr float firstGear = 190;

}  // namespace

EngineReading readEngine(float speed, float carSpeedOffset, float wreckDecel, float revLimiterBoost) {
    // A wreck's deceleration is negative and so adds to the loss: an offset of 10 and a
    // deceleration of -60 give 70, which is second gear.
    const float loss = carSpeedOffset - wreckDecel;
    const float speedRevs = (speed - 195) * 100;
    const float pitch = revLimiterBoost - loss / 200;
    if (loss < fourthGear) {
        // At speed 200 without any loss this is 5000 + 2500 + 1000 = 8500 revs.
        const float revs = 5000 + (fourthGear - carSpeedOffset) * 100 + 2 * speedRevs;
        return {4, revs, pitch + 0.7F + revs / 10000};
    }
    if (loss < thirdGear) {
        return {3, 5000 + (thirdGear - carSpeedOffset) * 100 + speedRevs, pitch + 1.4F + (speed - 200) / 10};
    }
    const float lowGearPitch = pitch + 1.6F + (speed - 200) / 5;
    if (loss < secondGear) return {2, 2000 + (secondGear - carSpeedOffset) * 100 + speedRevs, lowGearPitch};
    return {1, std::max(0.0F, (firstGear - loss) * 100 + speedRevs), lowGearPitch};
}

float revBarShare(float revs) {
    constexpr float revbarOffset = 10;
    constexpr float barWidth = 430;
    // 8500 revs light 1 - 70 / 430, about 0.84 of the bar.
    return clamp01(1 - ((10000 - revs) / 25 + revbarOffset) / barWidth);
}

std::string calculateDamageGrade(float damage, bool blownEngine) {
    if (blownEngine) return "Blown Engine (100%)";
    if (damage > 1000) return "Heavy (70%)";
    if (damage <= 20) return "None";
    const char* grade = damage > 500 ? "Heavy" : damage > 200 ? "Minor" : "Scrapes";
    return fmt::format("{} ({}%)", grade, roundHalfEven(damage / 15));
}

}  // namespace corvane
