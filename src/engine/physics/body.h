#pragma once

#include <string>
#include <utility>

#include "engine/physics/box.h"

class b2Body;

namespace corvane {

enum class Motion {
    Fixed,   // never moves
    Driven,  // stays upright and moves as it is told; nothing pushes it
    Free,    // a rigid body under forces
};

struct BodyDef {
    static constexpr float usualSkin = 0.01F;

    std::string name;
    std::string tag;
    int id = -1;  // the owner's to choose
    Motion motion = Motion::Fixed;
    Vec2 centre{0, 0};
    Vec2 half{0, 0};
    // Two bodies touch when their gap is less than the sum of their skins. Rays do not see the skin.
    float skin = usualSkin;
};

// What moves a free body. It stays in force until changed.
struct Dynamics {
    float mass = 1;
    Vec2 force{0, 0};
    float torque = 0;  // from x towards y
    float angularDamping = 0.05F;
};

// A box in a PhysicsWorld, which owns it.
class Body {
public:
    explicit Body(BodyDef def)
        : def_(std::move(def)), box_{def_.centre, def_.half}, x_(def_.centre.x), y_(def_.centre.y) {}

    const std::string& name() const { return def_.name; }
    const std::string& tag() const { return def_.tag; }
    int id() const { return def_.id; }
    Motion motion() const { return def_.motion; }
    float mass() const { return dynamics.mass; }

    // As the last step left it, which is also how rays see it.
    const Box& box() const { return box_; }
    Vec2 position() const { return box_.centre; }
    float angle() const { return angle_; }  // radians from x towards y, not wrapped
    Vec2 velocity() const { return velocity_; }

    // Adds to the way a driven body goes in the next step.
    void move(Vec2 by) { pendingMove_ += by; }
    // Where that takes it.
    Vec2 target() const { return box_.centre + pendingMove_; }

    Dynamics dynamics;

private:
    friend class PhysicsWorld;
    friend class RigidSolver;

    BodyDef def_;
    Box box_;
    // Summed in double precision, or short moves would be rounded away far from the origin.
    double x_;
    double y_;
    float angle_ = 0;
    Vec2 velocity_{0, 0};
    Vec2 approachVelocity_{0, 0};  // before the last step's collisions
    Vec2 pendingMove_{0, 0};
    int serial_ = 0;  // in the order of adding
    int rank_ = 0;    // among the moving bodies, by y
    b2Body* solverBody_ = nullptr;
};

}  // namespace corvane
