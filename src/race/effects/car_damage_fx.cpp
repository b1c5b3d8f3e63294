/*
 * Converts race speeds into world velocities and samples livery colours for the effects.
 */
#include "race/effects/car_damage_fx.h"

#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "race/state/car_state.h"
#include "race/track_geometry.h"

namespace corvane::CarDamageFX {

float ToWorldSpeed(float speedUnits) {
    // A hundred speed units make one world unit a step.
    return speedUnits / 100 / stepSeconds;
}

float GroundSpeed(const CarState& car) {
    return std::max(ToWorldSpeed(car.speed + car.wreckDecel), 0.0F);
}

Vec2 GroundVelocity() {
    return {0, -ToWorldSpeed(controlSpeed)};
}

std::vector<Color> SampleLivery(const Image* livery) {
    constexpr int columns = 16;
    constexpr int rows = 8;
    std::vector<Color> colors;
    if (!livery || livery->pixels.empty()) return colors;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Takes the middle of each cell: at a width of 160, the columns run from pixel 5 to
            // pixel 155.
            const Color color = livery->at((2 * column + 1) * livery->width / (2 * columns),
                                           (2 * row + 1) * livery->height / (2 * rows));
            // Mostly transparent samples are dropped, so the list can be shorter than 128 or
            // empty.
            if (color.a >= 128) colors.push_back({color.r, color.g, color.b, 255});
        }
    }
    return colors;
}

}  // namespace corvane::CarDamageFX
