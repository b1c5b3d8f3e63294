/*
 * Decides what a contact does to a car and runs its wreck from the first spin until it stands
 * still. Contacts may cost speed, turn back a lane change, knock the car out of its lane or call
 * startWreck(), which refuses a car that has already crashed. From then on runStep() calls
 * wreckPhysics() each step until the deceleration passes stoppedDecel. endWreck() then switches
 * the car to driftBack(), and new contacts no longer affect it.
 */
#include "engine/core/log.h"
#include "race/cars/ai_movement.h"
#include "race/race.h"
#include "race/race_objects.h"

// The contacts and the wreck of one of the computer's cars.
namespace corvane {
namespace {

constexpr float contactLoss = 0.5F;
constexpr float dooredGap = 0.52F;
constexpr float sparksGap = 0.51F;
constexpr float leastBroadside = 0.2F;
constexpr float decelPerStep = 0.45F;
constexpr float stoppedDecel = -200;

// The chance in per cent, though takeFirstPush() rolls it against a thousand.
int calcWreckProb(int wreckFreq) {
    if (wreckFreq == RaceSetup::wrecksOff) return 0;
    return wreckFreq == RaceSetup::moreWrecks ? 20 : 5;
}

}  // namespace

void AIMovement::contactBegins(const Body& touched, const Car* other) {
    if (car_.wreckOver) return;
    if (race_.has(RaceModifier::Delicate)) startWreck();
    wreckIfBlown("Contact");
    // Also reached by a car that the lines above have just set wrecking, which then shares its
    // deceleration in this same contact.
    if (other && car_.isWrecking) {
        const float before = car_.wreckDecel;
        shareWreckDecel(other->state());
        // Meeting a car at -20 while at -40 brings this one to -30 and adds 10 to its damage.
        if (!other->state().isPlayer) car_.wreckDamage += car_.wreckDecel - before;
    } else if (other && other->state().isWrecking) {
        startWreck();
    }
    // Asks for the state and not whether startWreck() was called, since that may have refused. A
    // car still running goes on to take the ordinary knock.
    if (car_.isWrecking) return;

    getKnockedAbout(other);
    car_.speed -= contactLoss;
    if (touched.name() == outerWallName) startSparks(Side::Right);
    for (const Side side : {Side::Left, Side::Right}) {
        // The rays were cast after the move and before the contacts, so a gap this small tells on
        // which side the touch is.
        if (other && !sideClear(side, sparksGap)) startSparks(side);
    }
}

// A lane change that meets something is turned back; a settled car may be knocked out of its lane.
void AIMovement::getKnockedAbout(const Car* other) {
    if (car_.isChangingLane()) {
        for (const Side side : {Side::Left, Side::Right}) {
            if (isMoving(side) && checkRaycast(side)) backOutTo(opposite(side));
        }
        // A car between lanes cannot be doored, nor is the player's touch remembered.
        return;
    }
    // Read by keepOffApronAndWall(), where on the last lap it makes touching the wall start a
    // wreck without regard to the dice.
    if (other && other->state().isPlayer) hitByPlayer_ = true;
    for (const Side side : {Side::Left, Side::Right}) {
        // A wall has a chance of 0. The car is sent away from the side on which it was hit.
        if (doored(side, other ? other->dooredStrength() : 0)) changeLane(opposite(side));
    }
}

bool AIMovement::doored(Side side, int chance) {
    return race_.random.range(0, 100) <= chance && !sideClear(side, dooredGap);
}

void AIMovement::contactStays(const Car* other) {
    wreckIfBlown("Continued Contact");
    if (!other || !other->state().isWrecking) return;
    if (car_.isWrecking) {
        // Repeated for as long as the contact lasts, so cars that are locked together draw towards
        // one deceleration.
        shareWreckDecel(other->state());
    } else {
        startWreck();
    }
}

void AIMovement::contactEnds() {
    wreckIfBlown("Contact End");
}

void AIMovement::wreckIfBlown(std::string_view when) {
    // startWreck() makes the same checks; they are repeated here so that the log does not report a
    // wreck that will not happen.
    if (!car_.blownEngine || car_.hasCrashed() || !race_.wrecksAllowed()) return;
    logLine("{} - Blown Engine", when);
    startWreck();
}

// Overtime spares the field until its last lap.
int AIMovement::wreckProbability() const {
    return race_.state.director.overtime && !race_.isLastLap() ? 0 : calcWreckProb(race_.setup.wreckFreq);
}

void AIMovement::startWreck() {
    // Callers may ask freely and more than once: a crashed car is not counted, damaged or spun
    // again.
    if (car_.hasCrashed() || !race_.wrecksAllowed()) return;
    Random& random = race_.random;
    if (random.range(1, 10) <= 3) playBothSparks();
    race_.player().incrTotalWreckers();
    ++car_.wreckDamage;
    race_.director.throwCaution();
    // Taken off decelPerStep on each step, so this car's wreck loses between 0.35 and 0.44 a step.
    randDecel_ = random.range(0.01F, 0.1F);
    wreck_.start(race_.physics, {.extraMass = wreckMassRand_,
                                 .windForce = random.range(-10.0F, 10.0F),
                                 .spin = 10 * random.range(-0.5F, 0.35F),
                                 .sparksEndSpeed = static_cast<float>(random.range(-179, -129)),
                                 .maxSparks = static_cast<float>(random.range(5, 30))});
    // Comes last, when the tally, the damage, the caution and the wreck itself are in place.
    race_.judge.checkMomentsCriteria(Criterion::CarWrecks);
    race_.judge.checkMomentsCriteria(Criterion::CarWrecksAlso);
}

void AIMovement::wreckPhysics() {
    // Without this floor a car sliding nose first would have a band of zero in updateWindForce(),
    // and its wind force would not change.
    const float broadside = std::max(wreck_.broadside(), leastBroadside);
    wreck_.baseDecel -= decelPerStep - randDecel_;
    updateWindForce(broadside);
    // Set after updateWindForce(), so the wind force follows the deceleration of the step before.
    wreck_.targetForce = car_.wreckDecel;
    // On a turn the push weakens as the wreck goes on: with a wreckSlideRand_ of 12 and a
    // baseDecel of -51 it is 12 - 10 = 2. On a straight it keeps one small value for the whole
    // wreck.
    wreck_.push(race_.state.director.onTurn ? wreckSlideRand_ + (wreck_.baseDecel + 1) / 5 : wreckFlatRand_);
    wreck_.updateWreckDecel(broadside);
    wreck_.settle();
    wreck_.showSparks();
    wreck_.showTireSmoke(broadside);
    if (car_.wreckDecel < stoppedDecel) endWreck();
}

void AIMovement::updateWindForce(float broadside) {
    const float band = 2 * broadside * WreckBody::forceSmoothing;
    const float shortfall = wreck_.targetForce - wreck_.windForce;
    // Moves by one band at a time and holds once within it, so the force does not swing about its
    // target. With a band of 0.5, going from -10 towards -20 first gives -10.5.
    if (std::abs(shortfall) > band) wreck_.windForce += std::copysign(band, shortfall);
}

void AIMovement::endWreck() {
    car_.speed = 0;
    car_.isWrecking = false;
    // runStep() tests isWrecking before wreckOver, so both must change here for the car to start
    // drifting back.
    car_.wreckOver = true;
    car_.tireSmoke = {.cleared = true};
    stopSparks();
}

// A car that stands on the track falls back as fast as the player drives on.
void AIMovement::driftBack() {
    car_.speed = 0;
    wreck_.targetForce = -race_.state.player.dashboard.speedoSpeed;
    // Fully broadside gives the widest band, so the car takes up the player's changes of speed
    // quickly.
    updateWindForce(1);
    wreck_.push(0);
}

}  // namespace corvane
