#include "race/view/scenery.h"

#include "engine/gfx/canvas.h"
#include "engine/resources.h"
#include "race/state/race_state.h"
#include "race/track_geometry.h"

namespace corvane {
namespace {

constexpr float tileLength = EnviroMovement::tileLength;
constexpr int tilesToAPicture = 4;
constexpr float plotWidth = 8;  // of the stands, the pits and the land
constexpr float wallWidth = 2;
constexpr float innerWallWidth = 0.3F;
constexpr float apronWidth = 1.5F;
constexpr float kerbWidth = 0.4F;
constexpr float lineWidth = 0.06F;
constexpr Color yellowLine = Color::rgb(0xF2C81E);
constexpr Color wallShadow = colors::black.faded(0.25F);
constexpr Color concrete = Color::rgb(0xB4B6B8);
constexpr Color walkway = Color::rgb(0xC9C6BE);  // a tint of the asphalt
constexpr Color fence = Color::rgb(0x3A3D42);
// The pit road's picture has its lane along the pit wall, in the first 52 of its 256 rows, the last two of them the
// white line that parts it from the stalls; the stalls, the awnings and the haulers lie beyond.
constexpr float pitLaneShare = 52.0F / 256;
constexpr float pitLineShare = 2.0F / 256;
constexpr float pitLaneWidth = plotWidth * pitLaneShare;
constexpr float pitLineWidth = plotWidth * pitLineShare;

float trackEdgeX(int lanes) {
    return laneX(lanes) - laneWidth / 2;
}

// How wide the pit road's lane is there: it narrows to nothing at either end.
float laneWidthAt(const Runs& pitRoad, double at) {
    for (const Run& run : pitRoad.all()) {
        if (at < run.from || at > run.to) continue;
        const double fromEnd = std::min(at - run.from, run.to - at) / TracksidePlan::pitTaper;
        return pitLaneWidth * static_cast<float>(std::min(fromEnd, 1.0));
    }
    return 0;
}

// A patch of the ground between two x and two distances along it.
void patch(Canvas& canvas, float inner, float outer, float fromZ, float toZ, Color color) {
    const Rect area = Rect::between({inner, std::min(fromZ, toZ)}, {outer, std::max(fromZ, toZ)});
    if (!canvas.sees(area)) return;
    const Vertex corners[] = {{area.position(), color},
                              {{area.right(), area.y}, color},
                              {{area.right(), area.bottom()}, color},
                              {{area.x, area.bottom()}, color}};
    canvas.quad(nullptr, corners, Blend::Alpha);
}

}  // namespace

// One tile's length of ground, or a part of one, which is drawn in bands from one x to another. It draws those of one
// picture only. Four tiles run through each picture once.
class Scenery::Tile {
public:
    Tile(Canvas& canvas, const Texture* drawn, std::int64_t number, double passed)
        : canvas_(canvas),
          drawn_(drawn),
          passed_(passed),
          from_(static_cast<double>(number) * tileLength),
          to_(static_cast<double>(number + 1) * tileLength),
          fromU_(1 - static_cast<float>(number % tilesToAPicture) / tilesToAPicture),
          toU_(fromU_ - 1.0F / tilesToAPicture) {}

    // Of the ground.
    double from() const { return from_; }
    double to() const { return to_; }

    // Calls `draw` with each part of it in turn, and whether `runs` cover that part.
    template <class Draw>
    void split(const Runs& runs, Draw draw) const {
        double at = from_;
        for (const Run& run : runs.all()) {
            if (run.to <= at) continue;
            if (run.from >= to_) break;
            if (run.from > at) draw(part(at, run.from), false);
            const double end = std::min(run.to, to_);
            draw(part(std::max(at, run.from), end), true);
            at = end;
        }
        if (at < to_) draw(part(at, to_), false);
    }

