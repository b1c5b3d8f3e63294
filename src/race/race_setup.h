#pragma once

#include <optional>
#include <string>

#include "race/race_modifiers.h"
#include "race/race_services.h"
#include "rules/circuit_layout.h"

namespace corvane {

// The stored settings that several parts of a race go by, read once and brought into ranges that are safe to compute
// with.
struct RaceSetup {
    // Values of wreckFreq; any other is the usual frequency.
    static constexpr int wrecksOff = 1;
    static constexpr int moreWrecks = 3;

    static RaceSetup read(const RaceServices& services);

    std::string seriesPrefix;  // of the player's car
    std::string physicsModel;
    std::string fieldCarset;  // of the other cars
    std::string fieldPhysicsModel;
    bool playerCarKnown = false;  // if not, the player drives a number 0 without rarity or class
    int playerCarNum = 0;
    int playerAlt = 0;  // that an event forces on the car

    int aiLevel = 0;
    int gridAILevel = 0;  // decides how far back the player starts
    int aiCarClass = 0;
    int wreckFreq = 0;
    RaceModifiers modifiers;

    bool event = false;
    bool championship = false;
    bool restart = false;  // after a caution
};

// The layout that the circuit's loader stored.
CircuitLayout readCircuitLayout(const Settings& settings);

}  // namespace corvane
