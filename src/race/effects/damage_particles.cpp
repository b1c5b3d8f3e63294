/*
 * Turns a car's dents into shards and sparks, handed one by one to the emit callback. Shards come
 * as a burst when a dent is made, then as a trickle that dies down as the loosened spot settles;
 * sparks flow for as long as the dent is deep enough and the car fast enough. Both measure the
 * car's motion from its position at each step, and both carry fractions of a particle over to
 * later steps. The amounts come from the rate functions, while this code decides place, speed,
 * colour and life.
 */
#include "race/effects/damage_particles.h"

#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "race/effects/car_body_damage.h"
#include "race/effects/car_damage_fx.h"
#include "race/effects/damage_rates.h"
#include "race/state/car_state.h"

namespace corvane {
namespace {

// Speeds are over the ground, in world units a second.
namespace debris {
// A dent of 0.03 makes 10.5 pieces: 10 fly now and the half waits. One of 0.06 would make 21 and
// is cut to maxBurst.
constexpr float piecesPerDent = 350;
constexpr int maxBurst = 18;
// From firm bodywork, a dent of 1/16 is enough to loosen it fully.
constexpr float loosenPerDent = 16;
constexpr float settleHalfLife = 1.2F;
constexpr float settled = 0.01F;
constexpr float undented = 0.001F;
constexpr float maxTrickleRate = 14;
constexpr float minSpeed = 4;
constexpr float fullSpeed = 40;
constexpr float paintShare = 0.55F;
constexpr Color shardColorA = Color::unit(0.62F, 0.62F, 0.64F);
constexpr Color shardColorB = Color::unit(0.16F, 0.16F, 0.18F);
// Under 1, so that the pieces fall behind the car.
constexpr float inheritMin = 0.88F;
constexpr float inheritMax = 0.98F;
constexpr float scatterSpeed = 1;
constexpr float spawnRadius = 0.15F;
constexpr float lifetime = 1.6F;
constexpr float sizeMin = 0.025F;
constexpr float sizeMax = 0.06F;
}  // namespace debris

namespace sparks {
constexpr float startDent = 0.04F;
constexpr float fullDent = 0.14F;
constexpr float minSpeed = 5;
constexpr float fullSpeed = 50;
constexpr float maxRate = 160;
// The bodywork bounces, and at times lifts clear of the ground.
constexpr float bounce = 0.6F;
constexpr float bounceFrequency = 3;
constexpr Color sparkColorA = Color::unit(1, 0.95F, 0.65F);
constexpr Color sparkColorB = Color::unit(1, 0.55F, 0.12F);
constexpr float kickSpeedMin = 1.5F;
constexpr float kickSpeedMax = 5;
constexpr float spreadDeg = 22;
constexpr float inheritVelocity = 0.8F;
constexpr float spawnRadius = 0.06F;
constexpr float lifetime = 0.22F;
constexpr float sizeMin = 0.03F;
constexpr float sizeMax = 0.05F;
}  // namespace sparks

Vec2 insideUnitDisc(Random& random) {
    // The square root spreads the points evenly over the disc's area; a plain random radius would
    // crowd them at the centre.
    const float radius = std::sqrt(random.value());
    return Affine::rotation(random.range(0.0F, 360.0F)).xAxis * radius;
}

// Adds one step's worth of a rate, and takes out the whole particles.
int takeWhole(float& accumulator, float perSecond) {
    accumulator += stepSeconds * perSecond;
    const int whole = truncateToInt(accumulator);
    // The fraction stays behind, so 2.3 gives 2 now and leaves 0.3. Without it, a rate of less
    // than one particle a step would never emit.
    accumulator -= static_cast<float>(whole);
    return whole;
}

}  // namespace

void GroundMotion::follow(Vec2 position) {
    // The first call has no earlier position and measures 0, not a leap from the origin.
    vel_ = (position - lastPos_.value_or(position)) / stepSeconds;
    lastPos_ = position;
}

Vec2 GroundMotion::velocity() const {
    // The ground itself moves in the world's frame, so its velocity is taken off to leave the
    // car's speed over it.
    return vel_ - CarDamageFX::GroundVelocity();
}

void CarDamageDebris::setLivery(const Image* livery) {
    paint_ = CarDamageFX::SampleLivery(livery);
}

void CarDamageDebris::onDented(Vec2 worldPoint, float dentGained) {
    // Kept in the car's own frame, so that the later trickle leaves from the same spot on the body
    // after the car has moved and turned.
    looseLocal_ = car_.toWorld().inverse() * worldPoint;
    loose_ = sim::BodyworkDebris::Loosen(loose_, dentGained, debris::loosenPerDent);
    shed(sim::BodyworkDebris::Pieces(burstCarry_, dentGained, debris::piecesPerDent, debris::maxBurst), worldPoint);
}

void CarDamageDebris::step(bool frozen) {
    using namespace debris;
    // Measured even on steps that shed nothing. Otherwise the next velocity would squeeze the
    // distance of many steps into one.
    motion_.follow(car_.position);
    if (loose_ <= 0 || frozen) return;
    // With looseness at 0 the rate below is 0 as well, which ends the trickle on this same step.
    if (body_.DentAmount() <= undented) loose_ = 0;

    const float rate =
        sim::BodyworkDebris::TrickleRate(loose_, CarDamageFX::GroundSpeed(car_), minSpeed, fullSpeed, maxTrickleRate);
    loose_ = sim::BodyworkDebris::Settle(loose_, stepSeconds, settleHalfLife);
    if (loose_ < settled) loose_ = 0;
    // A leftover fraction is dropped when the trickle stops, so that it does not count towards a
    // later one.
    if (rate <= 0) trickleAccum_ = 0;
    shed(takeWhole(trickleAccum_, rate), car_.toWorld() * looseLocal_);
}

void CarDamageDebris::shed(int pieces, Vec2 worldPoint) {
    using namespace debris;
    // An empty std::function throws when called, so this test must come before the loop.
    if (!emit) return;
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 scatter = insideUnitDisc(random_) * scatterSpeed;
        const Vec2 offset = insideUnitDisc(random_) * spawnRadius;
        const float inherited = random_.range(inheritMin, inheritMax);
        // An empty palette must not reach the random pick below, so those shards take a grey
        // between the two shard colours.
        const bool painted = !paint_.empty() && random_.value() < paintShare;
        emit({.position = worldPoint + offset,
              .velocity = CarDamageFX::GroundVelocity() + motion_.velocity() * inherited + scatter,
              .color = painted ? random_.pick(paint_) : shardColorA.mixed(shardColorB, random_.value()),
              .size = random_.range(sizeMin, sizeMax),
              .life = lifetime * random_.range(0.7F, 1.2F)});
    }
}

