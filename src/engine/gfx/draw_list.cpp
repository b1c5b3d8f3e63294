/*
 * Draws a DrawList into an image on the processor, batch by batch, so later triangles land on top
 * of earlier ones. Each triangle is snapped to an integer grid, and pixel centres inside both it
 * and the batch's clip are shaded from the corner colours and the texture, then blended into the
 * image. Coverage is decided in integers; floating point enters with the shading.
 */
#include "engine/gfx/draw_list.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>

#include "engine/gfx/texture.h"

namespace corvane {
namespace {

using Shade = glm::vec4;

// Corners are snapped to a fine grid so that triangles which share an edge neither overlap nor leave a gap.
constexpr std::int64_t subpixels = 256;
// At 256 steps a pixel this keeps coordinates near 2.6e8, so the products in area fit 64 bits with
// room to spare.
constexpr float farthestCorner = 1e6F;

struct Point {
    std::int64_t x;
    std::int64_t y;
};

Point snapped(Vec2 position) {
    const auto snap = [](float value) {
        // fmax and fmin also turn a NaN into a bound, which llround can convert.
        return std::llround(std::fmin(std::fmax(value, -farthestCorner), farthestCorner) * subpixels);
    };
    return {snap(position.x), snap(position.y)};
}

// Twice the area of the triangle; positive when it runs clockwise on screen.
std::int64_t area(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Decides who gets a pixel centre that lies exactly on an edge. Neighbouring clockwise triangles
// run along their shared edge in opposite directions, so just one of them owns it.
bool ownsEdge(Point from, Point to) {
    return to.y < from.y || (to.y == from.y && to.x > from.x);
}

Shade shadeOf(Color color) {
    return Shade(color.r, color.g, color.b, color.a) * (1.0F / 255);
}

Shade sample(const Texture& texture, Vec2 uv) {
    const Image& image = texture.image();
    const auto texel = [&image](float x, float y) {
        return shadeOf(image.at(std::clamp(static_cast<int>(x), 0, image.width - 1),
                                std::clamp(static_cast<int>(y), 0, image.height - 1)));
    };
    const Vec2 at = uv * texture.size();
    if (texture.filter() == Filter::Point) return texel(at.x, at.y);
    // Texel centres lie at halves. Position 2.0 becomes 1.5, an equal mix of texels 1 and 2; past
    // the border the outermost texel is repeated.
    const Vec2 corner = glm::floor(at - 0.5F);
    const Vec2 share = at - 0.5F - corner;
    return glm::mix(glm::mix(texel(corner.x, corner.y), texel(corner.x + 1, corner.y), share.x),
                    glm::mix(texel(corner.x, corner.y + 1), texel(corner.x + 1, corner.y + 1), share.x), share.y);
}

void blend(Color& pixel, Shade source, Blend mode) {
    // Source colours are not multiplied by their alpha beforehand, so Add and Alpha do it here.
    const Shade result = mode == Blend::Opaque ? source
                         : mode == Blend::Add  ? shadeOf(pixel) + source * source.a
                                               : glm::mix(shadeOf(pixel), source, source.a);
    pixel = Color::unit(result.r, result.g, result.b);
}

void drawTriangle(Image& target, const DrawList::Batch& batch, std::array<Vertex, 3> v) {
    // Either winding is accepted; after the swap, points inside have three positive areas.
    if (area(snapped(v[0].position), snapped(v[1].position), snapped(v[2].position)) < 0) std::swap(v[1], v[2]);
    const std::array p{snapped(v[0].position), snapped(v[1].position), snapped(v[2].position)};
    const auto whole = static_cast<float>(area(p[0], p[1], p[2]));
    // A triangle without area covers nothing, and the weights below divide by it.
    if (whole == 0) return;

    const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x});
    const auto [top, bottom] = std::minmax({p[0].y, p[1].y, p[2].y});
    const Rect box = batch.clip.intersection(
        Rect::between({left / subpixels, top / subpixels}, {right / subpixels + 1, bottom / subpixels + 1}));
    const std::array shades{shadeOf(v[0].color), shadeOf(v[1].color), shadeOf(v[2].color)};
    // Areas are whole numbers, so adding 1 lets a centre with area 0 pass on an owned edge and
    // changes nothing for those outside.
    const std::array<int, 3> bias{ownsEdge(p[1], p[2]), ownsEdge(p[2], p[0]), ownsEdge(p[0], p[1])};

    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            const Point centre{x * subpixels + subpixels / 2, y * subpixels + subpixels / 2};
            const std::array areas{area(p[1], p[2], centre), area(p[2], p[0], centre), area(p[0], p[1], centre)};
            if (areas[0] + bias[0] <= 0 || areas[1] + bias[1] <= 0 || areas[2] + bias[2] <= 0) continue;
            // Each area belongs to the corner opposite its edge, and together they make up the
            // whole, so the weights add up to 1.
            const Vec3 weight = Vec3(areas[0], areas[1], areas[2]) / whole;
            Shade shade = shades[0] * weight[0] + shades[1] * weight[1] + shades[2] * weight[2];
            if (batch.texture) {
                shade *= sample(*batch.texture, v[0].uv * weight[0] + v[1].uv * weight[1] + v[2].uv * weight[2]);
            }
            blend(target.at(x, y), shade, batch.blend);
        }
    }
}

}  // namespace

Image rasterize(const DrawList& list) {
    Image image(list.width, list.height, list.background);
    for (const DrawList::Batch& batch : list.batches) {
        const auto corner = [&](int at) {
            return list.vertices[batch.firstVertex + list.indices[batch.firstIndex + at]];
        };
        // One or two indices left over at the end of a batch are ignored.
        for (int at = 0; at + 2 < batch.indexCount; at += 3) {
            drawTriangle(image, batch, {corner(at), corner(at + 1), corner(at + 2)});
        }
    }
    return image;
}

}  // namespace corvane