    void lay(const TexturePtr& picture, float inner, float outer, Color tint = colors::white) const {
        band(picture.get(), {inner, outer}, {inner, outer}, tint, Blend::Opaque);
    }
    // Its far end lies `bend` further in.
    void layBent(const TexturePtr& picture, float inner, float outer, float bend) const {
        band(picture.get(), {inner, outer}, {inner - bend, outer - bend}, colors::white, Blend::Opaque);
    }
    // The rows of the picture from `across.innerV` to `across.outerV`, between two x that may differ at either end.
    struct Across {
        float inner;
        float outer;
        float innerV = 1;
        float outerV = 0;
    };
    void layShaped(const TexturePtr& picture, Across near, Across far, Color tint = colors::white) const {
        band(picture.get(), near, far, tint, Blend::Opaque);
    }
    void paint(float inner, float width, Color color, float fromShare = 0, float toShare = 1) const {
        const Tile painted = part(std::lerp(from_, to_, fromShare), std::lerp(from_, to_, toShare));
        painted.band(nullptr, {inner, inner + width}, {inner, inner + width}, color, Blend::Alpha);
    }

private:
    Tile part(double from, double to) const {
        Tile part = *this;
        part.from_ = from;
        part.to_ = to;
        part.fromU_ = uAt(from);
        part.toU_ = uAt(to);
        return part;
    }
    float uAt(double ground) const {
        return std::lerp(fromU_, toU_, static_cast<float>((ground - from_) / (to_ - from_)));
    }
    float zOf(double ground) const { return static_cast<float>(ground - passed_); }

    void band(const Texture* picture, Across near, Across far, Color color, Blend blend) const {
        if (picture != drawn_ || to_ <= from_) return;
        const float fromZ = zOf(from_);
        const float toZ = zOf(to_);
        const Rect bounds =
            Rect::between({std::min(near.inner, far.inner), fromZ}, {std::max(near.outer, far.outer), toZ});
        if (!canvas_.sees(bounds)) return;
        const Vertex corners[] = {{{near.inner, fromZ}, color, {fromU_, near.innerV}},
                                  {{near.outer, fromZ}, color, {fromU_, near.outerV}},
                                  {{far.outer, toZ}, color, {toU_, far.outerV}},
                                  {{far.inner, toZ}, color, {toU_, far.innerV}}};
        canvas_.quad(picture, corners, blend);
    }

