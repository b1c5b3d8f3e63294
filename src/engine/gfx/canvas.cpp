/*
 * Turns drawing calls into vertices, indices and batches of a DrawList, already mapped to pixels.
 * Boxes, circles, lines, polygons and rounded images first leave a convex outline in path_, which
 * fillPath or strokePath maps to pixels and edges with a soft fringe. Square images and glyphs go
 * through quad to mesh instead and get no fringe. Both routes call beginBatch before adding
 * vertices, because indices count from the start of the current batch. The transform, clip and
 * opacity in state_ apply at the moment of the call, so a later change leaves earlier shapes as
 * they were.
 */
#include "engine/gfx/canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <array>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/texture.h"

namespace corvane {
namespace {

constexpr int largestGlyph = 320;

// Small glyphs are kept at twice their size, which lets them stand between pixels without blurring.
int atlasSizeFor(float pixels) {
    // Text 12 pixels tall gets a 24 pixel glyph and text 30 pixels tall gets 30. Above 320 the
    // same glyph is stretched, and the lower bound keeps tiny text from asking for size 0.
    constexpr float small = 26;
    return std::clamp(roundHalfEven(pixels < small ? 2 * pixels : pixels), 1, largestGlyph);
}

// Points out of a path that runs clockwise on screen: an edge going right, {1, 0}, gives {0, -1},
// which is up. An edge of almost no length gives zero rather than a division by zero.
Vec2 normalOf(Vec2 edge) {
    const float length = glm::length(edge);
    return length > 1e-4F ? Vec2{edge.y, -edge.x} / length : Vec2{};
}

// Clockwise from the top left, the order that quad's indices expect.
std::array<Vertex, 4> cornersOf(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.position(), color, uv.position()},
             {{rect.right(), rect.y}, color, {uv.right(), uv.y}},
             {{rect.right(), rect.bottom()}, color, {uv.right(), uv.bottom()}},
             {{rect.x, rect.bottom()}, color, {uv.x, uv.bottom()}}}};
}

}  // namespace

// The list must have its size by now, since the first clip is taken from it.
Canvas::Canvas(DrawList& list, Fonts& fonts, float pixelsPerUnit) : list_(list), fonts_(fonts) {
    state_.clip = Rect::between({0, 0}, {list.width, list.height});
    transform(Affine::scaling(Vec2(pixelsPerUnit)));
}

void Canvas::transform(const Affine& local) {
    // The local map is applied first and the earlier ones after it, so nested calls build from the
    // outside in.
    animate(local);
    state_.pixelsPerUnit *= local.scale();
}

// Leaves pixelsPerUnit alone, so text of size 20 at one pixel per unit keeps its 40 pixel glyphs
// while it grows to 1.5 times. Otherwise each step of a zoom could add another size to the atlas.
void Canvas::animate(const Affine& local) {
    state_.toPixels = state_.toPixels * local;
}

// A clip can only shrink the one before. Under a rotation it becomes the upright bounds of the
// turned rectangle, and its sides are rounded, as a batch's clip holds whole pixels.
void Canvas::clip(const Rect& rect) {
    const Rect pixels = state_.toPixels.bounds(rect);
    state_.clip = state_.clip.intersection(
        Rect::between(glm::round(pixels.position()), glm::round(pixels.position() + pixels.size())));
}

void Canvas::box(const Rect& rect, const BoxStyle& style) {
    const bool filled = style.fill.a > 0 || style.fadeTo;
    const bool bordered = style.borderWidth > 0 && style.border.a > 0;
    if ((!filled && !bordered) || rect.empty()) return;

    const Rect crisp = snappedToPixels(rect);
    traceBox(crisp, style.radius, style.slant);
    for (Vertex& corner : path_) {
        // Position within the box from 0 to 1, which picks the share of the fade at each corner;
        // the triangles blend between them.
        const Vec2 along = (corner.position - crisp.position()) / crisp.size();
        corner.color = style.fill.mixed(style.fadeTo.value_or(style.fill), style.sideways ? along.x : along.y);
    }
    // The fill has to come first, because strokePath overwrites the path's colours.
    if (filled) fillPath(nullptr, Blend::Alpha);
    if (bordered) strokePath(style.border, style.borderWidth);
}

void Canvas::circle(Vec2 centre, float radius, Color color) {
    // With the radius at half the side, the four corner arcs share one centre and close into a
    // circle.
    traceBox(Rect::around(centre, Vec2(2 * radius)), radius, 0);
    for (Vertex& corner : path_) corner.color = color;
    fillPath(nullptr, Blend::Alpha);
}

void Canvas::line(Vec2 from, Vec2 to, float width, Color color) {
    // From (0, 0) to (10, 0) at width 4, the side is (0, -2) and the corners lie at y -2 and 2.
    // The ends stop flat at the two points.
    const Vec2 side = normalOf(to - from) * (width / 2);
    convexPolygon(std::array{from + side, to + side, to - side, from - side}, color);
}

// The corners may run either way round, but must be convex, as fillPath fans out from the first
// one.
void Canvas::convexPolygon(std::span<const Vec2> corners, Color color) {
    path_.clear();
    for (const Vec2 corner : corners) path_.push_back({corner, color});
    fillPath(nullptr, Blend::Alpha);
}

