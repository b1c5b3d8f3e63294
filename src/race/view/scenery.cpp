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

float trackEdgeX(int lanes) {
    return laneX(lanes) - laneWidth / 2;
}

}  // namespace

// One tile's length of ground, which is drawn in bands from one x to another. It draws those of one picture only.
class Scenery::Tile {
public:
    Tile(Canvas& canvas, const Texture* drawn, std::int64_t number, float fromZ, float toZ)
        : canvas_(canvas),
          drawn_(drawn),
          fromZ_(fromZ),
          toZ_(toZ),
          u_(1 - static_cast<float>(number % tilesToAPicture) / tilesToAPicture) {}

    void lay(const TexturePtr& picture, float inner, float outer, Color tint = colors::white) const {
        band(picture.get(), inner, outer, toZ_, tint, Blend::Opaque);
    }
    // Its far end lies `bend` further in.
    void layBent(const TexturePtr& picture, float inner, float outer, float bend) const {
        band(picture.get(), inner, outer, toZ_, colors::white, Blend::Opaque, bend);
    }
    void paint(float inner, float width, Color color, float shareOfLength = 1) const {
        band(nullptr, inner, inner + width, std::lerp(fromZ_, toZ_, shareOfLength), color, Blend::Alpha);
    }

private:
    void band(const Texture* picture, float inner, float outer, float toZ, Color color, Blend blend,
              float bend = 0) const {
        if (picture != drawn_) return;
        if (!canvas_.sees(Rect::between({inner, fromZ_}, {outer, toZ}).inset(-std::abs(bend)))) return;
        const float endU = u_ - 1.0F / tilesToAPicture;
        const Vertex corners[] = {{{inner, fromZ_}, color, {u_, 1}},
                                  {{outer, fromZ_}, color, {u_, 0}},
                                  {{outer - bend, toZ}, color, {endU, 0}},
                                  {{inner - bend, toZ}, color, {endU, 1}}};
        canvas_.quad(picture, corners, blend);
    }

    Canvas& canvas_;
    const Texture* drawn_;
    float fromZ_;
    float toZ_;
    float u_;
};

Scenery::Scenery(Resources& resources, const RaceState& race)
    : race_(race),
      theme_(circuitTheme(race.circuit)),
      movement_(race),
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
    const auto zOf = [&](std::int64_t number) {
        return static_cast<float>(static_cast<double>(number) * tileLength - passed);
    };
    const auto first = static_cast<std::int64_t>((passed + view.y) / tileLength);
    // One picture at a time, from the ground up and the paint last: a change of picture is what costs a draw call.
    for (const TexturePtr& picture :
         {grass_, asphalt_, lane_, wall_, stands_, surroundings_, pits_, kerb_, TexturePtr()}) {
        for (auto number = first; zOf(number) < view.bottom(); ++number) {
            const Tile tile(canvas, picture.get(), number, zOf(number), zOf(number + 1));
            const Stretch stretch = movement_.stretchOf(number);
            drawOutside(tile, stretch, view.right());
            drawTrack(tile, stretch);
            drawInfield(tile, stretch, movement_.stretchOf(number + 1).pitGap, view.x);
        }
    }
    if (race_.director.finishLineZ) {
        drawStartLine(canvas, *race_.director.finishLineZ);
    } else if (const auto line = movement_.startLine(stepFraction)) {
        drawStartLine(canvas, static_cast<float>(*line - passed));
    }
    if (race_.director.tropicono) drawTropicono(canvas, playerZ);
}

void Scenery::drawOutside(const Tile& tile, Stretch stretch, float viewEdge) const {
    float x = wallFaceX + wallWidth;
    tile.lay(wall_, wallFaceX, x);
    tile.paint(wallFaceX + 0.16F, 0.14F, theme_.trim);
    // Short tracks are bowls, with seats in the corners too.
    if (stretch.front || (stretch.corner && race_.layout.type == TrackType::Short)) {
        tile.lay(stands_, x, x + plotWidth);
        x += plotWidth;
    }
    for (; x < viewEdge; x += plotWidth) tile.lay(surroundings_, x, x + plotWidth);
}

void Scenery::drawTrack(const Tile& tile, Stretch stretch) const {
    const int lanes = race_.layout.lanes;
    const float edge = trackEdgeX(lanes);
    tile.lay(asphalt_, apronLineX(lanes) - apronWidth, edge, theme_.surface.lighter(0.14F));
    for (int lane = 1; lane <= lanes; ++lane) {
        tile.lay(lane_, trackEdgeX(lane), lane == 1 ? wallFaceX : trackEdgeX(lane - 1), theme_.surface);
    }
    for (int lane = 1; lane < lanes; ++lane)
        tile.paint(trackEdgeX(lane) - lineWidth / 2, lineWidth, colors::white.faded(0.45F), 0.4F);
    tile.paint(wallFaceX - 0.14F, 0.14F, wallShadow);
    tile.paint(edge - lineWidth, lineWidth, yellowLine);
    tile.paint(edge - 3 * lineWidth, lineWidth, yellowLine);
    if (stretch.corner) tile.lay(kerb_, edge - 4 * lineWidth - kerbWidth, edge - 4 * lineWidth);
}

void Scenery::drawInfield(const Tile& tile, Stretch stretch, float nextPitGap, float viewEdge) const {
    const float limit = trackLimitX(race_.layout.lanes);
    const float verge = apronLineX(race_.layout.lanes) - apronWidth;
    tile.lay(grass_, limit, verge, theme_.grass);
    tile.paint(verge, lineWidth, colors::white.faded(0.8F));
    float x = limit - innerWallWidth;
    tile.lay(asphalt_, x, limit);
    tile.paint(x, innerWallWidth / 2, theme_.trim);
    const float behindWall = x;
    if (stretch.front) {
        const auto [least, most] = std::minmax(stretch.pitGap, nextPitGap);
        if (most > 0) tile.lay(grass_, x - most, x, theme_.grass);
        x -= least + plotWidth;
    }
    for (; x > viewEdge; x -= plotWidth / 2) tile.lay(grass_, x - plotWidth / 2, x, theme_.grass);
    if (stretch.front) {
        const float pitWall = behindWall - stretch.pitGap;
        tile.layBent(pits_, pitWall - plotWidth, pitWall, nextPitGap - stretch.pitGap);
    }
    tile.paint(behindWall - 0.14F, 0.14F, wallShadow);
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
