#pragma once

#include "engine/physics/body.h"
#include "race/state/car_state.h"

namespace corvane {

class PhysicsWorld;

// What the player's wreck and the computer's share: a free body under a wind force, and its sparks and smoke.
class WreckBody {
public:
    // How hard the wind force may follow its target in a step, at a broadside of 1.
    static constexpr float forceSmoothing = 0.5F;
    static constexpr float startMass = 2;

    WreckBody(CarState& car, Body& body) : car_(car), body_(body) {}

    struct Start {
        float extraMass = 0;
        float windForce = 0;
        float spin = 0;  // the torque, positive towards the wall
        float sparksEndSpeed = 0;
        float maxSparks = 0;
    };
    void start(PhysicsWorld& physics, const Start& start);

    // From 0, pointing down the track, to 0.84, pointing back up it.
    float broadside() const;
    // Slows the car by its base deceleration and by how it is turned.
    void updateWreckDecel(float broadside);
    // Pushes the body sideways, and along the track with the wind.
    void push(float sideways) { body_.dynamics.force = {sideways, windForce}; }
    // The car grows heavier and steadier as it slows, and never gets through the wall.
    void settle();
    void showSparks();
    void showSmoke(Emitter& smoke, Color color, float broadside) const;
    void showTireSmoke(float broadside);

    float baseDecel = -0.35F;
    float targetForce = 0;
    float windForce = 0;

private:
    CarState& car_;
    Body& body_;
    Start start_;
};

}  // namespace corvane
