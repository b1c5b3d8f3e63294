#pragma once

#include <optional>

#include "catalogue/car_look.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace corvane {

// What a particle emitter of a car is asked to do. An absent value leaves the emitter's own default in force.
// In a wreck the formulas run past zero, so sizes and counts can be negative.
struct Emitter {
    bool playing = false;
    bool cleared = false;    // what it has emitted is to vanish
    bool backwards = false;  // points down the track however the car is turned
    std::optional<float> startSpeed;
    std::optional<float> startSize;
    std::optional<float> lifetime;
    std::optional<float> trailLength;
    std::optional<int> maxParticles;
    std::optional<Color> color;
};

// One car of the field, the player's or the computer's.
struct CarState {
    int carNum = 0;  // 0 to 109 and unique in the field: the number in the results
    bool isPlayer = false;
    CarLook look;  // its driver and number are the ones for the board

    Vec2 position{0, 0};  // after the last step
    float yaw = 0;        // degrees, positive with the nose towards the wall; not wrapped
    float speed = 0;      // around 200 while running, 0 once its wreck is over
    // Steps of lane change still to run: positive to the left, negative to the right.
    int laneticker = 0;

    bool isWrecking = false;
    bool wreckOver = false;
    bool blownEngine = false;
    float wreckDecel = 0;   // what the wreck has taken off its speed: 0, falling to about -200
    float wreckDamage = 0;  // the computer's cars only; the player's is in PlayerState

    Emitter sparksLeft;
    Emitter sparksRight;
    Emitter tireSmoke;
    Emitter engineSmoke;

    // Kept by the damage effects, for tools. Nothing in the race reads it.
    float dent = 0;

    // From the car's own frame, in which it faces +z.
    Affine toWorld() const { return Affine::translation(position) * Affine::rotation(-yaw); }
    bool isChangingLane() const { return laneticker != 0; }
    bool hasCrashed() const { return isWrecking || wreckOver; }
    bool isDamaged() const { return hasCrashed() || blownEngine; }
};

}  // namespace corvane
