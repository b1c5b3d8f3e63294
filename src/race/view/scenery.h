#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "race/view/circuit_theme.h"
#include "race/view/enviro_movement.h"
#include "race/view/trackside.h"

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

    void drawOutside(const Tile& tile, const Trackside& trackside, float viewEdge) const;
    void drawTrack(const Tile& tile, const Trackside& trackside) const;
    void drawInfield(const Tile& tile, const Trackside& trackside, float viewEdge) const;
    void drawGrass(const Tile& tile, float inner, float outer) const;
    void drawTaper(const Tile& piece, const Runs& pitRoad, float behindWall) const;
    // The end walls of the stands, the fences of the land beyond them and the kerbs of the paddocks.
    void drawEnds(Canvas& canvas, const Trackside& trackside, double passed) const;
    void drawStartLine(Canvas& canvas, float z) const;
    void drawTropicono(Canvas& canvas, float playerZ) const;

    const RaceState& race_;
    CircuitTheme theme_;
    EnviroMovement movement_;
    TracksidePlan plan_;
    TexturePtr asphalt_, lane_, grass_, kerb_, wall_, stands_, pits_, surroundings_;
};

}  // namespace corvane
