/*
 * Reaches the scene, engine and lifetime through the owning object, and builds routines out of the
 * scene's timers.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace corvane {

Scene& Component::scene() const {
    return object_->scene();
}

Engine& Component::engine() const {
    return scene().engine();
}

const Lifetime& Component::lifetime() const {
    return object_->lifetime();
}

void Component::after(float seconds, std::function<void()> action) {
    scene().timers().start(object(), {.timing = {.delay = seconds}, .onDone = std::move(action)});
}

// The next wait is queued before the action runs. `seconds` must be above 0: a zero wait finishes
// on the spot and would recurse without end.
void Component::every(float seconds, const std::function<void()>& action) {
    after(seconds, [this, seconds, action] { every(seconds, action); });
    action();
}

}  // namespace corvane
