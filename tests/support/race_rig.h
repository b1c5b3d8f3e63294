#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "race/race.h"
#include "race/race_buttons.h"
#include "race/score_board.h"
#include "rules/event_data.h"
#include "support/racing.h"

namespace corvane::test {

// A race's logic alone, without a game or a scene around it. Call choose(), change further settings, then start().
class RaceRig : private ScoreBoard {
public:
    struct Score {
        std::string statistic;
        int value = 0;
        std::string timeTrialCircuit;

        bool operator==(const Score&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Score& score) {
            return out << score.statistic << " " << score.value << " " << score.timeTrialCircuit;
        }
    };

    void choose(const RaceChoice& choice = {});
    // Also chooses who starts where: "player,x,5".
    void choose(const RaceChoice& choice, std::string_view gridOrder);
    // Starts the race, or restarts it after a caution.
    void start(std::uint64_t seed = 1);

    void run(int steps = 1);
    // Runs until the condition holds or the race is halted, and answers whether it holds.
    bool runUntil(const std::function<bool()>& condition, int mostSteps = 100'000);
    void runToGreenFlag();
    RaceStatus runToHalt();
    // Steers into the wall in the next corner, and stops as the wreck begins.
    void wreckPlayer();

    CarState& playerCar() { return state.field.front(); }
    CarState& car(int carNum);
    // Takes the phrases raised so far, and answers whether this one is among them.
    bool said(Phrase phrase);

    TempFolder modsFolder;
    Settings settings;
    ModData mods{settings, modsFolder.path()};
    DriverNames cars{settings, mods};
    EventData events{settings, cars};
    RaceState state;
    std::optional<Race> race;
    std::vector<Score> posted;

private:
    void sendLeaderboard(const corvane::Score& score) override {
        posted.push_back({std::string(score.statistic), score.value, std::string(score.timeTrialCircuit)});
    }
};

// The driving controls of a race without a scene. Like those on screen, steering and braking work only while they are
// shown; what would leave the scene does nothing.
class DrivingControls final : public RaceButtons {
public:
    explicit DrivingControls(Race& race) : race_(race) {}

    void turnLeft() override;
    void turnRight() override;
    void releaseSteering() override { race_.player().releaseSteering(); }
    void holdBrake() override;
    void releaseBrake() override { race_.player().releaseBrake(); }

    void pauseGame() override {}
    void unpauseGame() override {}
    void restartRace() override {}
    void showResults() override {}
    void retryChallenge() override {}
    void quitRace() override {}

private:
    bool shown() const { return race_.state.player.dashboard.shown; }

    Race& race_;
};

}  // namespace corvane::test
