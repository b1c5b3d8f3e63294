/*
 * Lays out evenly spaced vertices centred on the origin.
 */
#include "race/effects/body_shape.h"

namespace corvane {

BodyShape bodyGrid(int vertsX, int vertsY, Vec2 localSize, Vec2 carSize) {
    // Local x becomes the car's z, and local y its x, hence the crossed sizes.
    BodyShape shape{.toCar = {.xAxis = {0, carSize.y / localSize.x}, .yAxis = {carSize.x / localSize.y, 0}}};
    for (int row = 0; row < vertsY; ++row) {
        for (int column = 0; column < vertsX; ++column) {
            shape.vertices.push_back((Vec2{column, row} / Vec2{vertsX - 1, vertsY - 1} - 0.5F) * localSize);
        }
    }
    return shape;
}

}  // namespace corvane
