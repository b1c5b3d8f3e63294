/*
 * Turns shapes and SVG path data into one flat list of segments and derives new paths from it. The
 * builders and the parser append through moveTo, lineTo, curveTo and close, and a segment starts
 * where the one before it ended. Circles and quadratic curves become cubic ones, so code that
 * reads the segments meets a single kind of curve.
 */
#include "common/path.h"

#include <glm/common.hpp>

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace corvane::content {
namespace {

// How far along its tangents a quarter circle's control points lie.
constexpr float quarterCircle = 0.5523F;

// Takes commands and numbers off the front of `rest_`. Call done() before command(), which looks
// at the first character without checking that there is one.
class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    bool done() {
        // With only separators left the search returns npos, which std::min turns into the whole
        // remainder.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,"), rest_.size()));
        return rest_.empty();
    }

    // Numbers without a letter repeat the last command, which after a move is a line.
    char command() {
        // In "M0 0 260 -420" the second pair is read as L. Numbers straight after Z, or before any
        // letter, give '?', which the parser rejects.
        if (std::isalpha(rest_.front()) == 0) return last_ == 'M' ? 'L' : last_ == 'Z' ? '?' : last_;
        last_ = rest_.front();
        rest_.remove_prefix(1);
        return last_;
    }

    float number() {
        if (done()) fail();
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    Vec2 point() { return {number(), number()}; }

    [[noreturn]] void fail() const { throw std::runtime_error("Bad path data before: " + std::string(rest_)); }

private:
    std::string_view rest_;
    char last_ = '?';
};

}  // namespace

Vec2 polar(float radius, float degrees) {
    return Affine::rotation(degrees).xAxis * radius;
}

Path::Path(std::string_view data) {
    for (PathReader reader(data); !reader.done();) {
        const Vec2 at = segments_.empty() ? Vec2{} : segments_.back().to;
        switch (reader.command()) {
            case 'M': moveTo(reader.point()); break;
            case 'L': lineTo(reader.point()); break;
            case 'H': lineTo({reader.number(), at.y}); break;
            case 'V': lineTo({at.x, reader.number()}); break;
            case 'Q': {
                // Read in a statement of its own, because the order in which function arguments
                // are evaluated is not fixed.
                const Vec2 control = reader.point();
                quadTo(control, reader.point());
                break;
            }
            case 'C': {
                const Vec2 control1 = reader.point();
                const Vec2 control2 = reader.point();
                curveTo(control1, control2, reader.point());
                break;
            }
            case 'Z': close(); break;
            default: reader.fail();
        }
    }
}

Path Path::rect(Rect rect) {
    const Vec2 corners[] = {
        rect.position(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
    return polygon(corners);
}

Path Path::roundRect(Rect rect, float radius) {
    const Rect core = rect.inset(radius);
    // The centres of the corner arcs, clockwise from the bottom right. `from` and `to` are the
    // radii at an arc's two ends, a quarter turn apart. A 100 by 50 rect at the origin with radius
    // 10 starts at (100, 10), runs down to (100, 40) and curves to (90, 50).
    const Vec2 pivots[] = {
        {core.right(), core.bottom()}, {core.x, core.bottom()}, core.position(), {core.right(), core.y}};
    Path path;
    path.moveTo({rect.right(), core.y});
    Vec2 from{radius, 0};
    for (const Vec2 pivot : pivots) {
        const Vec2 to{-from.y, from.x};
        path.lineTo(pivot + from);
        path.curveTo(pivot + from + to * quarterCircle, pivot + to + from * quarterCircle, pivot + to);
        from = to;
    }
    return path.close();
}

Path Path::ellipse(Vec2 centre, Vec2 radii) {
    return arc({}, 1, 0, 360).close().mapped(Affine::translation(centre) * Affine::scaling(radii));
}

Path Path::arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // A curve spans at most 90 degrees, so 260 degrees take three of about 86.7. An arc of no
    // length still gets one piece, as the next line divides by the count.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const float sweep = (toDegrees - fromDegrees) / static_cast<float>(pieces);
    // For a 90 degree piece this is 0.5523 of the radius. A backward sweep makes it negative,
    // which turns the tangents around too.
    const float reach = radius * 4 / 3 * std::tan(toRadians(sweep) / 4);
    Path path;
    path.moveTo(centre + polar(radius, fromDegrees));
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = fromDegrees + sweep * static_cast<float>(piece);
        const Vec2 end = centre + polar(radius, from + sweep);
        path.curveTo(centre + polar(radius, from) + polar(reach, from + 90), end - polar(reach, from + sweep + 90),
                     end);
    }
    return path;
}

Path Path::line(Vec2 from, Vec2 to) {
    return Path().moveTo(from).lineTo(to);
}

Path Path::polygon(std::span<const Vec2> corners) {
    Path path;
    for (const Vec2 corner : corners) path.lineTo(corner);
    return path.close();
}

Path Path::star(Vec2 centre, float radius, int points, float innerShare) {
    Path path;
    for (int corner = 0; corner < points * 2; ++corner) {
        const float degrees = 180.0F * static_cast<float>(corner) / static_cast<float>(points) - 90;
        path.lineTo(centre + polar(corner % 2 == 0 ? radius : radius * innerShare, degrees));
    }
    return path.close();
}

Path& Path::moveTo(Vec2 to) {
    // The control points repeat the end, so mapped() and bounds() can treat every segment alike.
    segments_.push_back({Verb::Move, to, to, to});
    return *this;
}

Path& Path::lineTo(Vec2 to) {
    // A first point becomes a move, which lets polygon() and star() add all their corners in one
    // way.
    segments_.push_back({segments_.empty() ? Verb::Move : Verb::Line, to, to, to});
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 to) {
    const Vec2 from = segments_.empty() ? control : segments_.back().to;
    // Each cubic control point lies two thirds of the way from an end to the quadratic one, which
    // gives the same curve: from 0 by 30 to 60 they are 20 and 40.
    return curveTo((from + control * 2.0F) / 3.0F, (to + control * 2.0F) / 3.0F, to);
}

Path& Path::curveTo(Vec2 control1, Vec2 control2, Vec2 to) {
    segments_.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Path& Path::close() {
    if (segments_.empty()) return *this;
    const Vec2 at = segments_.back().to;
    segments_.push_back({Verb::Close, at, at, at});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

Path Path::mapped(const Affine& map) const {
    Path path = *this;
    for (Segment& segment : path.segments_) {
        segment = {segment.verb, map * segment.to, map * segment.control1, map * segment.control2};
    }
    return path;
}

Path Path::turned(float degrees, Vec2 pivot) const {
    return mapped(Affine::translation(pivot) * Affine::rotation(degrees) * Affine::translation(-pivot));
}

Path Path::fitted(Rect box, float squeeze) const {
    const Rect now = bounds();
    if (now.empty()) return *this;
    const Vec2 room = box.size() / now.size();
    // With room for a factor of 0.5 across and 1 down, a squeeze of 0.8 gives 0.625 in height and
    // 0.5 in width, while a squeeze of 1 gives 0.5 for both.
    const float tall = std::min(room.y, room.x / squeeze);
    return mapped(Affine::translation(box.centre()) * Affine::scaling({std::min(room.x, tall), tall}) *
                  Affine::translation(-now.centre()));
}

Path Path::symmetric() const {
    if (segments_.empty()) return {};
    const Path reflection = mapped(Affine::scaling({1, -1}));
    const auto& back = reflection.segments_;
    Path path = *this;
    path.lineTo(back.back().to);
    for (std::size_t index = back.size() - 1; index > 0; --index) {
        if (back[index].verb == Verb::Curve) {
            // Run backwards, a curve swaps its control points and ends where the segment before it
            // ended. Other verbs become lines, so the half has to be a single contour.
            path.curveTo(back[index].control2, back[index].control1, back[index - 1].to);
        } else {
            path.lineTo(back[index - 1].to);
        }
    }
    return path.close();
}

Rect Path::bounds() const {
    if (segments_.empty()) return {};
    Vec2 least = segments_.front().to;
    Vec2 most = least;
    for (const Segment& segment : segments_) {
        for (const Vec2 point : {segment.to, segment.control1, segment.control2}) {
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }
    return Rect::between(least, most);
}

}  // namespace corvane::content
