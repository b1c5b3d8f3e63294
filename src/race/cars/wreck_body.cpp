/*
 * Runs the free body of a wrecked car and the sparks and smoke around it. start() releases the
 * body to the physics, after which its user calls updateWreckDecel() with the current broadside
 * and then settle() and the effects, which all read the deceleration it leaves in the car state.
 */
#include "race/cars/wreck_body.h"

#include "engine/core/numbers.h"
#include "engine/physics/physics_world.h"

namespace corvane {
namespace {

constexpr float broadsideDrag = 60;
constexpr float dampingPerStep = 0.001F;
constexpr float outermostX = 1.5F;
constexpr Color tireSmokeColor = Color::rgb(0xC8C8C8);

}  // namespace

void WreckBody::start(PhysicsWorld& physics, const Start& start) {
    // Kept for the whole wreck, as settle() and showSparks() read it in later steps.
    start_ = start;
    // Both start equal, so the wind does not drift before a target is set.
    targetForce = windForce = start.windForce;
    car_.isWrecking = true;
    car_.tireSmoke.playing = true;
    body_.dynamics = {.mass = startMass + start.extraMass, .force = {0, windForce}, .torque = -start.spin};
    physics.release(body_);
}

float WreckBody::broadside() const {
    // Half the angle makes a full turnabout the peak: 0 gives 0, a quarter turn about 0.65 and a
    // half turn 0.84.
    return std::abs(std::sin(std::sin(body_.angle() / 2)));
}

void WreckBody::updateWreckDecel(float broadside) {
    // A base of -40 at a broadside of 0.5 makes -70.
    car_.wreckDecel = baseDecel - broadsideDrag * broadside;
}

void WreckBody::settle() {
    // At a deceleration of -100 the car weighs 5 more than at the start.
    body_.dynamics.mass = startMass + start_.extraMass - car_.wreckDecel / 20;
    body_.dynamics.angularDamping += dampingPerStep;
    if (body_.position().x > outermostX) PhysicsWorld::place(body_, {outermostX, body_.position().y});
}

void WreckBody::showSparks() {
    const float decel = car_.wreckDecel;
    for (Emitter* sparks : {&car_.sparksLeft, &car_.sparksRight}) {
        // Both values are negative, so the sparks stop once the car has slowed far enough.
        if (decel <= start_.sparksEndSpeed) {
            sparks->playing = false;
            continue;
        }
        sparks->backwards = true;
        sparks->startSpeed = 100 + 0.5F * decel;
        // With 20 sparks at most and a deceleration of -60, 15 remain.
        sparks->maxParticles = truncateToInt(std::floor(start_.maxSparks + decel / 12));
        sparks->lifetime = -decel / 50 + 0.2F;
        sparks->trailLength = decel / 200 + 0.5F;
    }
}

void WreckBody::showSmoke(Emitter& smoke, Color color, float broadside) const {
    // Runs from 5 to 55, well within a byte; the more the car is turned, the thicker the smoke.
    color.a = static_cast<std::uint8_t>(roundHalfEven(5 + 60 * broadside));
    smoke.backwards = true;
    smoke.color = color;
    smoke.startSpeed = car_.wreckDecel / 5 + 40;
}

void WreckBody::showTireSmoke(float broadside) {
    showSmoke(car_.tireSmoke, tireSmokeColor, broadside);
    car_.tireSmoke.startSize = car_.wreckDecel / 30 + 12;
    car_.tireSmoke.maxParticles = roundHalfEven(0.5F * car_.wreckDecel) + 70;
}

}  // namespace corvane
