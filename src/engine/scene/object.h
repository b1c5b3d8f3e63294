#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace corvane {

// In the world y is up and the ground is x and z. A widget takes x and y as an offset from its place in the layout.
struct Transform {
    Vec3 position{0, 0, 0};
    Vec3 scale{1, 1, 1};
    float yaw = 0;   // degrees about the up axis
    float roll = 0;  // degrees about the view axis, anticlockwise
};

// A node of the scene. It owns its components and its children. Trees may be put together first and join a scene
// later; their components come to life when they do.
class Object {
public:
    explicit Object(std::string name = {}) : name(std::move(name)) {}
    virtual ~Object();

    template <class T, class... Args>
    T& add(Args&&... arguments) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    // The first component of that type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& adopt(std::unique_ptr<Object> child);

    // The first object of that name and type at or below this one, active or not; or null.
    template <class T = Object>
    T* find(std::string_view wanted) {
        if (T* match = name == wanted ? dynamic_cast<T*>(this) : nullptr) return match;
        for (const auto& child : children_) {
            if (T* match = child->find<T>(wanted)) return match;
        }
        return nullptr;
    }

    bool isWithin(const Object& ancestor) const;

    // Takes the object out of its scene at once. The memory stays until the frame ends, so a button's handler may
    // destroy the tile that the button is on.
    void destroy();
    void destroyChildren();

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    // In a scene, and active like everything above it.
    bool active() const { return active_; }

    Scene& scene() const { return *scene_; }
    const Lifetime& lifetime() const { return lifetime_; }

    // For an object in a scene that physics steps move: from now on shownTransform() glides from step to step.
    void interpolate();
    // Call after a jump that should not be seen as motion.
    void skipInterpolation() { previous_ = transform; }
    Transform shownTransform() const;

    std::string name;
    std::string tag;
    Transform transform;

protected:
    virtual void childAdded(Object&) {}
    virtual void childRemoved(Object&) {}
    virtual void activeChanged() {}

private:
    friend class Scene;

    Component& addComponent(std::unique_ptr<Component> component);
    void join(Scene& scene);
    void refreshActive();
    void endLife();

    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    bool activeSelf_ = true;
    bool active_ = false;
    bool interpolated_ = false;
    Transform previous_;
    Lifetime lifetime_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace corvane
