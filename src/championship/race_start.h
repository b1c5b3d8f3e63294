#pragma once

namespace corvane {

class DriverNames;
class Engine;
class Settings;

// The laps that a race of the current series runs on a circuit of `baseLaps`.
int calcRaceLaps(const Settings& settings, int baseLaps);

// Stores the circuit and the laps for a race in the chosen car, counts the start, and clears what an earlier race left
// behind. `position` is the circuit's place in the series' track list, from 0. For a circuit that cannot be raced it
// stores nothing and answers false.
bool prepareRace(Settings& settings, const DriverNames& cars, int trackId, int position);

// The way into every race: prepareRace, and on to the circuit's scene.
bool startRace(Engine& engine, Settings& settings, const DriverNames& cars, int trackId, int position);

}  // namespace corvane
