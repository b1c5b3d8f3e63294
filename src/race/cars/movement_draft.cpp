/*
 * Works out what the air and the neighbours do to the player's speed. A step first settles pushes
 * from behind, then drafts or runs in clean air, and last takes air from a car behind and pushes
 * the one ahead. The flag initialContact_ links the steps: the first push sets it, and a gap
 * behind clears it.
 */
#include "race/cars/movement.h"
#include "race/race.h"
#include "race/track_geometry.h"

// The air around the player's car: drafting, pushing and being pushed.
namespace corvane {
namespace {

constexpr float firstPushShare = 0.25F;
constexpr float hardPush = 2;
constexpr float hottestDistance = 0.75F;
constexpr float overspeedGain = 0.0001F;
constexpr float overspeedLoss = 0.01F;

}  // namespace

void Movement::exchangePush() {
    takeGivenSpeed(player_.brakesOn);
    const std::optional<float> received = receivedSpeed();
    if (!received) return;
    // Braking refuses the speed, but the exchange is still answered below.
    if (!player_.brakesOn) {
        if (initialContact_) {
            // Later steps of the same contact bring just this small gain, so the large share below
            // is paid once.
            car_.speed += handling_.aero.backdraftMulti;
        } else {
            const float difference = *received - car_.speed;
            if (car_.blownEngine && std::abs(difference) > hardPush) startWreck();
            initialContact_ = true;
            // A quarter of the difference: a push at 208 into a car at 204 adds 1.
            car_.speed += firstPushShare * difference;
        }
    }
    handSpeedBack();
}

void Movement::draft(float distance) {
    draftDist_ = distance;
    if (car_.speed < variTopSpeed_) {
        float gain = draftGain(distance, handling_.aero);
        if (!hasSpeedToGain()) gain *= gainNearTopSpeed();
        car_.speed += gain * draftFactor_;
    } else {
        player_.overspeed += overspeedGain;
        // At the top the speed is pinned, and the overspeed alone lets it creep on by 0.0001 a
        // step. Clean air takes that back a hundred times faster.
        car_.speed = variTopSpeed_ + player_.overspeed;
    }
    heatEngine(distance, hottestDistance);
    blowEngineAtLimit();
}

void Movement::runInCleanAir() {
    if (car_.speed > controlSpeed) {
        const float drag = handling_.aero.dragDecelMulti;
        car_.speed -= (hasSpeedToGain() ? drag + dominatorDrag_ : drag * dragNearTopSpeed()) * draftFactor_;
    }
    coolInCleanAir();
    player_.overspeed = player_.overspeed > 0 ? player_.overspeed - overspeedLoss : 0;
    // The full reach stands for no draft and lets the bar sink to empty.
    draftDist_ = draftBarReach_;
}

void Movement::takeAirFromBehind() {
    const Aero& aero = handling_.aero;
    const std::optional<RayHit> rear = raycast({0, 0}, behind, aero.draftAirCushion);
    if (rear && hasSpeedToGain()) car_.speed += aero.backdraftMulti;
    // Clears the contact once the car behind is out of bumping range, so that its next touch
    // counts as a first push again.
    if (!rear || rear->distance > aero.bumpDraftDistTrigger) {
        initialContact_ = false;
    } else if (hasSpeedToGain()) {
        // Comes on top of the gain above: with 0.0045, a car this close gives 0.0054 in all.
        car_.speed += aero.backdraftMulti / 5;
    }
}

void Movement::bump(const std::optional<RayHit>& front) {
    const bool bumping = front && front->distance <= handling_.aero.bumpDraftDistTrigger;
    if (bumping) {
        if (hasSpeedToGain()) car_.speed += handling_.aero.backdraftMulti + customAccelF_;
        offerPush(*front->body);
    }
    if (!bumping || car_.blownEngine) tandemPosition_ = 1;
}

}  // namespace corvane
