/*
 * Keeps the object tree and the scene's flat lists in step. Joining hands the components of a
 * whole subtree to the scene, which then creates them; destroying ends the subtree's lifetimes,
 * detaches it and passes its memory to the scene for later release. The active flag is cached in
 * each object and pushed down from parent to child.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace corvane {

Object::~Object() = default;

Component& Object::addComponent(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // A destroyed object still knows its scene, so the lifetime is tested too.
    if (scene_ && lifetime_.alive()) {
        scene_->components_.push_back(&added);
        scene_->createNewComponents();
    }
    return added;
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    Object& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    childAdded(added);
    if (scene_ && lifetime_.alive()) {
        // Activity depends on the scene pointer, and onCreate may ask for both, so creation comes
        // last.
        added.join(*scene_);
        added.refreshActive();
        scene_->createNewComponents();
    }
    return added;
}

void Object::join(Scene& scene) {
    scene_ = &scene;
    for (const auto& component : components_) scene.components_.push_back(component.get());
    for (const auto& child : children_) child->join(scene);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::destroy() {
    if (!lifetime_.alive() || !parent_) return;
    endLife();
    parent_->childRemoved(*this);
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out before the slot is erased, or erasing would free this object during
    // its own call. Without a scene it is freed on return.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    if (scene_) scene_->destroyed_.push_back(std::move(self));
}

void Object::destroyChildren() {
    while (!children_.empty()) children_.back()->destroy();
}

void Object::endLife() {
    lifetime_.end();
    active_ = false;
    if (scene_) {
        for (const auto& component : components_) component->onDestroy();
    }
    for (const auto& child : children_) child->endLife();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
    activeChanged();
}

void Object::refreshActive() {
    active_ = activeSelf_ && scene_ && lifetime_.alive() && (!parent_ || parent_->active_);
    for (const auto& child : children_) child->refreshActive();
}

void Object::interpolate() {
    // Only the first call registers the object, and it starts from the current transform so that
    // nothing glides in from an older one.
    if (std::exchange(interpolated_, true)) return;
    skipInterpolation();
    scene_->interpolated_.push_back(this);
}

Transform Object::shownTransform() const {
    if (!interpolated_) return transform;
    const float behind = 1 - scene_->stepFraction();
    // The remainder takes the shorter way round. From 350 to 10 degrees it is 20, so at a step
    // fraction of 0.25 the result is 10 - 20 * 0.75 = -5, the same angle as 355.
    const auto turnedBack = [behind](float from, float to) { return to - std::remainder(to - from, 360.0F) * behind; };
    return {.position = transform.position - (transform.position - previous_.position) * behind,
            .scale = transform.scale,
            .yaw = turnedBack(previous_.yaw, transform.yaw),
            .roll = turnedBack(previous_.roll, transform.roll)};
}

}  // namespace corvane
