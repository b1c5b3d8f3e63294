#pragma once

#include <array>
#include <string_view>

#include "race/cars/car.h"

namespace corvane {

// Whether a car that is `closing` faster than the one `distance` ahead of its nose should pass now.
bool timedPass(float distance, float closing, const AIHandling& handling);

// One of the computer's cars.
class AIMovement final : public Car {
public:
    AIMovement(Race& race, CarState& car, Body& body, int lane);

    void runStep() override;
    void afterMove() override;

private:
    // What the car saw at the end of its last step.
    struct Rays {
        std::optional<RayHit> front;
        std::optional<RayHit> rear;
        std::array<float, 2> sideGap{sideRayLength, sideRayLength};  // by Side: the nearer of that side's two hits
    };
    // The neighbouring lanes that would do.
    struct Choice {
        bool left = false;
        bool right = false;
    };
    static constexpr float sideRayLength = 1;

    // ai_movement.cpp
    void applyDriverType();
    void run();
    void limitSpeedAndMove();
    void keepOffApronAndWall();
    void castRays();

    // ai_decisions.cpp
    void draftLogic();
    void followOrPass(const RayHit& front);
    void tryPass(bool timed, float distance);
    void slowUp(float distance);
    void findClearLane();
    void findDraft();
    void avoidWreck();
    void evadeDraft();
    void changeLane(Side side);
    void changeLane(Choice choice);
    bool sideClear(Side side, float within = sideRayLength) const;
    std::optional<RayHit> lookAlongLane(Side side, float length) const;
    float getOpponentSpeed(const RayHit& hit) const;
    bool isWreck(const RayHit& hit) const;
    bool opponentIsWrecking(const RayHit& hit) const;

    // ai_speed.cpp
    void exchangePush();
    void takeFirstPush(float difference);
    void updateSpeed();
    void draft(float distance, float draftFactor);
    void runInCleanAir(float draftFactor);
    void takeAirFromBehind(float distance);
    void bump();
    void backOffToCool();

    // ai_wreck.cpp
    void contactBegins(const Body& touched, const Car* other) override;
    void contactStays(const Car* other) override;
    void contactEnds() override;
    void wreckIfBlown(std::string_view when);
    void getKnockedAbout(const Car* other);
    bool doored(Side side, int chance);
    int wreckProbability() const;
    void startWreck();
    void wreckPhysics();
    void updateWindForce(float broadside);
    void endWreck();
    void driftBack();

    AIHandling handling_;
    float aiLevel_;
    float speedRand_ = 0;
    bool dominator_ = false;
    bool coolEngine_ = false;
    Rays rays_;

    int tick_ = 0;
    int holdLane_ = 0;  // steps since the last lane change began
    int laneRest_ = 0;  // after this many the car passes without a reason
    bool movingLane_ = false;
    bool hitByPlayer_ = false;

    float wreckSlideRand_ = 0;
    float wreckFlatRand_ = 0;
    float wreckMassRand_ = 0;
    float randDecel_ = 0;
};

}  // namespace corvane