// The random seed gives each car its own line through the noise, so that cars do not bounce in
// step.
CarDamageSparks::CarDamageSparks(const CarState& car, const CarBodyDamage& body, Random& random)
    : car_(car), body_(body), random_(random), noiseSeed_(random.range(0.0F, 100.0F)) {}

void CarDamageSparks::step(bool frozen, double now) {
    using namespace sparks;
    if (!emit) return;
    motion_.follow(car_.position);
    // Too shallow a dent or a frozen race also clears the fraction, so sparks start afresh
    // afterwards.
    if (frozen || body_.DentAmount() <= startDent) {
        spawnAccum_ = 0;
        return;
    }
    const float intensity = sim::DamageDrag::Intensity(body_.DentAmount(), startDent, fullDent);
    const float rate = sim::DamageDrag::Rate(intensity, CarDamageFX::GroundSpeed(car_), minSpeed, fullSpeed, maxRate);
    if (rate <= 0) spawnAccum_ = 0;
    const float noise = glm::perlin(Vec2{noiseSeed_, static_cast<float>(now) * bounceFrequency});
    // Noise of 0 or more leaves the full rate, -0.5 leaves 1 - 0.6 = 0.4 of it, and below about
    // -0.83 the sparks stop, as if the bodywork had left the ground.
    throwSparks(takeWhole(spawnAccum_, rate * clamp01(1 + 2 * bounce * noise)));
}

void CarDamageSparks::throwSparks(int count) {
    using namespace sparks;
    const Vec2 motion = motion_.velocity();
    // A car at 1 unit a second or less has no dependable direction, and normalizing a zero vector
    // would give NaN, so its sparks go down the world's y axis.
    const Vec2 back = glm::dot(motion, motion) > 1 ? -glm::normalize(motion) : Vec2{0, -1};
    const Vec2 dragPoint = body_.DragPointWorld();
    for (int spark = 0; spark < count; ++spark) {
        const Vec2 direction = Affine::rotation(random_.range(-spreadDeg, spreadDeg)).direction(back);
        const float kick = random_.range(kickSpeedMin, kickSpeedMax);
        const Vec2 offset = insideUnitDisc(random_) * spawnRadius;
        // The step's sparks are spread along the way that the car went in it.
        emit({.position = dragPoint - motion * random_.value() * stepSeconds + offset,
              .velocity = CarDamageFX::GroundVelocity() + motion * inheritVelocity + direction * kick,
              .color = sparkColorA.mixed(sparkColorB, random_.value()),
              .size = random_.range(sizeMin, sizeMax),
              .life = lifetime * random_.range(0.6F, 1.2F)});
    }
}

}  // namespace corvane
