#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace corvane {

class CarBodyDamage;
class Random;
struct CarState;
struct Image;

// In the world's frame, in units and seconds.
struct DamageParticle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float life;
};

// Hands a particle to whatever draws it. An effect without one emits nothing.
using EmitParticle = std::function<void(const DamageParticle&)>;

// How the particles of an effect are to be drawn: over the cars, in world space. `maxParticles` is for one car.
struct DamageParticleLook {
    int maxParticles;
    // The share of its life after which a particle fades away.
    float fadeFrom;
    // Its size goes from the one scale to the other over this share of its life.
    float startScale;
    float endScale;
    float scaleUntil;
    bool easedScale = false;
    // For a streak, which is its size times `lengthScale` plus its speed times `velocityScale` long; else a square.
    float lengthScale = 1;
    float velocityScale = 0;
};

// Measures a car's velocity over the ground from step to step.
class GroundMotion {
public:
    void follow(Vec2 position);
    Vec2 velocity() const;

private:
    std::optional<Vec2> lastPos_;
    Vec2 vel_{0};
};

// Throws shards off each dent, then trickles more from the loosened spot. What it is given must outlive it.
class CarDamageDebris {
public:
    static constexpr DamageParticleLook look{
        .maxParticles = 300, .fadeFrom = 0.7F, .startScale = 1.5F, .endScale = 1, .scaleUntil = 0.2F};

    CarDamageDebris(const CarState& car, const CarBodyDamage& body, Random& random)
        : car_(car), body_(body), random_(random) {}

    // Without a livery every shard is bare metal.
    void setLivery(const Image* livery);
    void onDented(Vec2 worldPoint, float dentGained);
    void step(bool frozen);

    EmitParticle emit;

private:
    void shed(int pieces, Vec2 worldPoint);

    const CarState& car_;
    const CarBodyDamage& body_;
    Random& random_;
    GroundMotion motion_;
    std::vector<Color> paint_;
    float burstCarry_ = 0;
    float trickleAccum_ = 0;
    float loose_ = 0;
    Vec2 looseLocal_{0};
};

// Throws sparks from the deepest dent while the car drags it along. What it is given must outlive it.
class CarDamageSparks {
public:
    static constexpr DamageParticleLook look{.maxParticles = 400,
                                             .fadeFrom = 0.3F,
                                             .startScale = 1,
                                             .endScale = 0.1F,
                                             .scaleUntil = 1,
                                             .easedScale = true,
                                             .lengthScale = 2.5F,
                                             .velocityScale = 0.01F};

    CarDamageSparks(const CarState& car, const CarBodyDamage& body, Random& random);

    // `now` is the race's time in seconds.
    void step(bool frozen, double now);

    EmitParticle emit;

private:
    void throwSparks(int count);

    const CarState& car_;
    const CarBodyDamage& body_;
    Random& random_;
    GroundMotion motion_;
    float noiseSeed_;
    float spawnAccum_ = 0;
};

}  // namespace corvane
