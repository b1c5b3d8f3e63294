/*
 * Sets up one of the computer's cars from its driver and the dice, then drives it step by step.
 * Each step first settles the push hand-shake and then follows one of four courses: pacing,
 * wrecking, drifting back after a wreck, or running. After the bodies have moved, afterMove()
 * casts the rays that the next step's speed and lane decisions read. The top speed is worked out
 * anew each step, before anything compares the car's speed with it.
 */
#include "race/cars/ai_movement.h"

#include "catalogue/driver_names.h"
#include "race/race.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

// A car decides once in this many steps, each on the step that its number picks.
constexpr int logicCycle = 10;
constexpr float baseTopSpeed = 206;
constexpr int wobbleReach = 100;
constexpr float sideRayOffset = 0.99F;
constexpr float unreachableTemp = 999;
// The share of the player's wreck deceleration by which the running cars pull away.
constexpr float speedDiffPadding = 0.2F;

}  // namespace

AIMovement::AIMovement(Race& race, CarState& car, Body& body, int lane)
    : Car(race, car, body, lane),
      handling_(aiHandling(race.setup.fieldPhysicsModel)),
      aiLevel_(static_cast<float>(race.setup.aiLevel)) {
    Random& random = race.random;
    // Between -1.5 and 1.5 in hundredths, kept for good and added to both the top speed and the
    // floor.
    speedRand_ = static_cast<float>(random.range(-150, 150)) / 100;
    laneRest_ = random.range(100, 1000);
    wreckSlideRand_ = random.range(5.0F, 15.0F);
    wreckFlatRand_ = random.range(-3.0F, 0.0F);
    wreckMassRand_ = random.range(-0.5F, 0.5F);

    carRarity_ = race.cars.getRarity(car.look.car);
    engineTemp_ = static_cast<float>(random.range(210, 215));
    // A rarity of 2 gives a limit of 261. heatEngine() stops heating at 275 - 10 * distance, so
    // that limit is reached only less than 1.4 behind a car, and unreachableTemp not at all.
    tempLimit_ = race.setup.modifiers.noCautionMod ? unreachableTemp : static_cast<float>(carRarity_ + 259);
    maxDraftDistance_ = static_cast<float>(carRarity_ + 9);
    // Comes after maxDraftDistance_ is set, because a Closer adds to it.
    if (DriverNames::isOfficialSeries(car.look.car.carset)) applyDriverType();
}

void AIMovement::applyDriverType() {
    const CarId& id = car_.look.car;
    const int carClass = race_.setup.aiCarClass;
    const std::optional<DriverType> type = race_.cars.getType(id);
    dominator_ = type == DriverType::Dominator;
    laneChange_ = laneChangeFor(id.carset, type == DriverType::Strategist ? std::optional(carClass) : std::nullopt);
    // A rarity of 2 gives 70 per cent; a rarity of 4 would give 100 and is held at 95. Other types
    // keep the default of Car.
    if (type == DriverType::Intimidator) dooredStrength_ = std::min(95, 40 + 15 * carRarity_);
    if (type == DriverType::Closer) maxDraftDistance_ += static_cast<float>(carClass);
}

void AIMovement::runStep() {
    tick_ = (tick_ + 1) % logicCycle;
    if (!car_.isWrecking) countDownSparks();
    // With rarity 2, level 10 and lane 1 this is 206 + 0.5 + 2.5 + 0.6 = 209.6, plus speedRand_.
    // Lanes count up towards the inside, so each lane inwards costs 0.2.
    variTopSpeed_ = baseTopSpeed + speedRand_ + 0.25F * static_cast<float>(carRarity_) + 0.25F * aiLevel_ +
                    static_cast<float>(laneInv()) / 5;
    // Done on every course, so that a push offered to a pacing or wrecked car is still answered
    // and cleared.
    exchangePush();
    if (race_.state.director.pacing) {
        car_.speed = paceSpeed;
    } else if (car_.isWrecking) {
        wreckPhysics();
        loseSpeedInWreck();
    } else if (car_.wreckOver) {
        driftBack();
    } else {
        run();
    }
}

void AIMovement::run() {
    ++holdLane_;
    updateSpeed();
    limitSpeedAndMove();
    // Car 13 decides when tick_ is 3, which spreads the field's decisions over the cycle. A change
    // booked here takes its first step in moveAcrossLanes() below.
    if (tick_ == car_.carNum % logicCycle) draftLogic();
    wobble(wobbleReach);
    if (moveAcrossLanes()) movingLane_ = false;
    keepOffApronAndWall();
}

void AIMovement::afterMove() {
    Car::afterMove();
    if (!race_.state.director.pacing && !car_.hasCrashed()) castRays();
}

void AIMovement::limitSpeedAndMove() {
    // Drops just below the limit: with a top speed of 209.6, a car at 210 goes to 209.5.
    if (car_.speed > variTopSpeed_) car_.speed = variTopSpeed_ - 0.1F;
    const float floor = controlSpeed + speedRand_ + 0.125F * static_cast<float>(carRarity_ + laneInv());
    // Applied last, so the floor wins over the losses from braking, drag and contacts.
    car_.speed = std::max(car_.speed, floor);

    const CarState& player = race_.state.playerCar();
    // wreckDecel falls below zero as a wreck slows. At -50 the padding is -10, so this car moves
    // as if 10 faster while its own speed stays as it was.
    const float padding = player.isWrecking ? player.wreckDecel * speedDiffPadding : 0;
    body_.move(ahead * stepDistance(car_.speed - padding));
}

void AIMovement::keepOffApronAndWall() {
    const float x = body_.position().x;
    if (x <= apronLineX(race_.state.layout.lanes)) backOutTo(Side::Right);
    if (x < wallX) return;
    // backOutTo() sets backingOut_, so the dice are rolled once for a brush with the wall and not
    // again on each step until the car has settled.
    if (!backingOut_) {
        const bool unlucky = race_.random.range(0, 100) <= wreckProbability();
        if (unlucky || race_.has(RaceModifier::Delicate) || (hitByPlayer_ && race_.isLastLap())) startWreck();
    }
    backOutTo(Side::Left);
    car_.speed -= 1;
}

void AIMovement::castRays() {
    rays_.front = raycast({0, 0}, ahead, maxDraftDistance_);
    rays_.rear = raycast({0, 0}, behind, handling_.aero.draftAirCushion);
    for (const Side side : {Side::Left, Side::Right}) {
        float gap = sideRayLength;
        for (const Vec2 end : {ahead, behind}) {
            // The second ray reaches only as far as the first one's hit. If the front corner finds
            // 0.7 and the rear one 0.55, the gap ends as 0.55.
            if (const auto hit = raycast(end * sideRayOffset, towards(side), gap)) gap = hit->distance;
        }
        rays_.sideGap[static_cast<int>(side)] = gap;
    }
}

}  // namespace corvane