    Canvas& canvas_;
    const Texture* drawn_;
    double passed_;  // the ground that lies at z 0
    double from_;
    double to_;
    float fromU_;
    float toU_;
};

Scenery::Scenery(Resources& resources, const RaceState& race)
    : race_(race),
      theme_(circuitTheme(race.circuit)),
      movement_(race),
      plan_(race.layout),
      asphalt_(resources.texture("Scenery/asphalt")),
      lane_(resources.texture("Scenery/lane")),
      grass_(resources.texture("Scenery/grass")),
      kerb_(resources.texture("Scenery/kerb")),
      wall_(resources.texture("Scenery/wall")),
      stands_(resources.texture("Scenery/stands")),
      pits_(resources.texture("Scenery/pits")),
      surroundings_(resources.texture(theme_.surroundings)) {}

void Scenery::draw(Canvas& canvas, const Rect& view, float playerZ, float stepFraction) const {
    const double passed = movement_.distance(stepFraction) - playerZ;
    const Trackside trackside = plan_.between(movement_, passed + view.y, passed + view.bottom());
    const auto first = static_cast<std::int64_t>(std::floor((passed + view.y) / tileLength));
    const auto last = static_cast<std::int64_t>(std::floor((passed + view.bottom()) / tileLength));
    // One picture at a time, from the ground up and the paint last: a change of picture is what costs a draw call.
    for (const TexturePtr& picture :
         {grass_, asphalt_, lane_, wall_, stands_, surroundings_, pits_, kerb_, TexturePtr()}) {
        for (auto number = first; number <= last; ++number) {
            const Tile tile(canvas, picture.get(), number, passed);
            drawOutside(tile, trackside, view.right());
            drawTrack(tile, trackside);
            drawInfield(tile, trackside, view.x);
        }
    }
    drawEnds(canvas, trackside, passed);
    if (race_.director.finishLineZ) {
        drawStartLine(canvas, *race_.director.finishLineZ);
    } else if (const auto line = movement_.startLine(stepFraction)) {
        drawStartLine(canvas, static_cast<float>(*line - passed));
    }
    if (race_.director.tropicono) drawTropicono(canvas, playerZ);
}

void Scenery::drawOutside(const Tile& tile, const Trackside& trackside, float viewEdge) const {
    const float x = wallFaceX + wallWidth;
    tile.lay(wall_, wallFaceX, x);
    tile.paint(wallFaceX + 0.16F, 0.14F, theme_.trim);
    // Beside the wall the stands, each with a paved walk beyond its ends, and the land wherever there are none.
    const float plot = x + plotWidth;
    tile.split(trackside.lots, [&](const Tile& part, bool lot) {
        if (!lot) return part.lay(surroundings_, x, plot);
        part.split(trackside.stands, [&](const Tile& piece, bool stands) {
            if (stands) return piece.lay(stands_, x, plot);
            piece.lay(asphalt_, x, plot, walkway);
        });
    });
    for (float beyond = plot; beyond < viewEdge; beyond += plotWidth)
        tile.lay(surroundings_, beyond, beyond + plotWidth);
}

void Scenery::drawTrack(const Tile& tile, const Trackside& trackside) const {
    const int lanes = race_.layout.lanes;
    const float edge = trackEdgeX(lanes);
    tile.lay(asphalt_, apronLineX(lanes) - apronWidth, edge, theme_.surface.lighter(0.14F));
    for (int lane = 1; lane <= lanes; ++lane) {
        tile.lay(lane_, trackEdgeX(lane), lane == 1 ? wallFaceX : trackEdgeX(lane - 1), theme_.surface);
    }
    // Each dash lies between two boards of the wall rather than level with where they meet.
    for (int lane = 1; lane < lanes; ++lane)
        tile.paint(trackEdgeX(lane) - lineWidth / 2, lineWidth, colors::white.faded(0.45F), 0.3F, 0.7F);
    tile.paint(wallFaceX - 0.14F, 0.14F, wallShadow);
    tile.paint(edge - lineWidth, lineWidth, yellowLine);
    tile.paint(edge - 3 * lineWidth, lineWidth, yellowLine);
    tile.split(trackside.kerbs, [&](const Tile& part, bool kerb) {
        if (kerb) part.lay(kerb_, edge - 4 * lineWidth - kerbWidth, edge - 4 * lineWidth);
    });
}

// In bands that lie at the same x on every tile, counted from the inner wall, so that the streaks run straight on
// whatever lies beside the grass: a band that is cut short shows the rows of the picture where it is cut.
void Scenery::drawGrass(const Tile& tile, float inner, float outer) const {
    constexpr float band = plotWidth / 2;
    const float behindWall = trackLimitX(race_.layout.lanes) - innerWallWidth;
    for (float x = behindWall; x > inner; x -= band) {
        const float from = std::max(x - band, inner);
        const float to = std::min(x, outer);
        if (to <= from) continue;
        const Tile::Across across{from, to, (x - from) / band, (x - to) / band};
        tile.layShaped(grass_, across, across, theme_.grass);
    }
}

void Scenery::drawInfield(const Tile& tile, const Trackside& trackside, float viewEdge) const {
    const float limit = trackLimitX(race_.layout.lanes);
    const float verge = apronLineX(race_.layout.lanes) - apronWidth;
    tile.lay(grass_, limit, verge, theme_.grass);
    tile.paint(verge, lineWidth, colors::white.faded(0.8F));
    const float behindWall = limit - innerWallWidth;
    tile.lay(asphalt_, behindWall, limit);
    tile.paint(behindWall, innerWallWidth / 2, theme_.trim);
    tile.split(trackside.paddocks, [&](const Tile& part, bool paddock) {
        if (!paddock) {
            drawGrass(part, viewEdge, behindWall);
            part.split(trackside.pitRoad, [&](const Tile& piece, bool road) {
                if (road) drawTaper(piece, trackside.pitRoad, behindWall);
            });
            return;
        }
        const float nearGap = plan_.pitGapAt(movement_, part.from());
        const float farGap = plan_.pitGapAt(movement_, part.to());
        const auto [least, most] = std::minmax(nearGap, farGap);
        if (most > 0) drawGrass(part, behindWall - most, behindWall);
        drawGrass(part, viewEdge, behindWall - least - plotWidth);
        const float pitWall = behindWall - nearGap;
        part.layBent(pits_, pitWall - plotWidth, pitWall, farGap - nearGap);
    });
    tile.paint(behindWall - 0.14F, 0.14F, wallShadow);
}

// Where the pit road's lane leaves the track or rejoins it, it narrows to nothing. Its picture is cut along the slant
// rather than squeezed into it, so that the lane's streaks run straight on into the paddock, and the line that parts
// the lane from the stalls follows the slant from the pit wall to the full width.
void Scenery::drawTaper(const Tile& piece, const Runs& pitRoad, float behindWall) const {
    const auto lane = [&](double at) {
        const float pitWall = behindWall - plan_.pitGapAt(movement_, at);
        const float width = laneWidthAt(pitRoad, at);
        return Tile::Across{pitWall - width, pitWall, width / plotWidth};
    };
    const auto line = [&](double at) {
        const Tile::Across across = lane(at);
        return Tile::Across{across.inner, across.inner + pitLineWidth, pitLaneShare, pitLaneShare - pitLineShare};
    };
    piece.layShaped(pits_, lane(piece.from()), lane(piece.to()));
    piece.layShaped(pits_, line(piece.from()), line(piece.to()));
}

void Scenery::drawEnds(Canvas& canvas, const Trackside& trackside, double passed) const {
    constexpr float step = 0.45F;
    constexpr float roof = 1.25F;  // of the stands, at their top
    constexpr float shadow = 0.3F;
    constexpr float post = 0.16F;
    const float inner = wallFaceX + wallWidth;
    const float outer = inner + plotWidth;
    for (const Run& stands : trackside.stands.all()) {
        // Each end of the stands is a concrete wall with a stair up it, which casts its shadow onto the walk; a
        // fence beyond the walk keeps the land apart.
        for (const auto& [end, inwards] : {std::pair(stands.from, 1.0F), std::pair(stands.to, -1.0F)}) {
            if (std::isinf(end)) continue;
            const auto z = static_cast<float>(end - passed);
            const float wall = z + inwards * TracksidePlan::standEnd;
            patch(canvas, inner, outer, z, wall, concrete);
            patch(canvas, outer - roof, outer, z, wall, colors::white.faded(0.7F));
            for (float tread = inner + 1; tread < outer - roof - step; tread += step)
                patch(canvas, tread, tread + 0.05F, z + inwards * 0.2F, wall - inwards * 0.2F, wallShadow);
            patch(canvas, inner, outer, z, z - inwards * shadow, wallShadow);
            const float fenceZ = z - inwards * TracksidePlan::walkway;
            patch(canvas, inner, outer, fenceZ, fenceZ + inwards * 0.07F, fence);
            for (float at = inner + 0.5F; at < outer; at += 1)
                patch(canvas, at, at + post, fenceZ, fenceZ + inwards * post, fence);
        }
    }
    // The paddock's kerb, where its stalls and haulers end.
    const float behindWall = trackLimitX(race_.layout.lanes) - innerWallWidth;
    for (const Run& paddock : trackside.paddocks.all()) {
        for (const auto& [end, inwards] : {std::pair(paddock.from, 1.0F), std::pair(paddock.to, -1.0F)}) {
            if (std::isinf(end)) continue;
            const auto z = static_cast<float>(end - passed);
            const float pitWall = behindWall - plan_.pitGapAt(movement_, end);
            patch(canvas, pitWall - plotWidth, pitWall - pitLaneWidth, z, z + inwards * 0.12F, concrete);
        }
    }
}

void Scenery::drawStartLine(Canvas& canvas, float z) const {
    constexpr int rows = 3;
    constexpr int columns = 18;
    const float inner = apronLineX(race_.layout.lanes) - apronWidth;
    const float side = (wallFaceX - inner) / columns;
    if (!canvas.sees({inner, z, side * columns, side * rows})) return;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Color color = (row + column) % 2 == 0 ? colors::white : Color::rgb(0x16181C);
            const Vec2 corner = Vec2{inner, z} + Vec2{column, row} * side;
            const Vertex square[] = {{corner, color},
                                     {corner + Vec2{side, 0}, color},
                                     {corner + side, color},
                                     {corner + Vec2{0, side}, color}};
            canvas.quad(nullptr, square, Blend::Opaque);
        }
    }
}

// A giant inflatable orange that has broken loose and rolled onto the apron.
void Scenery::drawTropicono(Canvas& canvas, float playerZ) const {
    constexpr float radius = 1.1F;
    const Vec2 centre{apronLineX(race_.layout.lanes) - apronWidth, playerZ + 3};
    canvas.circle(centre - 0.2F, radius, wallShadow);
    canvas.circle(centre, radius, Color::rgb(0xE8740C));
    canvas.circle(centre + 0.12F, radius * 0.8F, Color::rgb(0xFF9420));
    canvas.circle(centre + 0.45F, radius * 0.2F, Color::rgb(0xFFC47A));
    canvas.line(centre, centre + Vec2{-0.25F, 0.4F}, 0.2F, Color::rgb(0x2E8B3A));
}

}  // namespace corvane
