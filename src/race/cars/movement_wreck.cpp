/*
 * Handles what happens when the player's car touches something, and the wreck that may follow.
 * Contacts gather damage, turn back a lane change or call startWreck(), which asks canWreck() and
 * then hands the car to the physics. From then on wreckPhysics() shapes the slide in each step
 * until the car has no speed left and endWreck() reports it. The deceleration in the car state
 * ties these together: contacts alter it, and forces, damage and effects read it.
 */
#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "race/cars/movement.h"
#include "race/race.h"
#include "race/race_objects.h"
#include "race/track_geometry.h"

// The player's contacts and wreck.
namespace corvane {
namespace {

constexpr float contactLoss = 0.2F;
constexpr int bigCrashCars = 20;
constexpr float decelPerStep = 0.42F;
constexpr float slideOnStraight = -3;
constexpr float wallrideRelief = 0.35F;
constexpr Vec2 wallrideForce{10, 40};
constexpr int cautionCallDecel = -90;
constexpr Color engineSmokeColor = Color::rgb(0x87879B);

}  // namespace

void Movement::contactBegins(const Body& touched, const Car* other) {
    const bool outerWall = touched.name() == outerWallName;
    // Tested before this contact can start a wreck, so the first hit is not counted here;
    // startWreck() adds its own point of damage.
    if (car_.isWrecking) collectDamage(other);
    if (race_.has(RaceModifier::Delicate) || car_.blownEngine || (outerWall && race_.has(RaceModifier::Wallride))) {
        startWreck();
    }
    if (other && other->state().isWrecking) {
        // True also if the lines above have just started the wreck, in which case the two cars
        // share their deceleration at once.
        if (car_.isWrecking) {
            shareWreckDecel(other->state());
        } else {
            startWreck();
        }
    }

    for (const Side side : {Side::Left, Side::Right}) {
        // A lane change into an occupied side is turned round. One that is already backing out is
        // left alone, or the car would flip between two neighbours.
        if (!backingOut_ && isMoving(side) && checkRaycast(side)) backOutTo(opposite(side));
        if (other && checkRaycast(side)) startSparks(side);
    }
    if (outerWall) startSparks(Side::Right);
    car_.speed -= contactLoss;
}

void Movement::collectDamage(const Car* other) {
    // Without a deceleration of its own the car counts as 200, so a first hit by a car at -50
    // costs 250. Between cars at -50 and -80 it costs 30, and a wall at -100 costs 3.
    const float ownDecel = car_.wreckDecel != 0 ? car_.wreckDecel : 200;
    player_.wreckDamage += other ? std::abs(other->state().wreckDecel - ownDecel) : (200 - car_.wreckDecel) / 100;
}

void Movement::contactStays(const Car* /*other*/) {
    if (car_.blownEngine) startWreck();
}

void Movement::contactEnds() {
    if (car_.blownEngine) startWreck();
    // Lasts until the next wreckPhysics(), which takes it as the wind's target before it works out
    // the deceleration anew.
    if (car_.isWrecking) car_.wreckDecel += race_.random.range(2.0F, 5.0F);
}

void Movement::incrTotalWreckers() {
    // Compared for equality, so that later cars do not repeat the call.
    if (++player_.totalWreckers == bigCrashCars) race_.state.phrases.commentate(Phrase::BigCrash);
}

bool Movement::canWreck() const {
    if (car_.hasCrashed()) return false;
    // Wallride outweighs both a race without wrecks and Invincible.
    return race_.has(RaceModifier::Wallride) || (race_.wrecksAllowed() && !race_.has(RaceModifier::Invincible));
}

void Movement::startWreck() {
    // Contacts and brake() call this freely, even in every step; the check makes the repeats do
    // nothing.
    if (!canWreck()) return;
    Random& random = race_.random;
    playBothSparks();
    // The starting point for fallBack(), which works with the change since the step before.
    wreckSpeed_ = car_.speed;
    ++player_.totalWreckers;
    ++player_.wreckDamage;
    race_.state.phrases.commentate(Phrase::Crash);
    race_.director.throwCaution();
    // The spin lies between -3.5 and 3.5, and is zero for a wallride so that the car is not turned
    // off the wall.
    wreck_.start(race_.physics, {.spin = race_.has(RaceModifier::Wallride) ? 0 : 10 * random.range(-0.35F, 0.35F),
                                 .sparksEndSpeed = static_cast<float>(random.range(-179, -129)),
                                 .maxSparks = static_cast<float>(random.range(5, 30))});
    reportWreckStart();
    race_.director.saveRaceFastestLap();
}

void Movement::reportWreckStart() {
    const DirectorState& director = race_.state.director;
    const CriterionReport place = CriterionReport::section(director.turn, director.onTurn);
    MomentsCriteria& judge = race_.judge;
    judge.checkMomentsCriteria(Criterion::WreckStartLocationStraight, place);
    judge.checkMomentsCriteria(Criterion::WreckStartLocationCorner, place);
    judge.checkMomentsCriteria(Criterion::WreckStartPositionHigherThan, {.number = race_.state.order.position});
    judge.checkMomentsCriteria(Criterion::PlayerWrecks);
}

void Movement::wreckPhysics() {
    const DirectorState& director = race_.state.director;
    const bool wallride = race_.has(RaceModifier::Wallride);
    const float broadside = wreck_.broadside();

    // From -0.35 this reaches -42.35 after 100 steps.
    wreck_.baseDecel -= decelPerStep;
    if (!wallride) wreck_.targetForce = car_.wreckDecel;
    // The wind follows its target by at most the broadside itself in a step, as 2 * 0.5 is 1. A
    // car pointing straight down the track catches none.
    wreck_.windForce = moveTowards(wreck_.windForce, wreck_.targetForce, 2 * broadside * WreckBody::forceSmoothing);
    if (director.onTurn && wallride) {
        // Leaves a net loss of 0.07 a step, so the car keeps its speed along the wall through the
        // turn.
        wreck_.baseDecel += wallrideRelief;
        body_.dynamics.force = wallrideForce;
    } else {
        // The push up the banking fades as the car slows: 20 at a base of -1, 10 at -41 and none
        // at -81. On a straight the car slides towards the apron.
        wreck_.push(director.onTurn ? 20 + (wreck_.baseDecel + 1) * 0.25F : slideOnStraight);
    }
    wreck_.updateWreckDecel(broadside);

    // Takes a positive difference out of the speedometer one unit a step, so 30 is gone after 30
    // steps.
    if (handling_.seriesSpeedDiff > 0) --handling_.seriesSpeedDiff;
    const float offsets =
        static_cast<float>(race_.state.layout.speedOffset) + handling_.seriesSpeedDiff + director.carSpeedOffset;
    // A second way to the end beside the speedometer test in runStep(); this one goes by the wind
    // force.
    if (car_.speed - offsets + wreck_.windForce <= 0) return endWreck();

    wreck_.settle();
    // Has to follow settle(), which has just made the car heavier.
    if (wallride) body_.dynamics.mass = WreckBody::startMass;
    // Adds to the force, so it must come after the force has been set above.
    fallBack();
    wreck_.showSparks();
    wreck_.showSmoke(car_.engineSmoke, engineSmokeColor, broadside);
    wreck_.showTireSmoke(broadside);
    if (roundHalfEven(car_.wreckDecel) == cautionCallDecel) race_.state.phrases.commentate(Phrase::Caution);
}

// The car falls back through the field by what its speedometer loses. That is done by a force, so that it runs into
// the cars behind and not through them.
void Movement::fallBack() {
    const float speed = car_.speed + car_.wreckDecel;
    // Stores the new speed while taking the old one. The result is the change in distance per
    // step; dividing it by the step's time twice makes it an acceleration, and the mass makes that
    // a force.
    const float change = stepDistance(speed) - stepDistance(std::exchange(wreckSpeed_, speed));
    body_.dynamics.force.y += body_.mass() * change / (stepSeconds * stepSeconds);
}

void Movement::endWreck() {
    car_.speed = 0;
    car_.wreckDecel = 0;
    car_.isWrecking = false;
    car_.wreckOver = true;
    // The fields not named go back to their defaults, so the gauges drop while the engine's
    // temperature stays.
    player_.dashboard = {.currentGear = 0, .engineTemp = engineTemp_};
    // Reported before the race is stopped, with the wreck already marked as over.
    reportWreckEnd();
    race_.director.stopForPlayerWreck();
}

void Movement::reportWreckEnd() {
    const DirectorState& director = race_.state.director;
    MomentsCriteria& judge = race_.judge;
    judge.checkMomentsCriteria(Criterion::WreckEndLocationLessThanX, {.amount = car_.position.x});
    judge.checkMomentsCriteria(Criterion::WreckEndLocationCorner,
                               CriterionReport::section(director.turn, director.onTurn));
    judge.checkMomentsCriteria(Criterion::WreckTotalCars, {.number = player_.totalWreckers});
    judge.checkMomentsCriteria(Criterion::CarAvoidsWreck);
    judge.checkMomentsCriteria(Criterion::CarAvoidsWreckAlso);
    judge.checkMomentsCriteria(Criterion::PlayerAvoidsWreck);
}

}  // namespace corvane
