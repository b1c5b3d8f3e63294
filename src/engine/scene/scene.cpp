/*
 * Drives the components of one scene through its frames. They sit in one list in joining order;
 * each gets onCreate once building is over and onStart when first found enabled and active, and
 * only then the calls of the later phases. Objects destroyed during a frame stay in memory until
 * its end, so the raw pointers in the lists hold while callbacks run.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace corvane {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    root_.join(*this);
    root_.refreshActive();
    ui_ = std::make_unique<Ui>(*this);
}

Scene::~Scene() {
    // Runs onDestroy while the scene's other members still exist.
    root_.endLife();
}

Object& Scene::create(std::string name, std::string tag) {
    auto object = std::make_unique<Object>(std::move(name));
    object->tag = std::move(tag);
    return root_.adopt(std::move(object));
}

// By index, because any callback may add components.
template <class Call>
void Scene::forEachRunning(Call call) {
    for (std::size_t index = 0; index < components_.size(); ++index) {
        Component& component = *components_[index];
        if (component.started_ && component.enabled && component.object().active()) call(component);
    }
}

void Scene::open(const std::function<void(Scene&)>& build) {
    build(*this);
    building_ = false;
    createNewComponents();
    startNewComponents();
    if (!engine_.sceneChangePending()) runGui();
}

void Scene::createNewComponents() {
    while (!building_ && created_ < components_.size()) {
        // Counted before the call, because an onCreate that adds a component comes back here and
        // must go on with the next one.
        Component& component = *components_[created_++];
        if (component.lifetime().alive()) component.onCreate();
    }
}

void Scene::startNewComponents() {
    for (std::size_t index = 0; index < components_.size(); ++index) {
        Component& component = *components_[index];
        if (component.started_ || !component.enabled || !component.object().active()) continue;
        component.started_ = true;
        component.onStart();
    }
}

void Scene::runFrame(double seconds) {
    frameSeconds_ = static_cast<float>(seconds);
    time_ += seconds;
    startNewComponents();
    runSteps(seconds);
    forEachRunning([](Component& component) { component.onFrame(); });
    timers_.advance(frameSeconds_);
    tweens_.advance(frameSeconds_);
    runGui();
    releaseDestroyed();
}

void Scene::runSteps(double seconds) {
    // At time scale 1 and with nothing left over, a frame of 0.05 s runs two steps and keeps about
    // 0.01, so stepFraction() gives about 0.5.
    unstepped_ += seconds * timeScale;
    while (unstepped_ >= stepSeconds) {
        unstepped_ -= stepSeconds;
        // Due steps are used up even when skipped, so they do not pile up and run in a burst
        // later.
        if (timeScale <= 0 || engine_.sceneChangePending()) continue;
        // Saves the transforms from before the step, from which shownTransform() glides.
        for (Object* object : interpolated_) object->skipInterpolation();
        forEachRunning([](Component& component) { component.onStep(); });
        forEachRunning([](Component& component) { component.afterStep(); });
        ++steps_;
    }
}

void Scene::runGui() {
    ui_->runGui([this](Gui& gui) { forEachRunning([&gui](Component& component) { component.onGui(gui); }); });
}

void Scene::releaseDestroyed() {
    if (destroyed_.empty()) return;
    const auto gone = [](const auto* thing) { return !thing->lifetime().alive(); };
    // Dead entries leave the lists while their objects can still be asked for their lifetime;
    // freeing comes last.
    std::erase_if(components_, gone);
    std::erase_if(interpolated_, gone);
    created_ = components_.size();
    destroyed_.clear();
}

void Scene::draw(Canvas& canvas) {
    forEachRunning([&canvas](Component& component) { component.onDraw(canvas); });
    ui_->draw(canvas);
}

}  // namespace corvane
