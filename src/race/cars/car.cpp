/*
 * Holds the mechanics that every kind of car shares, and leaves to the subclass when to use them.
 * Lane changes are kept as a signed count of steps, laneticker, which moveAcrossLanes() works off
 * towards zero. Pushes are exchanged through the race's control table, where a speed of zero means
 * that nothing was passed on. Engine heat, wreck deceleration and sparks are small steps that the
 * subclass calls as its car drafts, crashes or runs.
 */
#include "race/cars/car.h"

#include "race/race.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

constexpr float probeOffset = 0.98F;
constexpr float probeLength = 0.51F;
constexpr float wobbleStep = 0.001F;
constexpr float declinedPushGap = 0.25F;
// Keeps the heat finite and rising when a car is nearer than cars can be, as a spinning one is.
constexpr float leastHeatDivisor = 0.05F;
constexpr int longestContactSparks = 20;

// The sign used for laneticker, lane_ and wobblePos_ alike: left counts up, although left is
// negative in x.
constexpr int laneStep(Side side) {
    return side == Side::Left ? 1 : -1;
}

}  // namespace

Car::Car(Race& race, CarState& car, Body& body, int lane)
    : race_(race), car_(car), body_(body), wreck_(car, body), lane_(lane), wobbleRand_(race.random.range(100, 500)) {
    car_.speed = startSpeed;
}

// Looks up the touched car once for all three phases.
void Car::onContact(const Contact& contact) {
    const Car* other = race_.carOf(*contact.other);
    switch (contact.phase) {
        case Contact::Phase::Begin: return contactBegins(*contact.other, other);
        case Contact::Phase::Stay: return contactStays(other);
        case Contact::Phase::End: return contactEnds();
    }
}

void Car::afterMove() {
    car_.position = body_.position();
    car_.yaw = -toDegrees(body_.angle());
}

std::optional<RayHit> Car::raycast(Vec2 offset, Vec2 direction, float length) const {
    return race_.physics.raycast(body_, offset, direction, length);
}

// Probes from near both ends, since an obstacle beside only the nose or the tail must also stop a
// lane change.
bool Car::checkRaycast(Side side) const {
    return raycast(ahead * probeOffset, towards(side), probeLength) ||
           raycast(behind * probeOffset, towards(side), probeLength);
}

void Car::shiftLane(Side side) {
    // With a duration of 30 and 10 steps left to go leftwards, a shift to the right gives 10 - 30
    // = -20, which is just the 20 steps already made.
    car_.laneticker += laneStep(side) * laneChange_.duration;
    lane_ += laneStep(side);
}

void Car::backOutTo(Side side) {
    backingOut_ = true;
    shiftLane(side);
}

// Turning back from the left makes the count negative, so the same loop goes on to the right side
// and takes the first step back at once.
bool Car::moveAcrossLanes() {
    for (const Side side : {Side::Left, Side::Right}) {
        if (!isMoving(side)) continue;
        if (checkRaycast(side)) {
            backOutTo(opposite(side));
        } else {
            body_.move(towards(side) * laneChange_.speed);
            car_.laneticker -= laneStep(side);
        }
    }
    if (car_.isChangingLane()) return false;
    // Reached only at a count of zero, which also lets the next touch of the wall roll for a wreck
    // again.
    backingOut_ = false;
    return true;
}

// Moves a thousandth a step towards a random target and waits there. A new target is drawn when
// the count runs out, whether or not the old one was reached.
void Car::wobble(int reach) {
    if (++wobbleCount_ >= wobbleRand_) {
        wobbleRand_ = race_.random.range(10, 60);
        wobbleTarget_ = race_.random.range(-reach, reach);
        wobbleCount_ = 1;
    }
    if (wobblePos_ == wobbleTarget_) return;
    const Side side = wobblePos_ < wobbleTarget_ ? Side::Left : Side::Right;
    body_.move(towards(side) * wobbleStep);
    wobblePos_ += laneStep(side);
}

void Car::offerPush(const Body& pushed) {
    const Car* other = race_.carOf(pushed);
    if (!other) return;
    RaceControl::Entry& entry = race_.control[other->car_.carNum];
    // The pushed car's entry has room for one pusher, so a later offer replaces an earlier one
    // that has not been answered.
    entry.carTandemNum = car_.carNum;
    entry.receivedSpeed = car_.speed;
}

