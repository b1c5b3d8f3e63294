/*
 * Translates car state into the engine speed, throttle load and shift events that the engine sound
 * reads. The player's version stretches the dashboard's revs over a wider band, while the AI's
 * version derives gear and revs from speed alone. Load is eased towards a guess made from
 * acceleration, and a shift event lasts until the next update, so the sound should read it once
 * for each of them.
 */
#include "race/effects/engine_revs.h"

#include "engine/core/numbers.h"
#include "race/state/car_state.h"
#include "race/state/player_state.h"

namespace corvane {
namespace {

// The load at a steady speed, and what each unit of speed gained in a second adds to it.
constexpr float cruisingLoad = 0.6F;
// Gaining 0.4 units a second gives 0.6 + 0.2 = 0.8. The load is full from a gain of 0.8, and 0
// from a loss of 1.2.
constexpr float loadPerAcceleration = 0.5F;
constexpr float loadSeconds = 0.15F;
constexpr float aiRpmSeconds = 0.08F;

// How far up their range the engines are before the first frame.
constexpr float playerStartRevs = 0.7F;
constexpr float playerStartLoad = 0.75F;
constexpr float aiStartRevs = 0.85F;

int gearAt(float speed, const AIRevSettings& settings) {
    const auto& tops = settings.gearTopSpeeds;
    // The search leaves out the last top speed, so anything faster still gets the last gear. With
    // the default tops, 50 gives gear 0, 51 gives 1 and 250 gives 3.
    return static_cast<int>(std::lower_bound(tops.begin(), tops.end() - 1, speed) - tops.begin());
}

}  // namespace

void EngineRevAdapter::followLoad(bool coasting, float speed, float dt) {
    float target = 0;
    if (!coasting) {
        const float acceleration = dt > 0 ? (speed - prevSpeed_) / dt : 0;
        target = clamp01(cruisingLoad + loadPerAcceleration * acceleration);
        prevSpeed_ = speed;
    }
    load_ += (target - load_) * easingShare(dt / loadSeconds);
}

void EngineRevAdapter::followGear(int gear) {
    // A jump over several gears still counts as one shift.
    shiftEvent_ = gear == prevGear_ ? 0 : gear > prevGear_ ? 1 : -1;
    prevGear_ = gear;
}

// With the default settings it starts at 5200 + 0.7 * 4000 = 8000 rpm. Taking over the current
// gear keeps the first update from reporting a shift.
PlayerEngineRevAdapter::PlayerEngineRevAdapter(const PlayerState& player, const PlayerRevSettings& settings)
    : EngineRevAdapter(std::lerp(settings.audioRpmLow, settings.audioRpmHigh, playerStartRevs), playerStartLoad,
                       player.dashboard.currentGear),
      settings_(settings) {}

void PlayerEngineRevAdapter::update(const CarState& car, const PlayerState& player, float dt) {
    const Dashboard& dashboard = player.dashboard;
    if (car.isWrecking) {
        // Measured from 0 and without the floor used below, so that a wrecked engine can die away
        // to idle.
        rpm_ =
            std::lerp(settings_.idleRpm, settings_.audioRpmHigh, clamp01(dashboard.engineRevs / settings_.rawRevsHigh));
    } else {
        // By default, raw revs of 7500 are halfway up the band and become 7200.
        const float share = inverseLerp(settings_.rawRevsLow, settings_.rawRevsHigh, dashboard.engineRevs);
        rpm_ = std::max(std::lerp(settings_.audioRpmLow, settings_.audioRpmHigh, share),
                        settings_.audioRpmHigh * settings_.minRpmFraction);
    }
    followLoad(player.brakesOn || car.isWrecking, dashboard.speedoSpeed, dt);
    followGear(dashboard.currentGear);
}

// It starts in the gear that suits its speed, or the whole field would shift at once on the first frame.
AIEngineRevAdapter::AIEngineRevAdapter(const CarState& car, const AIRevSettings& settings)
    : EngineRevAdapter(aiStartRevs * settings.peakRpm, 0, gearAt(car.speed, settings)), settings_(settings) {}

void AIEngineRevAdapter::update(const CarState& car, float dt) {
    const float speed = std::max(car.speed, 0.0F);
    const int gear = gearAt(speed, settings_);
    followGear(gear);
    rpm_ += (targetRpm(car.isWrecking, speed, gear) - rpm_) * easingShare(dt / aiRpmSeconds);
    followLoad(car.isWrecking, speed, dt);
}

void AIEngineRevAdapter::cull(float distanceToListener) {
    // By default a heard engine is culled past 25, and a culled one returns only under 15. The gap
    // keeps a car near the limit from flickering in and out.
    audible_ = audible_ ? distanceToListener <= settings_.cullDistance + settings_.cullPadding
                        : distanceToListener < settings_.cullDistance - settings_.cullPadding;
}

float AIEngineRevAdapter::volumeAmong(int audibleEngines) const {
    // Unrelated sounds add up by power, hence the square root: four engines at 0.09 play at 0.045
    // each.
    return settings_.engineVolume / std::sqrt(static_cast<float>(std::max(audibleEngines, 1)));
}

float AIEngineRevAdapter::targetRpm(bool wrecking, float speed, int gear) const {
    const auto& tops = settings_.gearTopSpeeds;
    const float peak = settings_.peakRpm;
    // The lower bound of 1 keeps a top speed of 0 from being divided by.
    if (wrecking) return std::lerp(settings_.idleRpm, peak, clamp01(speed / std::max(tops.back(), 1.0F)));

    // At 80 in gear 1 the car is halfway from 50 to 110, so the revs are halfway from 6624 to
    // 9200, which is 7912.
    const float throughGear = inverseLerp(gear == 0 ? 0 : tops[gear - 1], tops[gear], speed);
    const float start = peak * (gear == 0 ? settings_.minRpmFraction : settings_.dropAfterShift);
    return std::max(std::lerp(start, peak, throughGear), peak * settings_.minRpmFraction);
}

}  // namespace corvane
