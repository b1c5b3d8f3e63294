/*
 * Sets up a race on the rig's own settings and state, and steps it without the rest of the game.
 * The runners all go through run, one whole step at a time, so the state can be examined between
 * steps. A race has to be started before any of them is called.
 */
#include "support/race_rig.h"

#include <stdexcept>

#include "save/keys/race_setup.h"

namespace corvane::test {

void RaceRig::choose(const RaceChoice& choice) {
    chooseRace(settings, cars, choice);
}

void RaceRig::choose(const RaceChoice& choice, std::string_view gridOrder) {
    choose(choice);
    settings.set(keys::customFieldOrder, gridOrder);
}

void RaceRig::start(std::uint64_t seed) {
    ScoreBoard& scores = *this;
    race.emplace(RaceServices{settings, cars, events, scores, state}, seed);
}

void RaceRig::run(int steps) {
    for (int step = 0; step < steps; ++step) {
        race->runStep();
        race->moveBodies();
        race->endFrame();
    }
}

bool RaceRig::runUntil(const std::function<bool()>& condition, int mostSteps) {
    // The condition is tested before the first step, so one that already holds costs none. A halt
    // or the step limit also ends the loop, and the answer then tells whether the condition holds
    // at that point.
    for (int step = 0; step < mostSteps && !condition() && !state.halted(); ++step) run();
    return condition();
}

void RaceRig::runToGreenFlag() {
    runUntil([this] { return !state.director.pacing; });
}

RaceStatus RaceRig::runToHalt() {
    // A condition that is never met leaves only the halt or the step limit to end the run.
    runUntil([] { return false; });
    return state.status();
}

void RaceRig::wreckPlayer() {
    runToGreenFlag();
    runUntil([this] {
        // Steering right in every turn, step after step, is what brings the wreck about.
        if (state.director.onTurn) race->player().changeLane(Side::Right);
        return playerCar().isWrecking;
    });
}

CarState& RaceRig::car(int carNum) {
    const auto found = std::ranges::find(state.field, carNum, &CarState::carNum);
    if (found == state.field.end()) throw std::out_of_range("there is no such car in the field");
    return *found;
}

bool RaceRig::said(Phrase phrase) {
    const bool raised = std::ranges::count(state.phrases.raised(), phrase) > 0;
    // Forgets all phrases, not just the one asked for, so a second question without a step between
    // answers false.
    state.phrases.clear();
    return raised;
}

void DrivingControls::turnLeft() {
    if (shown()) race_.player().changeLane(Side::Left);
}

void DrivingControls::turnRight() {
    if (shown()) race_.player().changeLane(Side::Right);
}

void DrivingControls::holdBrake() {
    if (shown()) race_.player().holdBrake();
}

}  // namespace corvane::test
