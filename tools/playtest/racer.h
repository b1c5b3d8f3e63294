#pragma once

#include <vector>

#include "playtest/pilot.h"

namespace corvane::playtest {

// A decent player. A few times a second it pictures the next seconds for each lane change it could make, now or a
// little later, and follows the one that gets it furthest. It brakes for wrecks and for a hot engine.
class Racer final : public Pilot {
public:
    Racer() { traffic_.reserve(carNumberCount); }

    void drive(const RaceState& race, RaceButtons& buttons) override;

private:
    // Another car, placed relative to the player's in z.
    struct Traffic {
        Vec2 position;
        float targetX;  // where its lane change ends
        float speed;
        bool wreck;
        bool follows;  // behind the player, in the same lane
    };
    // The player's car at one moment of a plan.
    struct Ghost {
        Vec2 position;
        float speed;
        bool changingLane = false;
        float draftDistance = 0;
        bool pushed = false;
        bool crashed = false;
        float cost = 0;
    };
    struct Plan {
        float targetX;
        int delay;  // steps until the lane change begins
    };

    void watchTraffic(const RaceState& race);
    bool mustBrake(const RaceState& race) const;
    Plan bestPlan(const RaceState& race) const;
    float imagine(const RaceState& race, const Plan& plan) const;
    static void meet(Ghost& ghost, const Traffic& other, float steps);
    void finishHeldSteering(const RaceState& race, RaceButtons& buttons);

    std::vector<Traffic> traffic_;
    float steeringTo_ = 0;
    int steeringWay_ = 0;  // the sign of the way in x, while a control is held
};

}  // namespace corvane::playtest