void Canvas::image(const Texture& texture, const Rect& rect, const ImageStyle& style) {
    if (rect.empty()) return;
    // Texels per pixel: 400 texels across 100 units at 2 pixels per unit make 2. A mirrored uv has
    // a negative size, hence abs, and the smaller axis decides, so the less reduced direction
    // keeps its detail.
    const Vec2 density = glm::abs(texture.size() * style.uv.size() / rect.size()) / state_.pixelsPerUnit;
    const Texture& reduced = texture.reducedFor(std::min(density.x, density.y));
    if (style.radius <= 0) return quad(&reduced, cornersOf(rect, style.uv, style.tint), style.blend);

    const Rect crisp = snappedToPixels(rect);
    traceBox(crisp, style.radius, 0);
    for (Vertex& corner : path_) {
        corner.color = style.tint;
        corner.uv = style.uv.position() + (corner.position - crisp.position()) / crisp.size() * style.uv.size();
    }
    fillPath(&reduced, style.blend);
}

void Canvas::mesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend) {
    const int first = beginBatch(texture, blend);
    for (const Vertex& vertex : vertices) addVertex(state_.toPixels * vertex.position, vertex.color, vertex.uv);
    // If the batch already holds 4 vertices, a quad's 0, 1, 2 become 4, 5, 6.
    for (const int index : indices) list_.indices.push_back(first + index);
    list_.batches.back().indexCount += static_cast<int>(indices.size());
}

void Canvas::quad(const Texture* texture, std::span<const Vertex, 4> corners, Blend blend) {
    constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    mesh(texture, corners, indices, blend);
}

void Canvas::text(std::string_view text, const Rect& rect, const TextStyle& style) {
    this->text(fonts_.layout(text, style, rect.size()), rect, style);
}

void Canvas::text(const TextLayout& layout, const Rect& rect, const TextStyle& style) {
    const int atlasSize = atlasSizeFor(layout.size * state_.pixelsPerUnit);
    // Capitals stand in the middle of their line.
    float baseline = rect.y + alignedStart(style.vertical, rect.height, layout.height()) +
                     (layout.lineHeight + fonts_.capHeight(style.font) * layout.size) / 2;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = rect.x + alignedStart(style.align, rect.width, line.width);
        // Just the start of the line is snapped. The baseline itself stays unrounded, so rounding
        // does not add up from line to line, and it moves on before an unseen line is skipped.
        Vec2 pen = snappedToPixels({left, baseline, 0, 0}).position();
        baseline += layout.lineHeight;
        if (!sees({left, pen.y - layout.size, line.width, 2 * layout.size})) continue;

        char32_t previous = 0;
        for (std::string_view rest = line.text; !rest.empty();) {
            const char32_t character = takeCharacter(rest);
            // The first character is paired with 0, which is no letter and so has no kerning.
            pen.x += fonts_.kerning(style.font, std::exchange(previous, character), character) * layout.size;
            if (const Fonts::Glyph& glyph = fonts_.glyph(style.font, character, atlasSize); glyph.page) {
                const Vec2 corner = pen + glyph.box.position() * layout.size;
                const Rect box = Rect::between(corner, corner + glyph.box.size() * layout.size);
                quad(glyph.page, cornersOf(box, glyph.uv, style.color));
            }
            pen.x += fonts_.advance(style.font, character) * layout.size;
        }
    }
}

int Canvas::beginBatch(const Texture* texture, Blend blend) {
    // Opaque ignores alpha, so a faded picture would otherwise show at full strength.
    if (blend == Blend::Opaque && state_.alpha < 1) blend = Blend::Alpha;
    const DrawList::Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    // Comparing with the last batch alone keeps the drawing order. A new transform needs no new
    // batch, as vertices are stored in pixels.
    if (!last || last->texture != texture || last->blend != blend || last->clip != state_.clip) {
        list_.batches.push_back({.texture = texture,
                                 .blend = blend,
                                 .clip = state_.clip,
                                 .firstVertex = static_cast<int>(list_.vertices.size()),
                                 .firstIndex = static_cast<int>(list_.indices.size())});
    }
    return list_.batches.back().vertexCount;
}

void Canvas::addVertex(Vec2 pixel, Color color, Vec2 uv) {
    list_.vertices.push_back({pixel, state_.alpha < 1 ? color.faded(state_.alpha) : color, glm::clamp(uv, 0.0F, 1.0F)});
    ++list_.batches.back().vertexCount;
}

void Canvas::addTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) list_.indices.push_back(index);
    list_.batches.back().indexCount += 3;
}

// Joins two loops of `count` vertices each.
void Canvas::addRing(int inner, int outer, int count) {
    // Starts with the last vertex as the one before, which closes the loop.
    for (int at = 0, before = count - 1; at < count; before = at++) {
        addTriangle(inner + before, outer + before, outer + at);
        addTriangle(inner + before, outer + at, inner + at);
    }
}

