#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "race/view/circuit_theme.h"
#include "race/view/enviro_movement.h"

namespace corvane {

class Canvas;
class Resources;

// The ground and all that stands on it, laid side by side so that hardly a pixel is drawn twice.
class Scenery {
public:
    Scenery(Resources& resources, const RaceState& race);

    void step() { movement_.step(); }
    // Covers `view`, a rectangle of the world.
    void draw(Canvas& canvas, const Rect& view, float playerZ, float stepFraction) const;

private:
    class Tile;

    void drawOutside(const Tile& tile, Stretch stretch, float viewEdge) const;
    void drawTrack(const Tile& tile, Stretch stretch) const;
    void drawInfield(const Tile& tile, Stretch stretch, float nextPitGap, float viewEdge) const;
    void drawStartLine(Canvas& canvas, float z) const;
    void drawTropicono(Canvas& canvas, float playerZ) const;

    const RaceState& race_;
    CircuitTheme theme_;
    EnviroMovement movement_;
    TexturePtr asphalt_, lane_, grass_, kerb_, wall_, stands_, pits_, surroundings_;
};

}  // namespace corvane
