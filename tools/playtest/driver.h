#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game.h"
#include "playtest/scripted_platform.h"
#include "save/folder_lock.h"

namespace corvane {
class Settings;
class Widget;
struct Image;
}  // namespace corvane

namespace corvane::playtest {

// A command that cannot be carried out. Nothing has changed.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::int64_t now = 1'800'000'000;
    Screen screen;
    std::filesystem::path installationFile;
    AudioOutput audio = AudioOutput::None;
};

struct Control {
    std::string name;
    std::string caption;
};

// Plays the real game without a window, on a simulated clock, through the input that a player has.
// A `target` is an object's name or a control's caption; `within` names an object that it lies in.
class Driver {
public:
    // Starts into the main menu and runs for a second.
    explicit Driver(const Options& options);

    Game& game() const { return *game_; }
    Engine& engine() const { return game_->engine(); }
    Settings& settings() const;
    ScriptedPlatform& platform() { return platform_; }
    // For the whims of whoever drives a race, apart from the game's own streams.
    Random& pilotRandom() { return pilotRandom_; }

    std::string scene() const;
    bool inRace() const;
    void open(std::string_view scene);

    void runFrame();
    void wait(double seconds);
    // Ends the frame under way without time passing, and sees every backend request through, so that all that has
    // happened is on disk.
    void settle();

    // Every text that a player could see, now or by scrolling.
    std::vector<std::string> texts(std::string_view within = {}) const;
    // Every control that would answer a tap, now or after scrolling.
    std::vector<Control> controls() const;

    // Runs two seconds of frames afterwards, or up to the first physics step of a race that opens.
    void tap(std::string_view target, std::string_view within = {});
    void hold(std::string_view target, std::string_view within = {});
    void release();
    void type(std::string_view target, std::string_view text);
    void slide(std::string_view target, int value);
    // Presses and releases a key, then runs frames as a tap does.
    void press(KeyCode key);

    Image shot() const;

private:
    void runAfterTap();
    void pointer(PointerEvent::Phase phase, Vec2 units);

    FolderLock lock_;
    Random pilotRandom_;
    ScriptedPlatform platform_;
    std::unique_ptr<Game> game_;
    std::optional<Vec2> held_;
};

}  // namespace corvane::playtest
