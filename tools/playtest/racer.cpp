/*
 * Plays the race by looking a short way ahead. Every eighth step it rebuilds traffic_, decides on
 * the brake, and then scores staying in lane against changing to a neighbouring one by running a
 * Ghost of the car through the predicted traffic. watchTraffic has to come first, since both
 * decisions read its list. A turn that was begun is held across calls and is checked at each step,
 * so that it can be let go between two looks.
 */
#include "playtest/racer.h"

#include "engine/core/numbers.h"
#include "race/track_geometry.h"

namespace corvane::playtest {
namespace {

constexpr int thinkingSteps = 8;
constexpr int horizonSteps = 240;
constexpr float sightAhead = 18;
constexpr float sightBehind = 5;
constexpr Vec2 carSize = carHalfSize * 2.0F;

// The car as a player comes to know it.
constexpr float sidewaysSpeed = 0.015F;
constexpr float draftReach = 10;
constexpr float drag = 0.0025F;
constexpr float pushGain = 0.006F;
constexpr float pushDistance = 2.2F;
constexpr float bumperDepth = 0.6F;
constexpr float topSpeed = 209;
constexpr float hotTemp = 253;
constexpr float coolingDistance = 2;

// What a plan is worth, in units of z.
constexpr float worthOfSpeed = 2;
constexpr float costOfChange = 0.3F;
constexpr float costOfHeat = 0.5F;
constexpr float costOfScrape = 20;
constexpr float costOfWreck = 100;

// Lanes count from 1 at topLaneX towards smaller x: one laneWidth below it gives 2. The result can
// lie off the track, so bestPlan checks its neighbours against the layout.
int nearestLane(float x) {
    return 1 + roundHalfEven((topLaneX - x) / laneWidth);
}

}  // namespace

void Racer::drive(const RaceState& race, RaceButtons& buttons) {
    finishHeldSteering(race, buttons);
    if (race.steps % thinkingSteps != 0 || !race.player.dashboard.shown) return;
    watchTraffic(race);
    if (mustBrake(race)) {
        buttons.holdBrake();
    } else {
        buttons.releaseBrake();
    }

    const CarState& car = race.playerCar();
    if (car.isChangingLane()) return;
    const Plan plan = bestPlan(race);
    // A delayed plan is not stored. It only says that waiting beats turning now, and the next look
    // decides afresh.
    if (plan.delay > 0 || plan.targetX == car.position.x) return;
    steeringTo_ = plan.targetX;
    steeringWay_ = plan.targetX < car.position.x ? -1 : 1;
    if (steeringWay_ < 0) {
        buttons.turnLeft();
    } else {
        buttons.turnRight();
    }
}

void Racer::finishHeldSteering(const RaceState& race, RaceButtons& buttons) {
    if (steeringWay_ == 0) return;
    const CarState& car = race.playerCar();
    // laneticker has the opposite sign to the movement in x. Steering left makes steeringWay_ -1
    // and laneticker positive, so the product is negative until the car stops or moves back.
    const bool turnedBack = car.laneticker * steeringWay_ >= 0;
    // The distance left is signed, so overshooting counts as arriving. With the target at 1.0, x
    // at 1.02 and the way -1, it is 0.02, under the limit of 0.03.
    const bool there = (steeringTo_ - car.position.x) * static_cast<float>(steeringWay_) < 2 * sidewaysSpeed;
    if (!turnedBack && !there) return;
    buttons.releaseSteering();
    steeringWay_ = 0;
}

void Racer::watchTraffic(const RaceState& race) {
    traffic_.clear();
    for (const CarState& car : race.field) {
        const float z = car.position.y - race.playerCar().position.y;
        if (car.isPlayer || z > sightAhead || z < -sightBehind) continue;
        // A laneticker of 100 means 1.5 still to go towards smaller x, and -100 as much the other
        // way.
        const float drift = car.hasCrashed() ? 0 : sidewaysSpeed * static_cast<float>(car.laneticker);
        traffic_.push_back(
            {.position = {car.position.x, z},
             .targetX = car.position.x - drift,
             .speed = car.speed + car.wreckDecel / 4,
             .wreck = car.isDamaged(),
             .follows = z < 0 && std::abs(car.position.x - race.playerCar().position.x) < carHalfSize.x});
    }
}

bool Racer::mustBrake(const RaceState& race) const {
    const CarState& car = race.playerCar();
    return std::ranges::any_of(traffic_, [&](const Traffic& other) {
        if (other.position.y < 0 || std::abs(other.position.x - car.position.x) > carSize.x) return false;
        if (other.wreck) return other.position.y < draftReach / 2;
        const bool close = other.position.y - carHalfSize.y < coolingDistance;
        // Cooling ends once the car is at least 0.5 slower than the one ahead, as the gap is then
        // opening.
        return close && race.player.dashboard.engineTemp > hotTemp && car.speed > other.speed - 0.5F;
    });
}

Racer::Plan Racer::bestPlan(const RaceState& race) const {
    const float x = race.playerCar().position.x;
    Plan best{.targetX = x, .delay = 0};
    // A change has to beat staying by more than 0.3, which keeps the car from weaving over
    // trifles.
    float bestWorth = imagine(race, best) + costOfChange;
    for (const int lane : {nearestLane(x) - 1, nearestLane(x) + 1}) {
        if (lane < 1 || lane > race.layout.lanes) continue;
        for (const int delay : {0, 40, 96}) {
            const Plan plan{.targetX = laneX(lane), .delay = delay};
            if (const float worth = imagine(race, plan); worth > bestWorth) {
                best = plan;
                bestWorth = worth;
            }
        }
    }
    return best;
}

float Racer::imagine(const RaceState& race, const Plan& plan) const {
    constexpr float stride = thinkingSteps;
    // Heat starts to count 3 degrees before mustBrake would act, so the plans favour leaving a
    // close draft early.
    const bool hot = race.player.dashboard.engineTemp > hotTemp - 3;
    Ghost ghost{.position = {race.playerCar().position.x, 0}, .speed = race.playerCar().speed};

    for (int step = thinkingSteps; step <= horizonSteps; step += thinkingSteps) {
        // With a delay of 40 the ghost first moves in the round for step 48, then by up to 0.12 a
        // round.
        ghost.changingLane = step > plan.delay && ghost.position.x != plan.targetX;
        if (ghost.changingLane) ghost.position.x = moveTowards(ghost.position.x, plan.targetX, sidewaysSpeed * stride);
        ghost.position.y += stepDistance(ghost.speed) * stride;
        // Draft and push are worked out anew each round, and full reach stands for no draft at
        // all.
        ghost.draftDistance = draftReach;
        ghost.pushed = false;
        for (const Traffic& other : traffic_) meet(ghost, other, static_cast<float>(step));
        if (ghost.crashed) break;

        // At a draft distance of 2 the gain is 8 / 750 - 0.0025, about 0.008 a step. Beyond 8.125
        // drag wins and the car slows. Gains fade out over the last 2 below topSpeed, but losses
        // apply in full.
        const float gain = (draftReach - ghost.draftDistance) / 750 - drag;
        ghost.speed += stride * (gain > 0 ? gain * clamp01((topSpeed - ghost.speed) / 2) : gain);
        if (ghost.pushed && ghost.speed < topSpeed - 2) ghost.speed += stride * pushGain;
        if (hot && ghost.draftDistance < coolingDistance) ghost.cost += costOfHeat;
    }
    return ghost.position.y + worthOfSpeed * (ghost.speed - controlSpeed) - ghost.cost;
}

// What the other car, as it will be in `steps`, does to the player's.
void Racer::meet(Ghost& ghost, const Traffic& other, float steps) {
    const float apart =
        std::abs(moveTowards(other.position.x, other.targetX, sidewaysSpeed * steps) - ghost.position.x);
    const float gap = other.position.y + stepDistance(other.speed) * steps - ghost.position.y;
    if (apart > carSize.x * (other.wreck ? 1.5F : 1) || gap < -pushDistance) return;

    const bool inLine = apart < carHalfSize.x;
    // This tests where the other car is now, not where it will be, so one that starts behind
    // pushes and is never run into.
    if (inLine && other.position.y < 0) {
        ghost.pushed = true;
    } else if (std::abs(gap) >= carSize.y) {
        if (inLine) ghost.draftDistance = std::min(ghost.draftDistance, gap - carHalfSize.y);
    } else if (other.wreck) {
        ghost.crashed = true;
        ghost.cost += costOfWreck;
    } else if (gap > carSize.y - bumperDepth) {
        ghost.position.y -= carSize.y - gap;
        ghost.speed = std::min(ghost.speed, other.speed + 0.2F);
        if (inLine) ghost.draftDistance = carHalfSize.y;
    } else if (ghost.changingLane && !other.follows) {
        ghost.crashed = true;
        ghost.cost += costOfScrape;
    }
}

}  // namespace corvane::playtest