Rect Canvas::snappedToPixels(const Rect& rect) const {
    const Affine& map = state_.toPixels;
    // Under rotation or skew the sides cannot follow the pixel grid, and a flat map cannot be
    // undone.
    if (map.xAxis.y != 0 || map.yAxis.x != 0 || map.determinant() == 0) return rect;
    const auto snap = [&map](Vec2 point) {
        // At scale 1.25 and origin 0, x = 5 lands on 6.25, rounds to 6 and returns as 4.8.
        return (glm::round(map * point) - map.origin) / Vec2{map.xAxis.x, map.yAxis.y};
    };
    const Rect crisp = Rect::between(snap(rect.position()), snap(rect.position() + rect.size()));
    // A sliver that rounds away keeps its true size, so it still shows and callers can divide by
    // it. An empty rectangle, as text passes for its pen, is still snapped.
    return crisp.empty() && !rect.empty() ? rect : crisp;
}

void Canvas::traceBox(const Rect& rect, float radius, float slant) {
    path_.clear();
    if (rect.empty()) return;
    if (std::abs(slant) >= rect.width) slant = std::copysign(rect.width / 2, slant);
    const float width = rect.width - std::abs(slant);
    radius = std::min({radius, width / 2, rect.height / 2});
    // A radius of 16 pixels gives sqrt(16) + 1 = 5 segments a corner.
    const int segments =
        radius > 0 ? std::clamp(truncateToInt(std::sqrt(radius * state_.pixelsPerUnit) + 1), 2, 16) : 0;

    constexpr Vec2 quadrants[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Affine turn = Affine::rotation(90.0F / static_cast<float>(std::max(segments, 1)));
    Vec2 spoke{-1, 0};
    for (const Vec2 quadrant : quadrants) {
        const Vec2 hub = quadrant * (Vec2{width, rect.height} * 0.5F - radius);
        for (int segment = 0; segment <= segments; ++segment) {
            Vec2 point = hub + spoke * radius;
            // The slant moves the top half a slant one way and the bottom half the other. The
            // width was reduced by the same amount, so the shape stays inside the rectangle.
            point.x -= slant * point.y / rect.height;
            point += rect.centre();
            // Not turned after a corner's last point, so the next corner starts in the direction
            // where this one ended.
            if (segment < segments) spoke = turn.direction(spoke);
            const auto repeats = [point](const Vertex& other) { return glm::distance(other.position, point) < 1e-3F; };
            // Arcs that meet would repeat a point, and an edge without length has no normal.
            if (path_.empty() || !(repeats(path_.back()) || repeats(path_.front()))) path_.push_back({point});
        }
    }
}

// Adds the path's vertices, moved outwards by `outset` pixels.
void Canvas::addPathLoop(float outset, float opacity) {
    const auto pixel = [this](std::size_t index) { return state_.toPixels * path_[index % path_.size()].position; };
    const Vec2 first = pixel(path_.size() / 3) - pixel(0);
    const Vec2 second = pixel(2 * path_.size() / 3) - pixel(0);
    // Three spread points tell the direction after mapping, since a mirroring transform reverses
    // it.
    if (first.x * second.y < first.y * second.x) outset = -outset;  // the path runs anticlockwise

    Vec2 before = normalOf(pixel(0) - pixel(path_.size() - 1));
    for (std::size_t index = 0; index < path_.size(); ++index) {
        const Vec2 after = normalOf(pixel(index + 1) - pixel(index));
        // At a right angle the normals add up to (1, 1) in size, which moves both edges by exactly
        // the outset. The 0.25 holds sharp corners to under three times the outset.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.25F);
        addVertex(pixel(index) + mitre * outset, path_[index].color.faded(opacity), path_[index].uv);
        before = after;
    }
}

// The edge is smoothed by a fringe, one pixel wide, that fades to nothing.
void Canvas::fillPath(const Texture* texture, Blend blend) {
    const int count = static_cast<int>(path_.size());
    if (count < 3) return;
    const int first = beginBatch(texture, blend);
    // The true edge falls midway between a solid loop and a clear one, so it gets half the
    // opacity.
    addPathLoop(-0.5F, 1);
    addPathLoop(0.5F, 0);
    for (int index = 2; index < count; ++index) addTriangle(first, first + index - 1, first + index);
    addRing(first, first + count, count);
}

void Canvas::strokePath(Color color, float width) {
    const int count = static_cast<int>(path_.size());
    if (count < 3) return;
    const float pixels = std::max(std::round(width * state_.toPixels.scale()), 1.0F);
    for (Vertex& corner : path_) corner.color = color;
    const int first = beginBatch(nullptr, Blend::Alpha);
    // For 3 pixels the loops lie at 0.5, -0.5, -2.5 and -3.5: a solid band of 2 and two fringes
    // that count half each. The border thus grows inwards from the outline.
    addPathLoop(0.5F, 0);
    addPathLoop(-0.5F, 1);
    addPathLoop(0.5F - pixels, 1);
    addPathLoop(-0.5F - pixels, 0);
    for (int ring = 0; ring < 3; ++ring) addRing(first + ring * count, first + (ring + 1) * count, count);
}

}  // namespace corvane
