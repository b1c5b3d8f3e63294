#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact.h"

namespace corvane {

class RigidSolver;

struct RayHit {
    const Body* body = nullptr;
    float distance = 0;
};

// Boxes in a plane, made for a world that is long in y and narrow in x. Every two bodies that touch are reported,
// driven and fixed ones too. A driven body that runs into the end of another is held back there; sideways, driven
// bodies must look out for themselves. Until a body is set free no solver runs and a step allocates nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    Body& add(BodyDef def);
    // Turns a driven body into a free one that keeps its velocity.
    void release(Body& body);
    // Puts a free body somewhere else at once.
    static void place(Body& body, Vec2 position);

    void step(float seconds);
    // Of the last step: each touch twice, once for either body.
    std::span<const Contact> contacts() const { return contacts_; }

    // The nearest other body along a ray that starts at `offset` from a moving body. `direction` has length 1.
    std::optional<RayHit> raycast(const Body& from, Vec2 offset, Vec2 direction, float length) const;

private:
    // A body with the upright rectangle around it, which is all that most tests need.
    struct Extent {
        Vec2 centre;
        Vec2 reach;
        Body* body;
    };
    struct Pair {
        const Body* first;  // the one added earlier
        const Body* second;
        Touch touch;
    };

    void moveDriven(float seconds);
    void holdBack(int rank, float seconds);
    void sortMoving();
    void findPairs();
    void testPair(const Extent& one, const Extent& other);
    void reportContacts();
    void report(const Pair& pair, Contact::Phase phase);
    static bool comesBefore(const Pair& one, const Pair& other);

    std::deque<Body> bodies_;
    std::vector<Extent> fixed_;
    std::vector<Extent> moving_;  // by rising y
    float longestReach_ = 0;      // of a moving body, however it is turned, with its skin
    std::vector<Pair> pairs_;
    std::vector<Pair> earlierPairs_;
    std::vector<Contact> contacts_;
    std::unique_ptr<RigidSolver> solver_;
};

}  // namespace corvane
