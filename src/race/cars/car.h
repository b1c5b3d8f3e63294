#pragma once

#include <optional>

#include "engine/physics/physics_world.h"
#include "race/cars/handling.h"
#include "race/cars/wreck_body.h"
#include "race/state/car_state.h"

namespace corvane {

class Race;

// Left is towards the inside, right towards the wall.
enum class Side { Left, Right };

constexpr Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

constexpr Vec2 towards(Side side) {
    return {side == Side::Left ? -1 : 1, 0};
}

inline constexpr Vec2 ahead{0, 1};
inline constexpr Vec2 behind{0, -1};

// What the player's car and the computer's have in common: lanes, the push hand-shake, engine heat and sparks.
// The Race owns its cars, their states and their bodies.
class Car {
public:
    virtual ~Car() = default;
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    virtual void runStep() = 0;
    void onContact(const Contact& contact);
    // Once every body has moved, and before the contacts.
    virtual void afterMove();

    const CarState& state() const { return car_; }
    // The chance in per cent that a bump from this car knocks one of the computer's out of its lane.
    int dooredStrength() const { return dooredStrength_; }

protected:
    static constexpr float startSpeed = 203;
    static constexpr float paceSpeed = 202;
    static constexpr float coolTemp = 210;
    // Braking, and a blown engine, take this much a step down to brakeFloor.
    static constexpr float brakeDecel = 0.05F;
    static constexpr float brakeFloor = 195;
    // Nearer to its top speed than this a car gains less from a draft, and nothing from a push.
    static constexpr float topSpeedMargin = 2;
    static constexpr int endlessSparks = 99999;

    Car(Race& race, CarState& car, Body& body, int lane);

    // `other` is null for a wall.
    virtual void contactBegins(const Body& touched, const Car* other) = 0;
    virtual void contactStays(const Car* other) = 0;
    virtual void contactEnds() = 0;

    std::optional<RayHit> raycast(Vec2 offset, Vec2 direction, float length) const;

    // Lanes
    int laneInv() const { return 4 - lane_; }
    // Whether something is right beside either corner on that side.
    bool checkRaycast(Side side) const;
    // Adds one lane change to what the car is doing. Against a running change, that undoes the way it has come.
    void shiftLane(Side side);
    void backOutTo(Side side);
    bool isMoving(Side side) const { return side == Side::Left ? car_.laneticker > 0 : car_.laneticker < 0; }
    // Runs one step of a lane change, or turns it back at an obstacle. True when the car is settled in its lane.
    bool moveAcrossLanes();
    // Drifts about the lane's line by up to `reach` thousandths.
    void wobble(int reach);

    // The push hand-shake
    void offerPush(const Body& pushed);
    // Locks on to the speed handed back by the car it pushed or, when it `declines`, stays below it.
    void takeGivenSpeed(bool declines);
    std::optional<float> receivedSpeed() const;
    void handSpeedBack();

    // Drafting and heat
    bool hasSpeedToGain() const { return car_.speed <= variTopSpeed_ - topSpeedMargin; }
    float draftGain(float distance, const Aero& aero) const;
    // How much of the draft's gain is left, and by how much the drag has grown, within the margin of the top speed.
    float gainNearTopSpeed() const;
    float dragNearTopSpeed() const;
    // Heats the engine `distance` behind a car, the faster the nearer that is to `hottestDistance`. Too far back for
    // its temperature the engine cools instead, and the answer is false.
    bool heatEngine(float distance, float hottestDistance);
    void coolInCleanAir();
    void blowEngineAtLimit();

    // Wrecks and sparks
    void loseSpeedInWreck();
    void shareWreckDecel(const CarState& other);
    void startSparks(Side side);
    void playBothSparks();
    void stopSparks();
    void countDownSparks();

    Race& race_;
    CarState& car_;
    Body& body_;
    WreckBody wreck_;

    int lane_;
    LaneChange laneChange_;
    bool backingOut_ = false;
    int dooredStrength_ = 25;

    int carRarity_ = 0;
    float maxDraftDistance_ = 0;
    float variTopSpeed_ = 0;  // this step's
    int tandemPosition_ = 1;
    bool initialContact_ = false;

    float engineTemp_ = coolTemp;
    float tempLimit_ = 0;
    int sparksCooldown_ = 0;

private:
    int wobbleCount_ = 1;
    int wobblePos_ = 0;
    int wobbleTarget_ = 0;
    int wobbleRand_;
};

}  // namespace corvane
