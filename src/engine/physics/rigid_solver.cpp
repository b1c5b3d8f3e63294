/*
 * Keeps a Box2D twin for each body and brings the two together once a step. Driven twins get the
 * velocity that takes them to where the game has put them, free twins get their mass, force and
 * torque, and after the world has stepped the free bodies take over what came of it. Driven bodies
 * are therefore ruled by the game and free ones by Box2D.
 */
#include "engine/physics/rigid_solver.h"

#include <box2d/box2d.h>

namespace corvane {
namespace {

constexpr int velocityIterations = 6;
constexpr int positionIterations = 3;
constexpr float friction = 0.3F;
constexpr float maxRadiansPerSecond = 7;

b2Vec2 toSolver(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace

RigidSolver::RigidSolver() : world_(std::make_unique<b2World>(b2Vec2{0, 0})) {
    world_->SetAllowSleeping(false);
}

RigidSolver::~RigidSolver() = default;

void RigidSolver::step(std::deque<Body>& bodies, float seconds) {
    for (Body& body : bodies) {
        if (!body.solverBody_) adopt(body, seconds);
        if (body.motion() == Motion::Driven) drive(body, seconds);
        if (body.motion() == Motion::Free) push(body);
    }
    world_->Step(seconds, velocityIterations, positionIterations);
    for (Body& body : bodies) {
        if (body.motion() == Motion::Free) readBack(body);
    }
}

// A driven body already stands at the end of this step, so its twin starts one step behind: at 20
// a second and 0.01 seconds it begins 0.2 back, and drive() then gives it those 20. A free body
// starts as kinematic too, which tells push() to set its velocity.
void RigidSolver::adopt(Body& body, float seconds) {
    const bool fixed = body.motion() == Motion::Fixed;
    const Vec2 wayThisStep = body.motion() == Motion::Driven ? body.velocity() * seconds : Vec2{0, 0};

    b2BodyDef def;
    def.type = fixed ? b2_staticBody : b2_kinematicBody;
    def.position = toSolver(body.position() - wayThisStep);
    body.solverBody_ = world_->CreateBody(&def);

    b2PolygonShape shape;
    shape.SetAsBox(body.box().half.x, body.box().half.y);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Box2D takes the root of the two frictions' product, so 0 here makes fixed bodies
    // frictionless.
    fixture.friction = fixed ? 0 : friction;
    body.solverBody_->CreateFixture(&fixture);
}

// By velocity: a body that is only put somewhere passes on no momentum.
void RigidSolver::drive(Body& body, float seconds) {
    b2Body& solved = *body.solverBody_;
    solved.SetLinearVelocity((1 / seconds) * (toSolver(body.position()) - solved.GetPosition()));
}

void RigidSolver::push(Body& body) {
    b2Body& solved = *body.solverBody_;
    if (solved.GetType() != b2_dynamicBody) {
        solved.SetType(b2_dynamicBody);
        solved.SetLinearVelocity(toSolver(body.velocity()));
        solved.SetBullet(true);  // free bodies can meet at more than their own size a step
    }
    if (solved.GetPosition() != toSolver(body.position())) solved.SetTransform(toSolver(body.position()), body.angle());

    const Dynamics& dynamics = body.dynamics;
    const Vec2 half = body.box().half;
    // Inertia of a box about its centre: mass 1200 with halves 1 and 2 gives 1200 * 5 / 3 = 2000.
    const b2MassData mass{dynamics.mass, {0, 0}, dynamics.mass * (half.x * half.x + half.y * half.y) / 3};
    solved.SetMassData(&mass);
    solved.SetAngularDamping(dynamics.angularDamping);
    solved.SetAngularVelocity(std::clamp(solved.GetAngularVelocity(), -maxRadiansPerSecond, maxRadiansPerSecond));
    solved.ApplyForceToCenter(toSolver(dynamics.force), true);
    solved.ApplyTorque(dynamics.torque, true);
}

void RigidSolver::readBack(Body& body) {
    const b2Body& solved = *body.solverBody_;
    const b2Transform& placement = solved.GetTransform();
    body.box_.centre = {placement.p.x, placement.p.y};
    body.box_.right = {placement.q.c, placement.q.s};
    // The solver wraps its angle now and then.
    body.angle_ += std::remainder(solved.GetAngle() - body.angle_, 2 * b2_pi);
    body.velocity_ = {solved.GetLinearVelocity().x, solved.GetLinearVelocity().y};
}

}  // namespace corvane
