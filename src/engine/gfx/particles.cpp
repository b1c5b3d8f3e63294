/*
 * Keeps a bounded set of particles that fly straight at constant speed, and draws each as a quad
 * turned along its velocity. Particles enter through emit, age and expire in advance, and are
 * drawn as they stood a little before the last advance.
 */
#include "engine/gfx/particles.h"

#include "engine/core/numbers.h"
#include "engine/gfx/canvas.h"

namespace corvane {

ParticleSystem::ParticleSystem(const ParticleLook& look, TexturePtr texture)
    : look_(look), texture_(std::move(texture)) {
    particles_.reserve(look.capacity);
}

void ParticleSystem::emit(const Particle& particle) {
    // A life above zero also keeps the division by it in draw valid.
    if (std::ssize(particles_) < look_.capacity && particle.life > 0 && particle.size > 0)
        particles_.push_back(particle);
}

void ParticleSystem::clear(int source) {
    std::erase_if(particles_, [source](const Particle& particle) { return particle.source == source; });
}

void ParticleSystem::advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas, float secondsAgo) const {
    for (const Particle& particle : particles_) {
        // One thrown since then is not out yet: drawn at once, it would stand still for a frame ahead of what threw it.
        if (particle.age < secondsAgo) continue;
        const float spent = (particle.age - secondsAgo) / particle.life;
        // With scaleUntil 0.5, a particle that has spent 0.25 of its life is halfway between the
        // scales; from 0.5 on it keeps endScale.
        const float scaling = std::min(spent / look_.scaleUntil, 1.0F);
        const float size = particle.size * std::lerp(look_.startScale, look_.endScale,
                                                     look_.easedScale ? smoothstep(scaling) : scaling);
        // Stepping back along the velocity is exact because advance never changes it.
        const Vec2 centre = particle.position - particle.velocity * secondsAgo;
        if (!canvas.sees(Rect::around(centre, Vec2(size)))) continue;

        const float speed = std::hypot(particle.velocity.x, particle.velocity.y);
        // A particle at rest has no direction, and dividing by its speed would give NaN, so it
        // lies along x.
        const Vec2 heading = speed > 0 ? particle.velocity / speed : Vec2{1, 0};
        const Vec2 along = heading * (size * look_.lengthScale + speed * look_.velocityScale) * particle.stretch / 2.0F;
        const Vec2 across = Vec2{-heading.y, heading.x} * size / 2.0F;
        // With fadeFrom 0.6, a particle at 0.8 of its life is faded by 0.2 / 0.4 = 0.5.
        const Color color =
            spent > look_.fadeFrom ? particle.color.faded((1 - spent) / (1 - look_.fadeFrom)) : particle.color;
        const Vertex corners[] = {{centre - along - across, color, {0, 0}},
                                  {centre + along - across, color, {1, 0}},
                                  {centre + along + across, color, {1, 1}},
                                  {centre - along + across, color, {0, 1}}};
        canvas.quad(texture_.get(), corners);
    }
}

}  // namespace corvane
