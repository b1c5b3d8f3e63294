#include "race/effects/car_damage.h"

#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "race/race_runner.h"
#include "race/state/race_state.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

// The smaller the body is in its own units, the deeper its dents look.
constexpr Vec2 bodyLocalSize{9, 6};

BodyShape liveryShape() {
    BodyShape shape = bodyGrid(CarDamage::vertsX, CarDamage::vertsY, bodyLocalSize, 2.0F * carHalfSize);
    // A livery is painted with its nose to the left.
    shape.toCar = Affine::scaling({-1, -1}) * shape.toCar;
    return shape;
}

}  // namespace

CarDamage::CarDamage(const RaceRunner& runner, CarState& car, Random& random)
    : body(car, liveryShape()),
      debris(car, body, random),
      sparks(car, body, random),
      runner_(runner),
      car_(car),
      dents_(car, body, random) {
    body.ConfigureCore(CockpitZones::Get(car.look.car.carset));
    body.Dented = [this](Vec2 worldPoint, float dentGained) { debris.onDented(worldPoint, dentGained); };
}

void CarDamage::afterStep() {
    const bool frozen = runner_.state().halted();
    debris.step(frozen);
    sparks.step(frozen, now());
}

void CarDamage::onFrame() {
    dents_.checkWreckOnset(now());
    car_.dent = body.DentAmount();
}

void CarDamage::onContact(const Contact& contact) {
    CarImpactDents::Partner partner;
    if (const int other = contact.other->id(); other >= 0) {
        partner.car = &runner_.state().field[other];
        // A car that is not wrecking takes no dent, and the pack is in touch all race long.
        const CarDamage* damage = car_.isWrecking ? runner_.carObjects()[other]->get<CarDamage>() : nullptr;
        if (damage) partner.body = &damage->body;
    }
    dents_.onContact(contact, partner, now());
}

double CarDamage::now() const {
    return static_cast<double>(runner_.state().steps) * stepSeconds;
}

}  // namespace corvane
