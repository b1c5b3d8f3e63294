#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace corvane::content {

// An outline of lines and curves, as a value. Adding paths joins them into one shape.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb = Verb::Move;
        Vec2 to{};
        Vec2 control1{};
        Vec2 control2{};
    };

    Path() = default;
    // From the absolute commands M, L, H, V, Q, C and Z of SVG path data. Throws on anything else.
    explicit Path(std::string_view data);

    static Path rect(Rect rect);
    static Path roundRect(Rect rect, float radius);
    static Path ellipse(Vec2 centre, Vec2 radii);
    static Path circle(Vec2 centre, float radius) { return ellipse(centre, {radius, radius}); }
    // Open. Degrees run clockwise from three o'clock.
    static Path arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    static Path line(Vec2 from, Vec2 to);
    static Path polygon(std::span<const Vec2> corners);
    // With one point straight up.
    static Path star(Vec2 centre, float radius, int points = 5, float innerShare = 0.42F);

    Path& moveTo(Vec2 to);
    Path& lineTo(Vec2 to);
    Path& quadTo(Vec2 control, Vec2 to);
    Path& curveTo(Vec2 control1, Vec2 control2, Vec2 to);
    Path& close();
    Path& operator+=(const Path& other);
    friend Path operator+(Path first, const Path& second) { return first += second; }

    Path mapped(const Affine& map) const;
    Path moved(Vec2 by) const { return mapped(Affine::translation(by)); }
    Path turned(float degrees, Vec2 pivot = {}) const;
    // Leaning to the right by `lean` of its height.
    Path slanted(float lean) const { return mapped({.yAxis = {-lean, 1}}); }
    // As large as fits in `box`, centred. It may be made narrower by a factor down to `squeeze` to stay tall.
    Path fitted(Rect box, float squeeze = 1) const;
    // Together with its reflection in the x axis.
    Path paired() const { return *this + mapped(Affine::scaling({1, -1})); }
    // This open half, closed by running back along its reflection in the x axis.
    Path symmetric() const;

    // Around all points, those that steer curves included.
    Rect bounds() const;
    std::span<const Segment> segments() const { return segments_; }

private:
    std::vector<Segment> segments_;
};

// The point at `radius` from the origin, clockwise from three o'clock.
Vec2 polar(float radius, float degrees);

}  // namespace corvane::content
