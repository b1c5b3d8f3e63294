/*
 * Drives the player's car one step at a time. A step refreshes the dashboard, trades pushes with
 * the neighbours and then paces, wrecks or runs the car. A run settles the speed from drafting,
 * air, bumping and brakes before it steers and moves the body by the result. Speed and lane change
 * live in the shared car state, the brake and steering flags in the player state, where the input
 * methods set them between steps.
 */
#include "race/cars/movement.h"

#include "catalogue/driver_names.h"
#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "race/cars/dashboard.h"
#include "race/race.h"
#include "race/track_geometry.h"
#include "rules/car_progress.h"
#include "save/keys/player.h"
#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr float speedFloor = 199;
constexpr float sparksModDrag = 0.01F;
constexpr int wobbleReach = 110;
// Held steering renews a lane change this short in every step.
constexpr int heldSteeringSteps = 2;
constexpr float hotTemp = 255;
constexpr float draftBarStep = 0.5F;

// A tuning slider's distance from its middle.
float tuning(const Settings& settings, IntKey key) {
    // The setting is clamped to 0 to 100, so the result lies between -50 and 50 even for a stored
    // value out of range.
    constexpr int middle = 50;
    return static_cast<float>(std::clamp(settings.get(key, middle), 0, 2 * middle) - middle);
}

}  // namespace

Movement::Movement(Race& race, CarState& car, Body& body, int startLane)
    : Car(race, car, body, startLane), player_(race.state.player), handling_(playerHandling(race.setup.physicsModel)) {
    topSpeed_ = 208 + static_cast<float>(race.random.range(0, 50)) / 100;
    randTopend_ = static_cast<float>(race.random.range(0, 99)) / 1000;
    tempLimit_ = static_cast<float>(259 + race.random.range(0, 4));
    player_.steersWhileHeld = race.settings.get(keys::steeringType) == 1;
    applyDriverType();
    // The tuning sets the reach of the draft bar, by which updateHUD() below divides.
    applyTuning();
    if (race.has(RaceModifier::Sparks)) playBothSparks();
    updateHUD();
}

void Movement::applyDriverType() {
    const CarId& id = car_.look.car;
    const bool known = race_.setup.playerCarKnown;
    carRarity_ = known ? race_.cars.getRarity(id) : 0;
    // Rarity lengthens the draft: at rarity 3 the car ahead is felt from a distance of 12, and a
    // Closer of class 4 feels it from 16.
    maxDraftDistance_ = static_cast<float>(carRarity_ + 9);
    // Outside an official series the rarity still counts, but the class and the driver type change
    // nothing.
    if (!race_.state.officialSeries) return;

    const int carClass = known ? CarProgress::read(race_.settings, id).carClass : 0;
    const std::optional<DriverType> type = race_.cars.getType(id);
    laneChange_ = laneChangeFor(id.carset, type == DriverType::Strategist ? std::optional(carClass) : std::nullopt);
    // Rarity 3 and class 4 give 15 + 20 + 50 = 85; the cap of 95 holds for the highest cars.
    if (type == DriverType::Intimidator) dooredStrength_ = std::min(95, 5 * carRarity_ + 5 * carClass + 50);
    if (type == DriverType::Dominator) dominatorDrag_ = static_cast<float>(carClass) / 25000;
    if (type == DriverType::Closer) maxDraftDistance_ += static_cast<float>(carClass);
}

void Movement::applyTuning() {
    // The slider's ends give -0.001 and 0.001, which bump() adds to the gain of a step.
    customAccelF_ = tuning(race_.settings, keys::customAcceleration) / 50000;
    // Between 5 and 15, and so never zero as a divisor. Both distances start at the full reach,
    // which shows as an empty bar.
    draftBarReach_ = 10 + tuning(race_.settings, keys::customDraftDistance) / 10;
    draftDist_ = hudDraftStrength_ = draftBarReach_;
}

void Movement::runStep() {
    // This comes first because the next line decides by the speedometer whether the wreck has come
    // to rest.
    updateHUD();
    if (car_.isWrecking && player_.dashboard.speedoSpeed <= 0) return endWreck();
    exchangePush();
    if (race_.state.director.pacing) {
        // Overwrites whatever exchangePush() has just added, so pushes have no effect on the speed
        // while pacing.
        car_.speed = paceSpeed;
    } else if (car_.isWrecking) {
        wreckPhysics();
        loseSpeedInWreck();
    } else {
        run();
    }
}

