#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "race/cars/movement.h"
#include "race/challenge/moments_criteria.h"
#include "race/director/camera_rotate.h"
#include "race/order/ticker.h"
#include "race/race_control.h"
#include "race/race_setup.h"
#include "race/state/race_state.h"

namespace corvane {

struct Grid;

// One race from its start or restart until it stands still, with nothing to see or hear: it needs no scene. The stored
// settings and the seed decide it, and the player's controls. Its parts reach each other through it.
class Race {
public:
    // Fills the state anew and puts the field on the grid.
    Race(const RaceServices& services, std::uint64_t seed);
    ~Race();

    // A physics step is these two: the director, the player's car and the others decide; then the bodies move and the
    // cars answer their contacts. Neither does anything while the race is halted.
    void runStep();
    void moveBodies();
    // Work that has to be done only once a frame.
    void endFrame();
    // Undoes what this attempt stored for its restarts, so that the next race starts from the grid.
    void forgetAttempt();

    Movement& player() const { return static_cast<Movement&>(*field_.front()); }
    // Null for a wall.
    const Car* carOf(const Body& body) const { return body.id() >= 0 ? field_[body.id()].get() : nullptr; }
    bool has(RaceModifier modifier) const { return setup.modifiers.modifier == modifier; }
    bool wrecksAllowed() const { return setup.wreckFreq != RaceSetup::wrecksOff && !state.director.pacing; }
    bool isLastLap() const { return state.director.lap == state.director.raceEnd; }

    Settings& settings;
    const DriverNames& cars;
    ScoreBoard& scores;
    const RaceSetup setup;
    RaceState& state;
    Random random;
    PhysicsWorld physics;
    RaceControl control;
    CameraRotate director;
    MomentsCriteria judge;
    Ticker ticker;

private:
    void buildWalls();
    void placeField(const Grid& grid);

    std::vector<std::unique_ptr<Car>> field_;  // in the order of state.field
};

}  // namespace corvane
