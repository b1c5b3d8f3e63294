#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/scene/tweens.h"

namespace corvane {

class Ui;
class Widget;

// The length of a physics step, in seconds.
inline constexpr float stepSeconds = 0.02F;

// One screen or one race: a tree of objects, its widgets and its time. The engine owns it.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }

    Object& root() { return root_; }
    // A new object in the world.
    Object& create(std::string name, std::string tag = {});

    // Searching is for set-up; keep what you find.
    template <class T = Object>
    T* find(std::string_view name) {
        return root_.find<T>(name);
    }

    // The first component of that type on an active object, or null.
    template <class T>
    T* findComponent() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component); match && component->object().active()) return match;
        }
        return nullptr;
    }

    Ui& ui() { return *ui_; }
    Tweens& tweens() { return tweens_; }
    // The waits of routines, kept apart so that resetting the tweens spares them.
    Tweens& timers() { return timers_; }

    // The real length of this frame, and the real time since the scene opened, in seconds.
    float frameSeconds() const { return frameSeconds_; }
    double time() const { return time_; }
    // The physics steps run so far.
    int steps() const { return steps_; }
    // How far the drawn frame lies between the last two steps, from 0 to 1. It holds still while the time scale is 0,
    // so that what moves neither leaps at a pause nor steps back when it ends.
    float stepFraction() const { return static_cast<float>(unstepped_) / stepSeconds; }

    // 0 stops the physics steps, even those due in this frame. Frames, tweens and routines go on.
    float timeScale = 1;
    Color background = colors::black;

private:
    friend class Engine;
    friend class Object;

    void open(const std::function<void(Scene&)>& build);
    void runFrame(double seconds);
    void draw(Canvas& canvas);

    void createNewComponents();
    void startNewComponents();
    void runSteps(double seconds);
    void runGui();
    void releaseDestroyed();
    template <class Call>
    void forEachRunning(Call call);

    Engine& engine_;
    std::string name_;
    bool building_ = true;
    float frameSeconds_ = 0;
    double time_ = 0;
    double unstepped_ = 0;
    int steps_ = 0;

    Object root_;
    std::unique_ptr<Ui> ui_;
    std::vector<Component*> components_;
    std::size_t created_ = 0;  // how many of components_ have had onCreate
    std::vector<Object*> interpolated_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    Tweens tweens_;
    Tweens timers_;
};

}  // namespace corvane
