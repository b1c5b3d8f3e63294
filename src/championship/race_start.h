#pragma once

#include <string>

#include "rules/race_type.h"

namespace corvane {

class DriverNames;
class Engine;
class Settings;

// What the length of a race goes by, besides its circuit and the player's choices for its series.
struct LapsSetup {
    RaceType raceType = RaceType::Single;
    std::string series;  // the mod's key, if any, and the index string
    int aiDifficulty = 0;

    // That of the race about to start.
    static LapsSetup current(const Settings& settings);
};

// How many times its circuit's base laps a race so set up runs.
int lapMultiple(const Settings& settings, const LapsSetup& setup);
// The laps that a race so set up runs on a circuit of `baseLaps`. The start stores them as "RaceLaps", and whatever
// tells the player a race's length before it starts asks here too.
int calcRaceLaps(const Settings& settings, const LapsSetup& setup, int baseLaps);
// The same for the race about to start.
int calcRaceLaps(const Settings& settings, int baseLaps);

// Stores the circuit and the laps for a race in the chosen car, counts the start, and clears what an earlier race left
// behind. `position` is the circuit's place in the series' track list, from 0. For a circuit that cannot be raced it
// stores nothing and answers false.
bool prepareRace(Settings& settings, const DriverNames& cars, int trackId, int position);

// The way into every race: prepareRace, and on to the circuit's scene.
bool startRace(Engine& engine, Settings& settings, const DriverNames& cars, int trackId, int position);

}  // namespace corvane
