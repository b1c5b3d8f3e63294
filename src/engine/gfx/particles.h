#pragma once

#include <vector>

#include "engine/gfx/texture.h"

namespace corvane {

class Canvas;

// In the space that the system is drawn in, and in seconds.
struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    Color color = colors::white;
    float size = 1;
    float life = 1;
    float stretch = 1;  // of its length
    int source = 0;     // whose it is
    float age = 0;
};

struct ParticleLook {
    int capacity = 0;
    float fadeFrom = 0;  // the share of its life after which a particle fades away
    // Its size goes from the one scale to the other over this share of its life.
    float startScale = 1;
    float endScale = 1;
    float scaleUntil = 1;
    // Whether the size sets off and arrives gently, rather than changing at an even pace.
    bool easedScale = false;
    // Along its velocity it is its size times `lengthScale` plus its speed times `velocityScale` long.
    float lengthScale = 1;
    float velocityScale = 0;
};

// Allocates only when it is made. A particle that finds it full is dropped.
class ParticleSystem {
public:
    explicit ParticleSystem(const ParticleLook& look, TexturePtr texture = nullptr);

    void emit(const Particle& particle);
    void clear(int source);
    void advance(float seconds);
    // As the particles stood `secondsAgo`, for frames that fall between two steps.
    void draw(Canvas& canvas, float secondsAgo) const;

private:
    ParticleLook look_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
};

}  // namespace corvane
