#pragma once

#include <vector>

#include "engine/gfx/particles.h"
#include "engine/scene/component.h"
#include "race/view/car_view.h"
#include "race/view/scenery.h"

namespace corvane {

class RaceRunner;
struct Emitter;

// How far ahead of the player, in world units, the camera looks on a screen of `screen` units. The scoreboard and the
// cockpit leave only a band of the screen free; where the road runs up or down it, the player is moved back so that
// the cars in front stay in sight.
float lookAhead(Vec2 screen, float roll, float cameraSize);

// Draws the world of a race through a camera that follows the player and rolls through the corners. It only reads the
// race, and joins the scene after the cars' damage.
class RaceView final : public Component {
public:
    explicit RaceView(const RaceRunner& runner);

    void afterStep() override;
    void onDraw(Canvas& canvas) override;

    // Where the world lies on the screen in this frame, in units, between the last two steps.
    Affine worldToScreen() const;

private:
    // Follows a target as a critically damped spring: it sets off and settles gently, and never swings past a target
    // that holds still.
    struct Glide {
        float value = 0;
        float speed = 0;  // a second

        void follow(float target, float rate);
    };
    // The roll, the look ahead and the sideways lock on a wreck glide after what they follow, so that the camera
    // never starts or stops turning or sliding with a jolt.
    struct Camera {
        Glide x;
        Glide roll;
        Glide ahead;  // of the player's car, along the track
    };

    void bindDamage(CarDamage& damage, const CarView& car);
    void drawPlayerMarker(Canvas& canvas) const;
    void emitSparks(const CarState& car, const Emitter& emitter, float side);
    void emitSmoke(const CarState& car, const Emitter& emitter, Vec2 source, Color color);

    const RaceRunner& runner_;
    const RaceState& race_;
    Scenery scenery_;
    std::vector<CarView> cars_;
    ParticleSystem smoke_;
    ParticleSystem debris_;
    ParticleSystem sparks_;
    Camera camera_;
    Camera lastCamera_;
};

}  // namespace corvane
