#pragma once

namespace corvane {

class DriverNames;
class EventData;
class ScoreBoard;
class Settings;
struct RaceState;

// What a race needs of the game. All of it outlives every race.
struct RaceServices {
    Settings& settings;
    const DriverNames& cars;
    EventData& events;
    ScoreBoard& scores;
    RaceState& state;
};

}  // namespace corvane
