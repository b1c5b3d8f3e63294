/*
 * Checks the physics world with boxes one wide and two long: rays, the contacts reported for
 * driven bodies, and the motion of driven and released ones. A driven body goes where move sends
 * it during the next step and stops at an obstacle, while a released body follows forces and can
 * be pushed. The figures in the tests follow from the box sizes and the step of 0.02 seconds.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_world.h"

namespace corvane {
namespace {

using Phase = Contact::Phase;

constexpr float step = 0.02F;

class PhysicsTest : public testing::Test {
protected:
    // Tests keep the returned reference while adding more bodies, so the world must not relocate
    // them.
    Body& addCar(Vec2 centre) { return world.add({.motion = Motion::Driven, .centre = centre, .half = {0.5F, 1}}); }

    std::vector<Phase> phasesOf(const Body& body) const {
        std::vector<Phase> phases;
        for (const Contact& contact : world.contacts()) {
            if (contact.self == &body) phases.push_back(contact.phase);
        }
        return phases;
    }

    PhysicsWorld world;
};

TEST_F(PhysicsTest, ARayFindsTheNearestOtherBodyWithinItsLength) {
    const Body& from = addCar({0, 0});
    addCar({0, 8});
    // It reaches from -0.1 to 0.9 across, so the ray at 0 meets its rear face at 4 - 1 = 3. The
    // closer car starts at 0.1 and is missed, and the ray's own body is passed over.
    const Body& near = addCar({0.4F, 4});
    addCar({0.6F, 2.5F});
    const Body& wall = world.add({.centre = {3, 0}, .half = {1, 1000}});

    const auto ahead = world.raycast(from, {0, 0}, {0, 1}, 10);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->body, &near);
    EXPECT_FLOAT_EQ(ahead->distance, 3);
    EXPECT_FALSE(world.raycast(from, {0, 0}, {0, 1}, 2.9F));
    EXPECT_FALSE(world.raycast(from, {0, 0}, {0, -1}, 10));
    EXPECT_EQ(world.raycast(from, {0, 0}, {1, 0}, 2.1F).value_or(RayHit{}).body, &wall);
    EXPECT_FALSE(world.raycast(from, {2.5F, 0}, {0, 1}, 10)) << "it starts inside the wall";
}

TEST(Collision, ARayMeetsATurnedBoxAtItsFace) {
    // Turned a quarter, the box is 1 deep and 2 wide as the ray sees it: its face is at 5 - 0.5 =
    // 4.5, and it reaches 1 to either side.
    const Box sideways{.centre = {0, 5}, .half = {0.5F, 1}, .right = {0, 1}};
    EXPECT_FLOAT_EQ(rayDistance(sideways, {0.9F, 0}, {0, 1}, 10).value_or(0), 4.5F);
    EXPECT_FALSE(rayDistance(sideways, {1.1F, 0}, {0, 1}, 10));
}

TEST_F(PhysicsTest, DrivenBodiesHearOfATouchBeginningStayingAndEnding) {
    Body& left = addCar({0, 0});
    const Body& right = addCar({1.1F, 0.5F});
    // Closes the gap of 0.1 to 0.01, which already counts as touching. The speed comes from the
    // move: 0.09 in 0.02 seconds is 4.5.
    left.move({0.09F, 0});
    world.step(step);
    ASSERT_EQ(world.contacts().size(), 2U);
    for (const Contact& contact : world.contacts()) {
        // Both bodies get a contact of their own, with the normal pointing from the other body
        // towards self.
        const float inwards = contact.self == &right ? 1 : -1;
        EXPECT_EQ(contact.phase, Phase::Begin);
        EXPECT_FLOAT_EQ(contact.normal.x, inwards);
        EXPECT_NEAR(contact.relativeVelocity.x, inwards * 4.5F, 1e-3);
        ASSERT_EQ(contact.points().size(), 2U);
        EXPECT_NEAR(contact.points()[0].x, 0.595F, 0.01F);
    }
    world.step(step);
    EXPECT_THAT(phasesOf(left), testing::ElementsAre(Phase::Stay));
    left.move({-0.09F, 0});
    world.step(step);
    EXPECT_THAT(phasesOf(right), testing::ElementsAre(Phase::End));
    world.step(step);
    EXPECT_TRUE(world.contacts().empty());
}

TEST_F(PhysicsTest, AQueueOfDrivenBodiesClosesUpBehindTheFirst) {
    Body& last = addCar({0.3F, -5});
    const Body& first = addCar({0, 0});
    Body& second = addCar({0, -2.5F});
    Body& passing = addCar({-1.2F, -5});
    // The bodies were added out of their order in the queue, which must not matter. Each stops one
    // length of 2 behind the next, at -2 and -4. The passing car clears them by 0.2 and covers its
    // full 10.
    for (int i = 0; i < 100; ++i) {
        for (Body* body : {&last, &second, &passing}) body->move({0, 0.1F});
        world.step(step);
    }
    EXPECT_EQ(first.position().y, 0);
    EXPECT_NEAR(second.position().y, -2, 1e-3);
    EXPECT_NEAR(last.position().y, -4, 1e-3);
    EXPECT_NEAR(passing.position().y, 5, 1e-3);
}

TEST_F(PhysicsTest, ShortMovesAddUpFarFromTheOrigin) {
    Body& body = addCar({0, 40000});
    for (int i = 0; i < 1000; ++i) {
        // At 40000 neighbouring floats are about 0.004 apart, so adding 0.001 straight to the
        // position would round away each time and the body would never move.
        body.move({0, 0.001F});
        world.step(step);
    }
    EXPECT_NEAR(body.position().y, 40001, 0.01);
}

TEST_F(PhysicsTest, AFreeBodySpinsStopsAtAWallAndIsShovedByADrivenOne) {
    world.add({.centre = {7, 0}, .half = {5, 100000}});
    Body& spinning = addCar({0, 50});
    Body& standing = addCar({-5, 0});
    Body& shoving = addCar({-5, -3});
    spinning.dynamics = {.mass = 2, .force = {20, 0}, .torque = 3};
    world.release(spinning);
    world.release(standing);
    float turned = 0;
    for (int i = 0; i < 100; ++i) {
        shoving.move({0, 0.1F});
        world.step(step);
        // The wall's face is at 2 and half a car is 0.5, so 1.5 is as close as the centre can
        // come, with 0.02 to spare.
        ASSERT_LT(spinning.position().x, 1.52F);
        // Keeps the largest angle, as the wall may turn the body back later.
        turned = std::max(turned, spinning.angle());
    }
    EXPECT_GT(turned, 0.1F);
    EXPECT_GT(standing.position().y, shoving.position().y + 1.9F);
}

TEST_F(PhysicsTest, FastFreeBodiesDoNotPassThroughEachOther) {
    Body& falling = addCar({0, 100});
    Body& rising = addCar({0, -100});
    falling.dynamics.force = {0, -500};
    rising.dynamics.force = {0, 500};
    world.release(falling);
    world.release(rising);
    for (int i = 0; i < 70; ++i) {
        world.step(step);
        // The boxes touch at a distance of 2, so half a unit of overlap is allowed.
        ASSERT_GT(falling.position().y, rising.position().y + 1.5F);
    }
    // Proves that they did meet, without which the check above would say little. It takes 98 units
    // in 70 steps, 1.4 a step on average, with the other body coming on just as hard.
    EXPECT_LT(falling.position().y, 2);
}

}  // namespace
}  // namespace corvane
