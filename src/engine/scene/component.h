#pragma once

#include <functional>

#include "engine/core/lifetime.h"

namespace corvane {

class Canvas;
class Engine;
class Gui;
class Object;
class Scene;
struct Contact;

// Behaviour on an object, which owns it. In each phase of a frame components are called in the order in which they
// joined the scene, and only while they are enabled and their object is active:
//
//   input -> onStart -> (onStep -> afterStep) for each physics step due -> onFrame -> timers -> tweens -> onGui
//         -> scene change (onDestroy; onCreate, onStart of the new scene) -> save -> onDraw
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Once the whole scene has been built, or at once on joining a running scene; also on an inactive object.
    virtual void onCreate() {}
    // On the first frame, before any other call below.
    virtual void onStart() {}
    virtual void onStep() {}
    // After every component's onStep. This is where physics moves its bodies and reports contacts.
    virtual void afterStep() {}
    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    virtual void onFrame() {}
    virtual void onGui(Gui&) {}
    // Beneath all widgets. Frames are not always drawn, so this must change nothing that the game depends on.
    virtual void onDraw(Canvas&) {}
    virtual void onDestroy() {}

    // Not in the constructor: the component has no object yet.
    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    const Lifetime& lifetime() const;

    // Routines. They wait in real time, whatever the time scale, and end with the object.
    void after(float seconds, std::function<void()> action);
    // Runs `action` now and then again after each wait.
    void every(float seconds, const std::function<void()>& action);

    bool enabled = true;

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    bool started_ = false;
};

// Runs a function each frame, for behaviour too small for a class.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> action) : action_(std::move(action)) {}

    void onStart() override { action_(); }
    void onFrame() override { action_(); }

private:
    std::function<void()> action_;
};

}  // namespace corvane
