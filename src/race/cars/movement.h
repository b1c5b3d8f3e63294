/*
 * Declares the player's car, whose methods are spread over three sources: the step and its
 * controls, the air around the car, and contacts with the wreck they lead to. They work together
 * through the fields below and the state inherited from Car, with runStep() as the entry for each
 * step and the contact methods called in between.
 */
#pragma once

#include "race/cars/car.h"
#include "race/state/player_state.h"

namespace corvane {

// The player's car.
class Movement final : public Car {
public:
    Movement(Race& race, CarState& car, Body& body, int startLane);

    void runStep() override;

    void changeLane(Side side);
    void releaseSteering();
    // Just a flag: brake() slows the car in the next run, and until the release exchangePush()
    // takes no speed from behind.
    void holdBrake() { player_.brakesOn = true; }
    void releaseBrake() { player_.brakesOn = false; }

    // Counts one of the computer's cars into the wreck.
    void incrTotalWreckers();

private:
    // movement.cpp
    void applyDriverType();
    void applyTuning();
    void run();
    void brake();
    void steer();
    void keepOffApronAndWall();
    void updateHUD();

    // movement_draft.cpp
    void exchangePush();
    void draft(float distance);
    void runInCleanAir();
    void takeAirFromBehind();
    void bump(const std::optional<RayHit>& front);

    // movement_wreck.cpp
    void contactBegins(const Body& touched, const Car* other) override;
    void contactStays(const Car* other) override;
    void contactEnds() override;
    void collectDamage(const Car* other);
    bool canWreck() const;
    void startWreck();
    void reportWreckStart();
    void wreckPhysics();
    void fallBack();
    void endWreck();
    void reportWreckEnd();

    PlayerState& player_;
    // The car's own copy, because wreckPhysics() counts its seriesSpeedDiff down.
    PlayerHandling handling_;
    float topSpeed_ = 0;
    float randTopend_ = 0;
    float dominatorDrag_ = 0;
    float customAccelF_ = 0;
    float draftFactor_ = 1;
    float draftBarReach_ = 10;
    // The distance last drafted at, or the bar's full reach in clean air; hudDraftStrength_ trails
    // behind it.
    float draftDist_ = 10;
    float hudDraftStrength_ = 10;
    float raceTime_ = 0;
    float wreckSpeed_ = 0;  // the speed with the wreck's deceleration, a step ago
};

}  // namespace corvane
