#pragma once

#include <deque>
#include <memory>

#include "engine/physics/body.h"

class b2World;

namespace corvane {

// Moves the free bodies of a PhysicsWorld, with its fixed and driven ones as obstacles.
class RigidSolver {
public:
    RigidSolver();
    ~RigidSolver();

    // The driven bodies must already stand where this step takes them.
    void step(std::deque<Body>& bodies, float seconds);

private:
    void adopt(Body& body, float seconds);
    static void push(Body& body);
    static void drive(Body& body, float seconds);
    static void readBack(Body& body);

    std::unique_ptr<b2World> world_;
};

}  // namespace corvane
