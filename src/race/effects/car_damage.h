#pragma once

#include "engine/scene/component.h"
#include "race/effects/car_body_damage.h"
#include "race/effects/car_impact_dents.h"
#include "race/effects/damage_particles.h"

namespace corvane {

class RaceRunner;

// The damage of one car, on its scene object. Only the cars of a built-in carset have it. The view draws the livery on
// `body`, gives `debris` that livery, and gives both effects somewhere to emit.
class CarDamage final : public Component {
public:
    // The body's grid: it lies on the livery picture evenly, in rows from the top left corner.
    static constexpr int vertsX = 17;
    static constexpr int vertsY = 9;

    CarDamage(const RaceRunner& runner, CarState& car, Random& random);

    void afterStep() override;
    void onFrame() override;
    void onContactBegin(const Contact& contact) override { onContact(contact); }
    void onContactStay(const Contact& contact) override { onContact(contact); }

    CarBodyDamage body;
    CarDamageDebris debris;
    CarDamageSparks sparks;

private:
    void onContact(const Contact& contact);
    double now() const;

    const RaceRunner& runner_;
    CarState& car_;
    CarImpactDents dents_;
};

}  // namespace corvane
