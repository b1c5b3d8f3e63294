#pragma once

#include "race/race_services.h"

namespace corvane {

class Engine;

// Adds the race scene of every circuit that has a layout, under its code name.
void addRaceScenes(Engine& engine, const RaceServices& services);

}  // namespace corvane
