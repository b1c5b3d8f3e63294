/*
 * Sets up a race in its constructor and then advances it in two halves: runStep() for decisions,
 * moveBodies() for physics and contacts. A car has one index throughout: in state.field, in field_
 * and as the id of its body, with the player at 0. Contacts find their car through that id. The
 * state belongs to the caller and is reset here, apart from what a restart or the next race has to
 * inherit.
 */
#include "race/race.h"

#include "catalogue/driver_names.h"
#include "engine/scene/scene.h"
#include "race/cars/ai_movement.h"
#include "race/field/field_looks.h"
#include "race/field/spawn_field.h"
#include "race/race_objects.h"
#include "race/track_geometry.h"
#include "rules/race_hand_over.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Longer than the field can travel in the longest race.
constexpr Vec2 wallHalfSize{5, 100000};
// A car touches the wall just as it reaches wallX.
constexpr float wallSkin = wallFaceX - wallX - carHalfSize.x - BodyDef::usualSkin;

// Keeps only what one scene hands to the next.
RaceState& renewed(RaceState& state, const RaceSetup& setup, const Settings& settings) {
    // The new value is complete before it is assigned, so the right-hand side can still read the
    // old state, and even move the goals out of it. Whatever isn't named here falls back to its
    // default, including the field, which placeField() then fills from empty. The last order
    // position survives in both cases; overspeed, goals, scheduled laps and green flag lap survive
    // only a restart.
    state = {.circuit = settings.get(keys::currentCircuit),
             .trackLocation = settings.get(keys::trackLocation),
             .layout = readCircuitLayout(settings),
             .seriesPrefix = setup.seriesPrefix,
             .officialSeries = DriverNames::isOfficialSeries(setup.seriesPrefix),
             .fieldCarset = setup.fieldCarset,
             .player = {.overspeed = setup.restart ? state.player.overspeed : 0},
             .order = {.position = state.order.position},
             .goals = setup.restart ? std::move(state.goals) : std::vector<Goal>{},
             .scheduledLaps = setup.restart ? state.scheduledLaps : settings.get(keys::raceLaps),
             .greenFlagLap = setup.restart ? state.greenFlagLap : 1};
    return state;
}

}  // namespace

// Members are initialised in the order of their declaration in the class: setup has to come before
// state, which is renewed from it, and both before the director, judge and ticker, which receive
// this race. In the body the field has to be placed before the ticker makes its rows from it.
Race::Race(const RaceServices& services, std::uint64_t seed)
    : settings(services.settings),
      cars(services.cars),
      scores(services.scores),
      setup(RaceSetup::read(services)),
      state(renewed(services.state, setup, settings)),
      random(seed),
      director(*this),
      judge(*this, services.events),
      ticker(*this) {
    settings.set(keys::raceAILevel, setup.aiLevel);
    // Without a known car the number in setup is just the default 0, so the stored one is left
    // alone.
    if (setup.playerCarKnown) settings.set(keys::carNumber, setup.playerCarNum);
    buildWalls();
    placeField(SpawnField(settings, cars, setup, random).build());
    director.announceStart();
    ticker.populateTickerData();
}

Race::~Race() = default;

// Each centre is moved by half the wall's width so that the face towards the cars lies on the
// wanted line: the outer wall reaches from wallFaceX to larger x, the track limit from its line to
// smaller x. Neither gets an id, which is how contacts tell walls from cars.
void Race::buildWalls() {
    physics.add({.name = std::string(outerWallName),
                 .centre = {wallFaceX + wallHalfSize.x, 0},
                 .half = wallHalfSize,
                 .skin = wallSkin});
    physics.add({.name = std::string(trackLimitName),
                 .centre = {trackLimitX(state.layout.lanes) - wallHalfSize.x, 0},
                 .half = wallHalfSize});
}

void Race::placeField(const Grid& grid) {
    // Each car object is given a reference to its element of state.field. Without the reserve, a
    // later emplace_back could move the elements and leave those references dangling.
    state.field.reserve(grid.slots.size());
    for (const GridSlot& slot : grid.slots) {
        // The first slot is the player's. Race::player() casts the first car to Movement and the
        // ticker breaks ties by index 0, so this order must stay.
        const bool isPlayer = field_.empty();
        CarState& car = state.field.emplace_back(
            CarState{.carNum = slot.carNum,
                     .isPlayer = isPlayer,
                     .look = isPlayer ? playerLook(cars, setup) : aiLook(cars, setup.fieldCarset, slot.carNum, random),
                     .position = slot.position()});
        // The id is the size before the push below: for the third slot it is 2, and the car then
        // lands in field_[2].
        Body& body = physics.add({.name = carObjectName(car),
                                  .tag = std::string(isPlayer ? playerTag : aiCarTag),
                                  .id = static_cast<int>(field_.size()),
                                  .motion = Motion::Driven,
                                  .centre = car.position,
                                  .half = carHalfSize});
        if (isPlayer) {
            field_.push_back(std::make_unique<Movement>(*this, car, body, slot.gridLane));
        } else {
            field_.push_back(std::make_unique<AIMovement>(*this, car, body, slot.lane()));
        }
    }
}

void Race::runStep() {
    if (state.halted()) return;
    ++state.steps;
    director.runStep();
    for (const auto& car : field_) {
        // The director, or a car earlier in the loop, may have halted the race in this very step;
        // the remaining cars then no longer act.
        if (state.halted()) return;
        car->runStep();
    }
}

void Race::moveBodies() {
    if (state.halted()) return;
    physics.step(stepSeconds);
    // Every car finishes its move before any contact is answered, so no answer runs while some
    // cars have yet to take in the step.
    for (const auto& car : field_) car->afterMove();
    for (const Contact& contact : physics.contacts()) {
        // Checked for each contact, since answering one can halt the race and the rest are then
        // dropped.
        if (state.halted()) return;
        if (contact.self->id() >= 0) field_[contact.self->id()]->onContact(contact);
    }
}

void Race::endFrame() {
    director.storeLapCount();
    judge.showTimeToLead();
}

void Race::forgetAttempt() {
    eraseRestart(settings);
    eraseClassification(settings);
    // A fresh start takes its distance from raceLaps, so the scheduled length is put back there.
    // With none scheduled, the stored value stays.
    if (state.scheduledLaps) settings.set(keys::raceLaps, *state.scheduledLaps);
}

}  // namespace corvane
