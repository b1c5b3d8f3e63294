#pragma once

#include <string>
#include <vector>

#include "playtest/race_commands.h"
#include "race/race_runner.h"
#include "support/play.h"

namespace corvane::test {

struct RaceChoice {
    std::string circuit = "Daytona";
    std::string carset = "cup24";
    int car = 8;
    int aiLevel = 0;
    int laps = 0;  // 0 for the circuit's own
    int wreckFreq = 2;
};

// Stores what the menus would on the way to a single race.
void chooseRace(Settings& settings, const DriverNames& cars, const RaceChoice& choice);

// The cars of the stored result by place, finishers and retirements alike. A place with both lists both.
std::vector<int> storedClassification(const Settings& settings);

// A test that plays a race in the real game.
class Racing : public Play {
protected:
    // Change further settings between these two.
    void chooseRace(const RaceChoice& choice = {});
    void openRace();
    void startRace(const RaceChoice& choice = {});

    RaceRunner& runner() const;
    RaceState& race() const { return runner().state(); }

    playtest::DriveResult drive(playtest::Style style, int maxSteps = 1'000'000) const;
    void runToGreenFlag() const;
    // Takes every restart, until the race is over.
    playtest::DriveResult driveToEnd(playtest::Style style) const;
    // Steers into the wall in the next corner, and stops as the wreck begins.
    void wreckPlayer() const;
};

}  // namespace corvane::test
