/*
 * Connects a Race to the scene's callbacks. A step runs in two parts: onStep() lets the race
 * decide, afterStep() moves the bodies, copies their positions to the scene objects and hands on
 * the contacts. Button calls go to the player's car or the director, or load another scene once
 * the race's status allows it. After anything here that may halt or resume the race, followHalt()
 * brings the time scale into line.
 */
#include "race/race_runner.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "race/race.h"
#include "race/race_objects.h"

namespace corvane {
namespace {

constexpr float carHeight = 0.4F;

void notify(Component& component, const Contact& contact) {
    switch (contact.phase) {
        case Contact::Phase::Begin: return component.onContactBegin(contact);
        case Contact::Phase::Stay: return component.onContactStay(contact);
        case Contact::Phase::End: return component.onContactEnd(contact);
    }
}

}  // namespace

// The race is built first, because its constructor fills the field from which the car objects are
// made. Its seed is drawn from the engine's random numbers.
RaceRunner::RaceRunner(Scene& scene, const RaceServices& services)
    : services_(services), race_(std::make_unique<Race>(services, scene.engine().random().next())) {
    for (const CarState& car : state().field) {
        carObjects_.push_back(&scene.create(carObjectName(car), std::string(car.isPlayer ? playerTag : aiCarTag)));
    }
    moveCarObjects();
    for (Object* object : carObjects_) object->interpolate();
}

// Defined here, where Race is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
RaceRunner::~RaceRunner() = default;

void RaceRunner::onStep() {
    race_->runStep();
}

void RaceRunner::afterStep() {
    // While halted the physics doesn't step, so its contact list would still be that of an earlier
    // step and be passed on again. A halt that arises inside moveBodies() still lets this step's
    // positions and contacts through.
    if (!state().halted()) {
        race_->moveBodies();
        moveCarObjects();
        passOnContacts();
    }
    followHalt();
}

void RaceRunner::onFrame() {
    race_->endFrame();
    followHalt();
}

void RaceRunner::moveCarObjects() {
    for (std::size_t index = 0; index < carObjects_.size(); ++index) {
        const CarState& car = state().field[index];
        Transform& transform = carObjects_[index]->transform;
        // The race is computed in a plane: its y becomes the scene's z, and the height is
        // constant.
        transform.position = {car.position.x, carHeight, car.position.y};
        transform.yaw = car.yaw;
    }
}

void RaceRunner::passOnContacts() {
    for (const Contact& contact : race_->physics.contacts()) {
        // Walls have negative ids and no object in carObjects_, so the id must be checked before
        // it is used as an index.
        if (contact.self->id() < 0) continue;
        for (const auto& component : carObjects_[contact.self->id()]->components()) {
            if (component->enabled) notify(*component, contact);
        }
    }
}

void RaceRunner::followHalt() {
    scene().timeScale = state().halted() ? 0 : 1;
}

bool RaceRunner::controlsWork() const {
    return state().player.dashboard.shown && !state().halted();
}

void RaceRunner::turnLeft() {
    if (controlsWork()) race_->player().changeLane(Side::Left);
}

void RaceRunner::turnRight() {
    if (controlsWork()) race_->player().changeLane(Side::Right);
}

// Not tied to controlsWork(), unlike turning: a button held down when the race halts or the
// dashboard disappears must still be able to let go. The same goes for releaseBrake().
void RaceRunner::releaseSteering() {
    race_->player().releaseSteering();
}

void RaceRunner::holdBrake() {
    if (controlsWork()) race_->player().holdBrake();
}

void RaceRunner::releaseBrake() {
    race_->player().releaseBrake();
}

void RaceRunner::pauseGame() {
    race_->director.pauseGame();
    followHalt();
}

void RaceRunner::unpauseGame() {
    race_->director.unpauseGame();
    followHalt();
}

void RaceRunner::restartRace() {
    // Loading the scene under its own name builds a new runner and Race, which reads from the
    // settings that it is a restart.
    if (state().status() == RaceStatus::Caution) engine().loadScene(scene().name());
}

void RaceRunner::showResults() {
    if (state().raceOver || state().status() == RaceStatus::Won) engine().loadScene("Menus/RaceResults");
}

void RaceRunner::retryChallenge() {
    if (!state().challenge) return;
    // Has to come before the reload, since the new Race reads the same settings and would
    // otherwise pick up what this attempt stored.
    race_->forgetAttempt();
    engine().loadScene(scene().name());
}

void RaceRunner::quitRace() {
    engine().loadScene("Menus/MainMenu");
}

}  // namespace corvane
