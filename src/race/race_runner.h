#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "race/race_buttons.h"
#include "race/race_services.h"

namespace corvane {

class Race;

// Runs a Race in a scene, on the object "Main Camera". It joins the scene first, so every other component's step sees
// this step's decisions, and its afterStep this step's positions. It gives each car an object that follows it and whose
// components get the car's contacts, and holds the time scale at 0 while the race is halted.
class RaceRunner final : public Component, public RaceButtons {
public:
    RaceRunner(Scene& scene, const RaceServices& services);
    ~RaceRunner() override;

    RaceState& state() const { return services_.state; }
    const RaceServices& services() const { return services_; }
    // In the order of RaceState::field. Their shownTransform() glides from step to step.
    const std::vector<Object*>& carObjects() const { return carObjects_; }

    void onStep() override;
    void afterStep() override;
    void onFrame() override;

    void turnLeft() override;
    void turnRight() override;
    void releaseSteering() override;
    void holdBrake() override;
    void releaseBrake() override;
    void pauseGame() override;
    void unpauseGame() override;
    void restartRace() override;
    void showResults() override;
    void retryChallenge() override;
    void quitRace() override;

private:
    void moveCarObjects();
    void passOnContacts();
    void followHalt();
    bool controlsWork() const;

    RaceServices services_;
    std::unique_ptr<Race> race_;
    std::vector<Object*> carObjects_;
};

}  // namespace corvane
