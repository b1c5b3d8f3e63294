/*
 * Converts angles and provides the rectangles and affine maps of plane geometry. A Rect stores a
 * corner and a size; the size may come out negative, which empty() reports. An Affine stores where
 * the two unit axes and the origin go. Points are mapped with the origin added and directions
 * without it, and products, inverses and bounds build on those two operations.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

// On screen x runs to the right and y down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vec2 topLeft, Vec2 bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    static Rect around(Vec2 centre, Vec2 size) { return between(centre - size * 0.5F, centre + size * 0.5F); }

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them.
    bool contains(Vec2 point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    Rect inset(float margin) const { return {x + margin, y + margin, width - 2 * margin, height - 2 * margin}; }
    Rect intersection(const Rect& other) const {
        // Rectangles that do not meet give a negative size: x from 0 to 10 and from 20 to 30 gives
        // x 20 and width -10.
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

// A map of the plane that keeps straight lines straight. `a * b` applies b first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine translation(Vec2 by) { return {.origin = by}; }
    static Affine scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    // Clockwise on screen.
    static Affine rotation(float degrees) {
        const float cos = std::cos(toRadians(degrees));
        const float sin = std::sin(toRadians(degrees));
        // At 90 degrees xAxis becomes (0, 1), which points down the screen.
        return {{cos, sin}, {-sin, cos}};
    }

    Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator*(Vec2 point) const { return direction(point) + origin; }
    Affine operator*(const Affine& first) const {
        // The axes are directions, so this map's origin must not be added to them; first.origin is
        // a point and gets it.
        return {direction(first.xAxis), direction(first.yAxis), *this * first.origin};
    }

    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // By how much lengths grow, on average.
    float scale() const { return std::sqrt(std::abs(determinant())); }

    // Only for a map whose determinant is not 0.
    Affine inverse() const {
        const float factor = 1 / determinant();
        Affine result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
        // Chosen so that the old origin maps back to 0, 0. It uses the inverted axes, so they have
        // to be set first.
        result.origin = -result.direction(origin);
        return result;
    }

    // The upright rectangle around the mapped `rect`.
    Rect bounds(const Rect& rect) const {
        // Absolute values add up what each side contributes, whatever its sign: a 10 by 10 square
        // turned by 45 degrees needs about 14.1 each way.
        const Vec2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                        std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
        return Rect::around(*this * rect.centre(), size);
    }
};

}  // namespace corvane
