#include "engine/engine.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/fonts.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

// A longer frame slows the game down instead of piling up physics steps that would make the next frame longer still.
constexpr double longestFrame = 0.1;

// A scene may hand on to another from its first frame; scenes that did so in a circle would never give the frame back.
constexpr int mostSceneChangesAFrame = 8;

void buildNothing(Scene&) {}

}  // namespace

Engine::Engine(Platform& platform, EngineConfig config)
    : platform_(platform),
      config_(std::move(config)),
      random_(config_.seed),
      effectsRandom_(~config_.seed),
      resources_(std::make_unique<Resources>(config_.programFolder)),
      fonts_(std::make_unique<Fonts>(*resources_)),
      audio_(std::make_unique<Audio>(config_.audio, *resources_)),
      drawList_(std::make_unique<DrawList>()),
      persistentScene_(std::make_unique<Scene>(*this, "Persistent")),
      scene_(std::make_unique<Scene>(*this, "")) {
    persistentScene_->open(buildNothing);
    scene_->open(buildNothing);
}

Engine::~Engine() {
    shutDown();
}

void Engine::shutDown() {
    scene_.reset();
    persistentScene_.reset();
}

void Engine::addScene(std::string_view name, SceneBuilder build) {
    builders_[std::string(name)] = std::move(build);
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : builders_) names.push_back(name);
    return names;
}

bool Engine::loadScene(std::string_view name) {
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        const std::string lastWord = "/" + std::string(name);
        found = std::ranges::find_if(builders_, [&](const auto& entry) { return entry.first.ends_with(lastWord); });
    }
    if (found == builders_.end()) {
        logLine("There is no scene named {}", name);
        return false;
    }
    nextScene_ = found->first;
    return true;
}

void Engine::changeScene() {
    for (int changes = 0; nextScene_ && changes < mostSceneChangesAFrame; ++changes) {
        const std::string name = *std::exchange(nextScene_, std::nullopt);
        scene_.reset();
        // Before the next scene loads its own, so that two scenes' pictures are never in memory together.
        resources_->trim();
        malloc_trim(0);
        scene_ = std::make_unique<Scene>(*this, name);
        scene_->open(builders_.at(name));
    }
}

void Engine::handle(const InputEvent& event) {
    if (!nextScene_) scene_->ui().handle(event);
}

void Engine::runFrame(double seconds) {
    seconds = std::min(seconds, longestFrame);
    persistentScene_->runFrame(seconds);
    if (!nextScene_) scene_->runFrame(seconds);
    changeScene();
    audio_->update(static_cast<float>(seconds));
}

const DrawList& Engine::draw() {
    fonts_->trimAtlas();
    resources_->trim();
    drawList_->clear(screen().width, screen().height, scene_->background);
    Canvas canvas(*drawList_, *fonts_, screen().pixelsPerUnit());
    scene_->draw(canvas);
    return *drawList_;
}

}  // namespace corvane
