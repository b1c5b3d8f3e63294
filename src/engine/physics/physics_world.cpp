/*
 * Steps the boxes of a world, reports which of them began, kept or ceased touching, and casts rays
 * among them. Moving bodies are kept sorted by y, so the searches for pairs and ray hits can stop
 * early; each change of position in a step is followed by a new sort before the order is relied
 * on. Pairs are sorted by the order in which bodies were added, which lets one pass compare them
 * with the previous step's. Extents, pairs and contacts hold pointers to bodies, so a body must
 * keep its address.
 */
#include "engine/physics/physics_world.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>

#include "engine/physics/rigid_solver.h"

namespace corvane {
namespace {

// Only what is reserved up front; more pairs make the vectors grow.
constexpr std::size_t expectedPairs = 256;

// The stretch of a fixed body near `y`. Clipping against all of a very long one would lose precision.
Box stretchNear(Box box, float y, float reach) {
    // For a wall from -5000 to 5000, y 1200 and reach 10 this keeps 1190 to 1210, so centre 1200
    // and half 10.
    const float from = std::max(box.centre.y - box.half.y, y - reach);
    const float to = std::min(box.centre.y + box.half.y, y + reach);
    box.centre.y = (from + to) / 2;
    box.half.y = (to - from) / 2;
    return box;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    pairs_.reserve(expectedPairs);
    earlierPairs_.reserve(expectedPairs);
    contacts_.reserve(2 * expectedPairs);
}

PhysicsWorld::~PhysicsWorld() = default;

Body& PhysicsWorld::add(BodyDef def) {
    Body& body = bodies_.emplace_back(std::move(def));
    body.serial_ = static_cast<int>(bodies_.size());
    const Extent extent{body.position(), body.box().reach(), &body};
    if (body.motion() == Motion::Fixed) {
        fixed_.push_back(extent);
        return body;
    }
    moving_.push_back(extent);
    // Half the diagonal bounds a body's reach at any angle, so turning never makes this too small:
    // half sizes 3 and 4 with skin 0.01 give 5.01.
    longestReach_ = std::max(longestReach_, glm::length(body.box().half) + body.def_.skin);
    sortMoving();
    if (body.motion() == Motion::Free) release(body);
    return body;
}

void PhysicsWorld::release(Body& body) {
    body.def_.motion = Motion::Free;
    // Made with the first free body; until then a step skips the solver.
    if (!solver_) solver_ = std::make_unique<RigidSolver>();
}

void PhysicsWorld::place(Body& body, Vec2 position) {
    body.box_.centre = position;
}

void PhysicsWorld::step(float seconds) {
    // Driven bodies go first, so that the solver and the search for pairs see them where this step
    // puts them.
    moveDriven(seconds);
    if (solver_) {
        solver_->step(bodies_, seconds);
        sortMoving();
    }
    findPairs();
    reportContacts();
}

void PhysicsWorld::moveDriven(float seconds) {
    for (const Extent& extent : moving_) {
        Body& body = *extent.body;
        if (body.motion() == Motion::Driven) {
            body.x_ += body.pendingMove_.x;
            body.y_ += body.pendingMove_.y;
            body.box_.centre = {body.x_, body.y_};
            // `seconds` must be above zero.
            body.velocity_ = body.pendingMove_ / seconds;
        }
        body.pendingMove_ = {0, 0};
        // Kept before holdBack and the solver change the velocity, since contacts report how fast
        // bodies met.
        body.approachVelocity_ = body.velocity_;
    }
    sortMoving();
    // From the front, so that a whole queue closes up in one pass.
    for (int rank = static_cast<int>(moving_.size()) - 2; rank >= 0; --rank) holdBack(rank, seconds);
    // A body that was held back may now lie behind one that followed it.
    sortMoving();
}

void PhysicsWorld::holdBack(int rank, float seconds) {
    Extent& rear = moving_[rank];
    Body& body = *rear.body;
    if (body.motion() != Motion::Driven) return;
    for (std::size_t next = rank + 1; next < moving_.size(); ++next) {
        const Extent& front = moving_[next];
        if (front.centre.y - rear.centre.y > 2 * longestReach_) break;
        const Vec2 overlap = rear.reach + front.reach - glm::abs(front.centre - rear.centre);
        // Overlapping less along y than along x means nose to tail. With overlaps of 1.8 in x and
        // 0.5 in y the rear one goes back 0.5; bodies side by side are left alone.
        const bool endOn = overlap.y > 0 && overlap.y <= overlap.x;
        if (!endOn || front.body->motion() != Motion::Driven) continue;
        body.y_ -= overlap.y;
        // The velocity then matches the distance really covered.
        body.velocity_.y -= overlap.y / seconds;
        rear.centre.y = body.box_.centre.y = static_cast<float>(body.y_);
    }
}

// An insertion sort, since the order hardly changes in a step.
void PhysicsWorld::sortMoving() {
    // Starts at 0 rather than 1 because it also refreshes the extent and rank of each entry,
    // including the first.
    for (std::size_t next = 0; next < moving_.size(); ++next) {
        Body& body = *moving_[next].body;
        const Extent extent{body.position(), body.box().reach(), &body};
        std::size_t rank = next;
        for (; rank > 0 && moving_[rank - 1].centre.y > extent.centre.y; --rank) {
            moving_[rank] = moving_[rank - 1];
            moving_[rank].body->rank_ = static_cast<int>(rank);
        }
        moving_[rank] = extent;
        body.rank_ = static_cast<int>(rank);
    }
}

void PhysicsWorld::findPairs() {
    std::swap(pairs_, earlierPairs_);
    pairs_.clear();
    for (auto one = moving_.begin(); one != moving_.end(); ++one) {
        for (const Extent& wall : fixed_) testPair(wall, *one);
        for (auto other = one + 1; other != moving_.end(); ++other) {
            // Two bodies whose centres are further apart than this in y cannot touch, nor can any
            // later one in the order.
            if (other->centre.y - one->centre.y > 2 * longestReach_) break;
            testPair(*one, *other);
        }
    }
    std::ranges::sort(pairs_, comesBefore);
}

// Only `one` may be fixed.
void PhysicsWorld::testPair(const Extent& one, const Extent& other) {
    const float margin = one.body->def_.skin + other.body->def_.skin;
    // A cheap test on the upright rectangles around both, before the exact one.
    const Vec2 gap = glm::abs(one.centre - other.centre) - one.reach - other.reach;
    if (gap.x > margin || gap.y > margin) return;

    Box box = one.body->box();
    // The cut ends lie well beyond the other body's reach, so they add no false contacts.
    if (one.body->motion() == Motion::Fixed) box = stretchNear(box, other.centre.y, 4 * longestReach_);
    std::optional<Touch> found = touch(box, other.body->box(), margin);
    if (!found) return;
    if (one.body->serial_ < other.body->serial_) {
        pairs_.push_back({one.body, other.body, *found});
    } else {
        // The lower serial always comes first in a pair, so that the same two bodies compare equal
        // from step to step; the normal has to turn with them.
        found->normal = -found->normal;
        pairs_.push_back({other.body, one.body, *found});
    }
}

bool PhysicsWorld::comesBefore(const Pair& one, const Pair& other) {
    return std::tie(one.first->serial_, one.second->serial_) < std::tie(other.first->serial_, other.second->serial_);
}

void PhysicsWorld::reportContacts() {
    contacts_.clear();
    auto earlier = earlierPairs_.begin();
    for (const Pair& pair : pairs_) {
        // Both lists are in the same order. With 1-2 and 1-4 earlier and 1-3 and 1-4 now, this
        // ends 1-2, begins 1-3 and continues 1-4.
        for (; earlier != earlierPairs_.end() && comesBefore(*earlier, pair); ++earlier) {
            report(*earlier, Contact::Phase::End);
        }
        const bool stays = earlier != earlierPairs_.end() && !comesBefore(pair, *earlier);
        if (stays) ++earlier;
        report(pair, stays ? Contact::Phase::Stay : Contact::Phase::Begin);
    }
    for (; earlier != earlierPairs_.end(); ++earlier) report(*earlier, Contact::Phase::End);
}

void PhysicsWorld::report(const Pair& pair, Contact::Phase phase) {
    const Touch& touch = pair.touch;
    const int pointCount = phase == Contact::Phase::End ? 0 : touch.pointCount;
    const Vec2 closing = pair.second->approachVelocity_ - pair.first->approachVelocity_;
    // The touch's normal runs from first to second, so it is negated to point into the first. An
    // ended pair still has its last normal, but no points.
    contacts_.push_back({phase, pair.first, pair.second, -touch.normal, closing, touch.points, pointCount});
    contacts_.push_back({phase, pair.second, pair.first, touch.normal, -closing, touch.points, pointCount});
}

std::optional<RayHit> PhysicsWorld::raycast(const Body& from, Vec2 offset, Vec2 direction, float length) const {
    const Vec2 origin = from.position() + offset;
    // The ray's upright bounding rectangle, as a centre and half its size, for quick rejection.
    const Vec2 middle = origin + direction * (length / 2);
    const Vec2 reach = glm::abs(direction) * (length / 2);

    RayHit nearest{nullptr, length};
    const auto test = [&](const Extent& extent) {
        const Vec2 gap = glm::abs(extent.centre - middle) - extent.reach - reach;
        if (std::max(gap.x, gap.y) > 0) return;
        // Passing the nearest distance so far as the length means that a later hit can only be as
        // near or nearer.
        if (const auto distance = rayDistance(extent.body->box(), origin, direction, nearest.distance)) {
            nearest = {extent.body, *distance};
        }
    };

    for (const Extent& wall : fixed_) test(wall);
    // The order is by centres, so the range is widened for bodies that reach into it from outside.
    const float lowest = middle.y - reach.y - longestReach_;
    const float highest = middle.y + reach.y + longestReach_;
    const int count = static_cast<int>(moving_.size());
    // Starting on either side of its rank leaves out `from` itself, which must be a moving body,
    // as only those are given a rank.
    for (int rank = from.rank_ + 1; rank < count && moving_[rank].centre.y <= highest; ++rank) test(moving_[rank]);
    for (int rank = from.rank_ - 1; rank >= 0 && moving_[rank].centre.y >= lowest; --rank) test(moving_[rank]);

    if (!nearest.body) return std::nullopt;
    return nearest;
}

}  // namespace corvane
