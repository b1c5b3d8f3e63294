#pragma once

#include <array>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"

namespace corvane {

class Canvas;
class CarDamage;
class DriverNames;
class Object;
struct CarState;

// Draws one car in the world: its livery on its dented body, its decal and its shadow. Its arguments must outlive it.
class CarView {
public:
    // Six for each cell of the body's grid.
    static constexpr int meshIndexCount = 16 * 8 * 6;

    CarView(const Object& object, const CarState& car, const DriverNames& cars);

    const TexturePtr& livery() const { return livery_; }

    void draw(Canvas& canvas);

private:
    // From the picture, 2 by 1 about its centre, to the world.
    Affine pictureToWorld() const;
    // A dented body takes every `step`th vertex of its grid, 1 or shadowStep.
    void drawLivery(Canvas& canvas, Vec2 offset, Color tint, int step);
    void drawDecal(Canvas& canvas) const;

    const Object& object_;
    const CarState& car_;
    const CarDamage* damage_;  // null for a mod's car
    TexturePtr livery_;
    TexturePtr decal_;
    std::vector<Vertex> mesh_;
    std::array<int, meshIndexCount> meshIndices_{};
};

}  // namespace corvane
