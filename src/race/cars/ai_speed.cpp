/*
 * Works out how the cars around it change a running car's speed and engine heat. Pushes pass
 * through the race's control table: bump() offers this car's speed to the car ahead, which answers
 * in its own exchangePush(), and the pusher takes the answer up in a later step. updateSpeed()
 * then adds draft or drag, air from behind and the losses for bumping, cooling and a blown engine.
 * It relies on the rays of the last castRays() and on this step's top speed.
 */
#include "race/cars/ai_movement.h"
#include "race/race.h"
#include "race/track_geometry.h"

// The air around one of the computer's cars: drafting, pushing and engine heat.
namespace corvane {
namespace {

constexpr float firstPushShare = 0.25F;
constexpr float hottestDistance = 0.85F;
// A leader pushed to within this of its top speed swerves out of the push.
constexpr float evadeMargin = 3;

}  // namespace

void AIMovement::exchangePush() {
    const int maxTandem = race_.state.layout.type == TrackType::Plate ? 3 : 2;
    // The leader of a push is in position 1. On a track that allows two, the third car is in
    // position 3 and so declines.
    takeGivenSpeed(coolEngine_ || tandemPosition_ > maxTandem);
    const std::optional<float> received = receivedSpeed();
    if (!received) return;
    if (initialContact_) {
        car_.speed += handling_.aero.backdraftMulti;
    } else {
        takeFirstPush(*received - car_.speed);
    }
    // Has to follow the speed changes above, because the speed handed back is the one the pusher
    // locks on to.
    handSpeedBack();
}

// The first push passes on a quarter of the difference: a car at 203 pushed at 207 goes to 204. A
// slower pusher gives a negative difference and costs speed.
void AIMovement::takeFirstPush(float difference) {
    const auto wreckFreq = static_cast<float>(race_.setup.wreckFreq);
    const float force = std::abs(difference);
    // Rolled out of a thousand, so the same wreckProbability() weighs a tenth of what it does at
    // the wall. A blown engine needs less force and no luck.
    if (force > 6 - wreckFreq && race_.random.range(0, 1000) <= wreckProbability()) startWreck();
    if (car_.blownEngine && force > 4 - wreckFreq) startWreck();
    initialContact_ = true;
    car_.speed += firstPushShare * difference;
}

void AIMovement::updateSpeed() {
    // An offset of 0 gives 1, and an offset of 40 gives 0.9, which weakens draft and drag alike.
    const float draftFactor = (200 - 0.5F * race_.state.director.carSpeedOffset) / 200;
    // A cooling car is treated as in clean air even behind another, so it gains no draft and its
    // engine cools.
    if (rays_.front && !coolEngine_) {
        draft(rays_.front->distance, draftFactor);
    } else {
        runInCleanAir(draftFactor);
    }
    if (rays_.rear) takeAirFromBehind(rays_.rear->distance);
    bump();
    if (coolEngine_) backOffToCool();
    if (car_.blownEngine && car_.speed > brakeFloor) car_.speed -= brakeDecel;
}

void AIMovement::draft(float distance, float draftFactor) {
    if (car_.speed < variTopSpeed_) {
        float gain = draftGain(distance, handling_.aero);
        if (!hasSpeedToGain()) gain *= gainNearTopSpeed() * draftFactor;
        car_.speed += gain * draftFactor;
    }
    // Backs out 2 degrees early: with a limit of 261, cooling starts above 259, while the engine
    // is still whole.
    if (heatEngine(distance, hottestDistance) && engineTemp_ > tempLimit_ - 2) coolEngine_ = true;
    blowEngineAtLimit();
}

void AIMovement::runInCleanAir(float draftFactor) {
    if (car_.speed > controlSpeed) {
        // Skill lowers the drag, and a dominator's counts double: at level 10 the relief is 0.0013
        // instead of 0.0007.
        float drag = handling_.aero.dragDecelMulti - aiLevel_ / (dominator_ ? 7500.0F : 15000.0F);
        if (!hasSpeedToGain()) drag *= dragNearTopSpeed();
        car_.speed -= drag * draftFactor;
    }
    coolInCleanAir();
}

// Any car within reach of the rear ray helps; one close enough to bump adds a fifth of
// backdraftMulti on top.
void AIMovement::takeAirFromBehind(float distance) {
    const Aero& aero = handling_.aero;
    if (hasSpeedToGain()) car_.speed += aero.backdraftMulti + aiLevel_ / 1500;
    if (distance > aero.bumpDraftDistTrigger) return;
    if (hasSpeedToGain()) car_.speed += aero.backdraftMulti / 5;
    if (&race_.ticker.getRaceLeader() == &car_ && car_.speed > variTopSpeed_ - evadeMargin) evadeDraft();
}

void AIMovement::bump() {
    const float trigger = handling_.aero.bumpDraftDistTrigger;
    if (rays_.front && rays_.front->distance <= trigger) {
        offerPush(*rays_.front->body);
        // Taken off after the offer, so the car ahead hears the full speed while the pusher eases
        // back from its bumper.
        car_.speed -= (trigger - rays_.front->distance) / handling_.coolOffInv;
    } else {
        // A car that pushes nobody leads its own line, which also ends the declining of a car that
        // was too far back in a tandem.
        tandemPosition_ = race_.control[car_.carNum].tandemPosition = 1;
    }
}

// Cooling ends with the gap, not the temperature: once nothing is within coolOffSpace the car may
// draft again.
void AIMovement::backOffToCool() {
    if (rays_.front && rays_.front->distance <= handling_.coolOffSpace) {
        car_.speed -= (handling_.coolOffSpace - rays_.front->distance) / handling_.coolOffInv;
    } else {
        coolEngine_ = false;
    }
}

}  // namespace corvane
