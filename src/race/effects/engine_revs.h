#pragma once

#include <array>

#include "race/effects/engine_audio.h"

// What the cars' state means to the sound of their engines. Each adapter is updated once a frame while the race runs.
namespace corvane {

struct CarState;
struct PlayerState;

// What the two adapters have in common: a throttle guessed from how the speed changes, and shifts from the gear.
class EngineRevAdapter : public IEngineRevProvider {
public:
    float Rpm() const override { return rpm_; }
    float Load01() const override { return load_; }
    int ShiftEvent() const override { return shiftEvent_; }

protected:
    EngineRevAdapter(float rpm, float load, int gear) : rpm_(rpm), load_(load), prevGear_(gear) {}
    ~EngineRevAdapter() = default;

    void followLoad(bool coasting, float speed, float dt);
    void followGear(int gear);

    float rpm_;

private:
    float load_;
    float prevSpeed_ = 0;
    int prevGear_;
    int shiftEvent_ = 0;
};

struct PlayerRevSettings {
    // Where a wrecked engine ends up.
    float idleRpm = 0;
    // The narrow band that the dashboard's revs move in, and the one it is stretched over for the ear.
    float rawRevsLow = 5000;
    float rawRevsHigh = 10000;
    float audioRpmLow = 5200;
    float audioRpmHigh = 9200;
    // The lowest that a running engine sounds, as a share of the highest.
    float minRpmFraction = 0.5F;
};

class PlayerEngineRevAdapter final : public EngineRevAdapter {
public:
    explicit PlayerEngineRevAdapter(const PlayerState& player, const PlayerRevSettings& settings = {});

    void update(const CarState& car, const PlayerState& player, float dt);

private:
    PlayerRevSettings settings_;
};

struct AIRevSettings {
    // The race speed at the top of each gear.
    std::array<float, 4> gearTopSpeeds{50, 110, 190, 210};
    float idleRpm = 0;
    float peakRpm = 9200;
    // Shares of the peak: where an up-shift lands, and the lowest that a running engine sounds.
    float dropAfterShift = 0.72F;
    float minRpmFraction = 0.5F;
    // The volume of one car alone.
    float engineVolume = 0.09F;
    // An engine is paused beyond the distance plus the padding, and heard again within the distance less the padding.
    float cullDistance = 20;
    float cullPadding = 5;
};

class AIEngineRevAdapter final : public EngineRevAdapter {
public:
    explicit AIEngineRevAdapter(const CarState& car, const AIRevSettings& settings = {});

    void update(const CarState& car, float dt);

    bool audible() const { return audible_; }
    void silence() { audible_ = false; }
    void cull(float distanceToListener);
    // A pack of engines together sounds about as loud as one.
    float volumeAmong(int audibleEngines) const;

private:
    float targetRpm(bool wrecking, float speed, int gear) const;

    AIRevSettings settings_;
    bool audible_ = true;
};

}  // namespace corvane
