#pragma once

namespace corvane {

// What the controls and panels of the race scene can do. An operation that does not fit the race's status, or steering
// and braking while the controls are hidden, does nothing.
class RaceButtons {
public:
    virtual void turnLeft() = 0;
    virtual void turnRight() = 0;
    virtual void releaseSteering() = 0;
    virtual void holdBrake() = 0;
    virtual void releaseBrake() = 0;

    virtual void pauseGame() = 0;
    virtual void unpauseGame() = 0;

    // These leave the scene.
    virtual void restartRace() = 0;  // after a caution
    virtual void showResults() = 0;
    virtual void retryChallenge() = 0;
    virtual void quitRace() = 0;

    void endChallenge() { showResults(); }
    void quitChallenge() { quitRace(); }

protected:
    ~RaceButtons() = default;
};

}  // namespace corvane
