#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/input.h"

namespace corvane {

class Audio;
class Fonts;
class Platform;
class Resources;
class Scene;
struct DrawList;

// The window's size. Layouts are written in units, of which every screen has at least 1280 by 720.
struct Screen {
    static constexpr Vec2 referenceSize{1280, 720};

    int width = 1280;  // pixels
    int height = 720;

    float pixelsPerUnit() const { return std::min(width / referenceSize.x, height / referenceSize.y); }
    Vec2 units() const { return Vec2{width, height} / pixelsPerUnit(); }
};

struct EngineConfig {
    std::filesystem::path programFolder;  // holds content/ and generated/
    std::filesystem::path dataFolder;     // the player's
    std::uint64_t seed = 0;
    Screen screen;
    AudioOutput audio = AudioOutput::None;
};

// Runs one scene at a time. It opens no window and reads no clock: whoever owns it feeds it input and frame times,
// and shows what draw() answers.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine(Platform& platform, EngineConfig config);
    ~Engine();

    void addScene(std::string_view name, SceneBuilder build);
    std::vector<std::string> sceneNames() const;

    // Asks for a scene by its full name or by the last word of it. The open scene is replaced after the frame and
    // takes no more input. False, and nothing happens, when there is no such scene.
    bool loadScene(std::string_view name);
    bool sceneChangePending() const { return nextScene_.has_value(); }
    // Carries out what loadScene asked for, first frame included. runFrame ends with this.
    void changeScene();
    // Closes every scene. For an owner whose scenes refer to things that go before the engine does.
    void shutDown();

    Scene& scene() const { return *scene_; }
    // Holds the objects that survive scene changes. It is run but never drawn.
    Scene& persistentScene() const { return *persistentScene_; }

    void handle(const InputEvent& event);
    void runFrame(double seconds);
    // Valid until the next call of anything here.
    const DrawList& draw();

    const Screen& screen() const { return config_.screen; }
    void resize(Screen screen) { config_.screen = screen; }

    Platform& platform() const { return platform_; }
    const std::filesystem::path& dataFolder() const { return config_.dataFolder; }
    Resources& resources() const { return *resources_; }
    Fonts& fonts() const { return *fonts_; }
    Audio& audio() const { return *audio_; }

    // For whatever decides the game.
    Random& random() { return random_; }
    // For whatever is only seen or heard, so that it can never change a result.
    Random& effectsRandom() { return effectsRandom_; }

    int targetFrameRate = 60;

private:
    Platform& platform_;
    EngineConfig config_;
    Random random_;
    Random effectsRandom_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<DrawList> drawList_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::optional<std::string> nextScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace corvane
