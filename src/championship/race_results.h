#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a finished race comes to, without a scene. Places count from 0.
namespace corvane {

class DriverNames;
class Settings;

struct ClassifiedCar {
    int place = 0;
    int raceNumber = 0;
    std::string gap;                       // "+0.125", "+7 LAPS"; empty for the winner
    std::optional<std::int64_t> lapsDown;  // of a car that has retired
    bool tookFlag = true;                  // false for a car that retired, or had stopped by the end
};

// How far the last race went, which only the race can tell: "RaceLaps" is the length it was set up with, and a moment
// that starts late in its race, or a challenge won before the flag, ran to another lap.
struct RaceDistance {
    int lapsRun = 0;   // from its green flag
    int finalLap = 0;  // the lap it ended on
};

// The finishers and retirements that the race has stored, by place. A retired car is as many laps down as it missed
// up to the race's final lap; without one, up to the laps that it was set up with.
std::vector<ClassifiedCar> readClassification(const Settings& settings, std::optional<int> finalLap);

// The number that the player's car raced under.
int playerRaceNumber(const Settings& settings);

struct PlayerFinish {
    int place = 0;
    bool retired = false;
};

// The player's place in the stored result; or, when the result does not list the player's car, `runningPlace`, where
// it ran when the race stopped.
PlayerFinish playerFinish(const Settings& settings, const std::vector<ClassifiedCar>& field, int runningPlace);

int raceExperience(int aiLevel, int place);

// Books the race at the player's place in the result: experience, the season's round and points, the career's
// reputations and the best finish. Booking the same race again changes nothing. Answers the place that it booked.
PlayerFinish bookResults(Settings& settings, const DriverNames& cars, int runningPlace);

// What the last race gave in experience, told against the experience and level that the player has now, which a
// level gained since then has changed.
std::string experienceLine(const Settings& settings);

// The scene that the results lead on to.
std::string_view sceneAfterResults(const Settings& settings, const DriverNames& cars);

}  // namespace corvane