void Movement::run() {
    countDownSparks();
    // Scales the gains and losses of the air to a slowed field: an offset of 100 halves them.
    draftFactor_ = (200 - race_.state.director.carSpeedOffset) / 200;
    // A blown engine is exempt, since its car has to be able to slow down until brake() wrecks it.
    if (!car_.blownEngine) car_.speed = std::max(car_.speed, speedFloor);
    variTopSpeed_ = topSpeed_ + static_cast<float>(carRarity_ + laneInv()) * 0.25F + randTopend_;

    // One ray serves both the draft and the bump, so both work with the distance at the start of
    // the step.
    const std::optional<RayHit> front = raycast({0, 0}, ahead, maxDraftDistance_);
    if (front) {
        draft(front->distance);
    } else {
        runInCleanAir();
    }
    takeAirFromBehind();
    bump(front);
    brake();
    if (race_.has(RaceModifier::Sparks)) car_.speed -= sparksModDrag;
    steer();

    if (race_.state.challenge) {
        // Counts just the steps that get here, so time spent pacing or wrecking is left out. The
        // line below rounds it to thousandths of a second.
        raceTime_ += stepSeconds;
        race_.state.challenge->timeToLead = static_cast<float>(roundHalfEven(raceTime_ * 1000)) / 1000;
    }
    body_.move(ahead * stepDistance(car_.speed));
}

void Movement::brake() {
    if (!player_.brakesOn && !car_.blownEngine) return;
    // A blown engine brakes by itself. Setting the flag also makes exchangePush() refuse speed
    // from behind.
    player_.brakesOn = true;
    if (car_.speed > brakeFloor) {
        car_.speed -= brakeDecel;
    } else if (car_.blownEngine) {
        // canWreck() may refuse the wreck. The car then stays at the floor speed, and the next
        // step tries again.
        startWreck();
        player_.brakesOn = false;
        if (!car_.isWrecking) car_.speed = brakeFloor;  // it limps on
    }
}

void Movement::steer() {
    if (player_.steersWhileHeld && player_.steering && car_.isChangingLane()) {
        // A positive ticker moves left and a negative one right. Renewing it keeps the car
        // drifting while the key is held, and on release the few steps left run out.
        car_.laneticker = isMoving(Side::Left) ? heldSteeringSteps : -heldSteeringSteps;
    }
    wobble(wobbleReach);
    if (moveAcrossLanes()) player_.steering = false;
    keepOffApronAndWall();
}

void Movement::keepOffApronAndWall() {
    const float x = body_.target().x;
    // x grows from the apron towards the wall. The body's target is tested, not its present
    // position, so this step's steering already counts.
    if (x <= apronLineX(race_.state.layout.lanes)) backOutTo(Side::Right);
    if (x < wallX) return;
    // A car already backing out is not judged again, or one touch would be announced or wrecked in
    // every step. It still loses speed below for as long as it is over the line.
    if (!backingOut_) {
        if (race_.state.director.onTurn || race_.has(RaceModifier::Wallride)) {
            startWreck();
        } else {
            race_.state.phrases.commentate(Phrase::Wallhit);
        }
    }
    backOutTo(Side::Left);
    car_.speed -= 1;
}

void Movement::changeLane(Side side) {
    player_.steering = true;
    // Held steering may reverse a lane change under way, while a tap during one is ignored.
    if (player_.steersWhileHeld) {
        car_.laneticker = side == Side::Left ? heldSteeringSteps : -heldSteeringSteps;
    } else if (!car_.isChangingLane()) {
        shiftLane(side);
    }
}

void Movement::releaseSteering() {
    // After a tap the flag stays up until steer() sees the lane change finish.
    if (player_.steersWhileHeld) player_.steering = false;
}

void Movement::updateHUD() {
    Dashboard& dashboard = player_.dashboard;
    const float carSpeedOffset = race_.state.director.carSpeedOffset;
    const EngineReading engine = readEngine(car_.speed, carSpeedOffset, car_.wreckDecel, handling_.revLimiterBoost);
    dashboard.currentGear = engine.gear;
    dashboard.engineRevs = engine.revs;
    dashboard.enginePitch = engine.pitch;
    dashboard.revBar = revBarShare(engine.revs);
    dashboard.speedoSpeed = car_.speed + handling_.seriesSpeedDiff -
                            static_cast<float>(race_.state.layout.speedOffset) - carSpeedOffset + car_.wreckDecel;
    dashboard.engineTemp = engineTemp_;
    dashboard.hot = engineTemp_ > hotTemp;
    // The bar follows the real distance by at most half a unit a step, so gaining or losing a
    // draft does not make it jump. With a reach of 10, a distance of 2.5 lights 0.75 of it.
    hudDraftStrength_ = moveTowards(hudDraftStrength_, draftDist_, draftBarStep);
    dashboard.draftBar = car_.isWrecking ? 0 : clamp01(1 - hudDraftStrength_ / draftBarReach_);
}

}  // namespace corvane