void Car::takeGivenSpeed(bool declines) {
    RaceControl::Entry& own = race_.control[car_.carNum];
    if (own.givenSpeed == 0) {
        tandemPosition_ = own.tandemPosition = 1;
    } else if (declines) {
        // Handed 205, a declining car goes no faster than 204.75 and so falls out of the push. It
        // keeps its old tandemPosition_ and goes on declining until it has let go.
        car_.speed = std::min(car_.speed, own.givenSpeed - declinedPushGap);
    } else {
        car_.speed = own.givenSpeed;
        tandemPosition_ = own.tandemPosition;
    }
    // Cleared so that one answer is used once; without a new push the car is on its own again next
    // step.
    own.givenSpeed = 0;
    // Published whether or not there was a push, because other cars judge this one by it.
    own.carSpeed = car_.speed;
}

std::optional<float> Car::receivedSpeed() const {
    const float received = race_.control[car_.carNum].receivedSpeed;
    if (received == 0) return std::nullopt;
    return received;
}

void Car::handSpeedBack() {
    RaceControl::Entry& own = race_.control[car_.carNum];
    RaceControl::Entry& pusher = race_.control[own.carTandemNum];
    // Clearing the offer keeps the same push from being answered twice.
    own.receivedSpeed = 0;
    // Places count back from the leader, so the pusher of a car in position 2 becomes 3.
    pusher.tandemPosition = tandemPosition_ + 1;
    pusher.givenSpeed = car_.speed;
}

float Car::draftGain(float distance, const Aero& aero) const {
    // With a reach of 11, a car 3.5 ahead gives 7.5 / 750 = 0.01, less the drag. Near the end of
    // the reach the drag outweighs the draft and the result is negative.
    return (maxDraftDistance_ - distance) / 750 - aero.dragDecelMulti;
}

float Car::gainNearTopSpeed() const {
    // About 1 at the margin of 2 below the top speed, 0.51 at 1 below, and only 0.01 at the top,
    // so the gain fades without a jump.
    return 0.01F + 0.5F * std::max(variTopSpeed_ - car_.speed, 0.0F);
}

float Car::dragNearTopSpeed() const {
    // Runs from 1 at the margin to 2 at the top speed and above.
    return 2 - 0.5F * std::max(variTopSpeed_ - car_.speed, 0.0F);
}

bool Car::heatEngine(float distance, float hottestDistance) {
    // The hottest an engine can get depends on the gap: 1.5 behind a car it heats only while below
    // 260.
    if (engineTemp_ >= 275 - 10 * distance) {
        coolInCleanAir();
        return false;
    }
    // At 0.5 beyond hottestDistance this adds 0.01 a step; the divisor's floor holds it to 0.1 at
    // the nearest.
    engineTemp_ += 0.005F / std::max(distance - hottestDistance, leastHeatDivisor);
    return true;
}

void Car::coolInCleanAir() {
    // A thousandth of the excess, so 260 loses 0.05 a step and the engine nears coolTemp ever more
    // slowly.
    engineTemp_ -= (engineTemp_ - coolTemp) / 1000;
}

void Car::blowEngineAtLimit() {
    if (engineTemp_ < tempLimit_) return;
    car_.blownEngine = true;
    car_.engineSmoke.playing = true;
}

void Car::loseSpeedInWreck() {
    if (car_.speed > controlSpeed) car_.speed -= 0.005F;
}

void Car::shareWreckDecel(const CarState& other) {
    // Moves only this car, halfway to the other; the other car does its own half when its contact
    // is handled.
    car_.wreckDecel += (other.wreckDecel - car_.wreckDecel) * 0.5F;
}

void Car::startSparks(Side side) {
    (side == Side::Left ? car_.sparksLeft : car_.sparksRight).playing = true;
    // The test leaves endlessSparks alone, so a brush with something does not cut short the sparks
    // of a wreck.
    if (sparksCooldown_ < longestContactSparks) sparksCooldown_ = race_.random.range(5, longestContactSparks);
}

void Car::playBothSparks() {
    car_.sparksLeft.playing = car_.sparksRight.playing = true;
    sparksCooldown_ = endlessSparks;
}

void Car::stopSparks() {
    car_.sparksLeft.playing = car_.sparksRight.playing = false;
    sparksCooldown_ = 0;
}

void Car::countDownSparks() {
    // Stops at 1 because 0 means that no count is running. stopSparks() then sets it to 0.
    if (sparksCooldown_ > 0 && --sparksCooldown_ == 1) stopSparks();
}

}  // namespace corvane
