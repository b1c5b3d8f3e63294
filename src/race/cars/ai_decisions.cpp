/*
 * Picks a lane for a running car, or slows it when no lane will do. run() calls draftLogic() on
 * one step in ten, and the answer depends on what lies ahead: a near car, a farther one or
 * nothing. The side gaps and the long front ray were measured at the end of an earlier step, while
 * the neighbouring lanes are looked along afresh. A lane change goes through changeLane(), which
 * only books the move; moveAcrossLanes() then carries it out over the following steps.
 */
#include "race/cars/ai_movement.h"
#include "race/race.h"
#include "race/track_geometry.h"

// When and where one of the computer's cars changes lanes.
namespace corvane {
namespace {

constexpr float noseOffset = 1.05F;
constexpr float followRange = 5;
constexpr float laneLookOffset = 1.1F;
constexpr float clearLaneRange = 10;
constexpr float wreckLookRange = 20;
constexpr int passChance = 25;
constexpr float pullingAway = 1.5F;
// A car slower than this takes any draft.
constexpr float strandedSpeed = 201;
constexpr int wreckAvoidanceSkill = 5;
// The speed of what is no car: nothing to catch up with.
constexpr float notACarSpeed = 9999;

}  // namespace

// The nearer the car ahead, the less closing speed a pass needs. With a passDistMulti of 1, a gap
// of 2 needs more than 1.5, and a gap of 1.2 needs more than 0.3. At that last gap a car that
// merely keeps pace also passes, unless its handling has tandemDrafting.
bool timedPass(float distance, float closing, const AIHandling& handling) {
    const float scale = handling.passDistMulti;
    if (closing > 2.5F * scale) return true;
    if (distance < 2.5F * scale && closing > 1.5F * scale) return true;
    if (distance < 1.5F * scale && closing > scale) return true;
    return distance < 1.25F * scale && (closing > 0.3F * scale || (closing >= 0 && !handling.tandemDrafting));
}

// The short ray from the nose is cast now; rays_.front reaches as far as maxDraftDistance_ and
// comes from castRays(). Under caution, or on the last lap, a car in the farther range is left
// only if it is wrecking.
void AIMovement::draftLogic() {
    const bool cautionOut = race_.state.director.cautionOut;
    if (const auto front = raycast(ahead * noseOffset, ahead, followRange)) {
        followOrPass(*front);
    } else if (!rays_.front) {
        if (!cautionOut) findDraft();
    } else if (cautionOut || race_.isLastLap()) {
        if (isWreck(*rays_.front)) avoidWreck();
    } else if (getOpponentSpeed(*rays_.front) > car_.speed + pullingAway) {
        findClearLane();
    }
}

void AIMovement::followOrPass(const RayHit& front) {
    const float opponentSpeed = getOpponentSpeed(front);
    const bool timed = timedPass(front.distance, car_.speed - opponentSpeed, handling_);
    // This comes before the pass because a lane change begun here sets movingLane_, which keeps
    // tryPass() from choosing again.
    if (race_.state.director.cautionOut && isWreck(front)) avoidWreck();
    if ((timed || holdLane_ >= laneRest_) && !movingLane_) tryPass(timed, front.distance);
    // Reads car_.speed again, so any braking in tryPass() already counts towards the difference.
    if (front.distance < handling_.aero.draftAirCushion && car_.speed - opponentSpeed > 1) slowUp(front.distance);
}

void AIMovement::tryPass(bool timed, float distance) {
    Choice choice;
    // When the roll fails both sides stay false, so a timed pass turns into braking and an untimed
    // one into nothing.
    if (race_.random.range(0, 100) <= passChance) {
        // The extra unit keeps a car that is already near the apron from being sent onto it.
        choice.left = sideClear(Side::Left) && body_.position().x > apronLineX(race_.state.layout.lanes) + 1;
        choice.right = sideClear(Side::Right) && !race_.has(RaceModifier::Wallride);
    }
    if (choice.left || choice.right) {
        changeLane(choice);
    } else if (timed) {
        slowUp(distance);
    }
}

void AIMovement::slowUp(float distance) {
    const float cushion = handling_.aero.draftAirCushion;
    // Inside the cushion the car loses half the missing gap: with a cushion of 1.5, a gap of 1.1
    // costs 0.2. Farther back the loss is slight, as a gap of 3 costs (5 - 3) / 50 = 0.04, and it
    // fades to nothing at followRange.
    car_.speed -= distance < cushion ? 0.5F * (cushion - distance) : (followRange - distance) / 50;
}

// A lane will do if the next car in it is more than 0.1 faster. A hit that is no car passes this
// test too, through notACarSpeed.
void AIMovement::findClearLane() {
    const auto isClear = [this](Side side) {
        const auto next = lookAlongLane(side, clearLaneRange);
        return sideClear(side) && (!next || getOpponentSpeed(*next) > car_.speed + 0.1F);
    };
    changeLane({.left = isClear(Side::Left), .right = isClear(Side::Right)});
}

void AIMovement::findDraft() {
    Choice choice;
    for (const Side side : {Side::Left, Side::Right}) {
        const auto next = lookAlongLane(side, maxDraftDistance_);
        // An empty lane offers no draft, so it is not a choice here, unlike in findClearLane().
        if (!next) continue;
        // Gives up both sides, even a left lane already found good.
        if (race_.isLastLap() && opponentIsWrecking(*next)) return;
        // A distant draft may be slightly slower, a near one must be faster. At 204, a car 4 ahead
        // needs 203.9, but one 2 ahead needs 204.1.
        const float neededSpeed = car_.speed + (next->distance >= 3.5F ? -0.1F : 0.1F);
        const bool worthIt = car_.speed < strandedSpeed || getOpponentSpeed(*next) >= neededSpeed;
        (side == Side::Left ? choice.left : choice.right) = sideClear(side) && worthIt;
    }
    changeLane(choice);
}

void AIMovement::avoidWreck() {
    // Set before changeLane(), since shiftLane() takes the duration from laneChange_. The new
    // value stays in force for later changes.
    laneChange_ = laneChangeFor(car_.look.car.carset, race_.setup.aiCarClass + wreckAvoidanceSkill);
    const auto isSafe = [this](Side side) {
        const auto next = lookAlongLane(side, wreckLookRange);
        return sideClear(side) && (!next || !opponentIsWrecking(*next));
    };
    // Wrecks slide up the track in a corner and down it on a straight.
    const Side preferred = race_.state.director.onTurn ? Side::Left : Side::Right;
    if (isSafe(preferred)) {
        changeLane(preferred);
    } else if (isSafe(opposite(preferred))) {
        changeLane(opposite(preferred));
    }
}

void AIMovement::evadeDraft() {
    changeLane({.left = sideClear(Side::Left), .right = sideClear(Side::Right)});
}

// With both sides open the dice choose; with neither the car stays where it is.
void AIMovement::changeLane(Choice choice) {
    if (choice.left && choice.right) {
        changeLane(race_.random.range(0, 2) == 0 ? Side::Left : Side::Right);
    } else if (choice.left || choice.right) {
        changeLane(choice.left ? Side::Left : Side::Right);
    }
}

void AIMovement::changeLane(Side side) {
    // shiftLane() adds to laneticker, so a second change booked on top of a running one would
    // lengthen or cancel it.
    if (car_.isChangingLane()) return;
    shiftLane(side);
    // A fresh random wait, counted by holdLane_ from zero, sets when the car next passes without a
    // reason.
    laneRest_ = race_.random.range(200, 2000);
    movingLane_ = true;
    holdLane_ = 0;
}

bool AIMovement::sideClear(Side side, float within) const {
    // castRays() leaves the gap at sideRayLength when nothing is hit, so the default `within` asks
    // for a side with nothing nearer than the full ray.
    return rays_.sideGap[static_cast<int>(side)] >= within;
}

std::optional<RayHit> AIMovement::lookAlongLane(Side side, float length) const {
    // Starts one lane width aside and just beyond the nose, so a car alongside is not seen here;
    // sideClear() has to cover that.
    return raycast(towards(side) * laneWidth + ahead * laneLookOffset, ahead, length);
}

float AIMovement::getOpponentSpeed(const RayHit& hit) const {
    const Car* other = race_.carOf(*hit.body);
    if (!other) return notACarSpeed;
    const CarState& opponent = other->state();
    // The table holds the speed that takeGivenSpeed() published in that car's latest step, before
    // its drafting and drag.
    return opponent.isPlayer ? opponent.speed : race_.control[opponent.carNum].carSpeed;
}

bool AIMovement::isWreck(const RayHit& hit) const {
    const Car* other = race_.carOf(*hit.body);
    return other && other->state().isWrecking;
}

bool AIMovement::opponentIsWrecking(const RayHit& hit) const {
    const Car* other = race_.carOf(*hit.body);
    return other && (other->state().isPlayer ? other->state().isWrecking : other->state().isDamaged());
}

}  // namespace corvane
