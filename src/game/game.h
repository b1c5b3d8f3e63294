#pragma once

#include <filesystem>
#include <memory>

#include "engine/engine.h"

namespace corvane {

struct Services;

struct GameConfig {
    EngineConfig engine;
    std::filesystem::path installationFile;
};

// The whole game but its window: owns everything that outlives a scene. It starts in the main menu.
// The caller holds the FolderLock of the data folder.
class Game {
public:
    Game(Platform& platform, const GameConfig& config);
    ~Game();

    // Runs a frame, and saves what it changed in one transaction.
    void runFrame(double seconds);
    // The end of a frame alone: the scene change that was asked for, then the save.
    void finishFrame();

    const Services& services() const;
    Engine& engine() const;

private:
    struct State;

    void addScenes();

    std::unique_ptr<State> state_;
};

}  // namespace corvane
