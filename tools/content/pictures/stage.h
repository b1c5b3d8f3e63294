#pragma once

#include <string_view>

#include "cars/livery.h"

namespace corvane::content {

// Where a car stands. At 0 degrees its nose points left, and at scale 1 it is as large as its livery.
struct Pose {
    Vec2 at{};
    float degrees = 0;
    float scale = 1;

    // From car space.
    Affine map() const;
};

// A left-hand bend seen from above; the cars run along its top from right to left.
struct Bend {
    Vec2 centre{};
    float inner = 0;
    float outer = 0;

    // `along` is in degrees clockwise from the top; `across` runs from 0 at the apron to 1 at the wall.
    Pose pose(float along, float across, float scale) const;
};

// The props and lights that the menu backdrops are composed from.
class Stage {
public:
    static constexpr Rect frame{0, 0, 640, 360};

    Stage(Canvas& canvas, const Typefaces& fonts) : canvas(canvas), fonts(fonts) {}

    void track(const Bend& bend);
    // `paint` is a livery name.
    void car(std::string_view paint, const Pose& pose);
    // The streaks that a car at speed leaves behind it.
    void wake(const Pose& pose, Color color);
    void glow(Vec2 centre, float radius, Color color);
    void smoke(Vec2 from, Vec2 to);
    void sparks(Vec2 from, float degrees);
    void confetti(int count);
    // Darkens the corners, and the bottom where a caption goes.
    void finish();

    Canvas& canvas;
    const Typefaces& fonts;
    Random random;

private:
    void grandstand(const Bend& bend);
    // Somewhere on the part of the bend that can be in the frame.
    Path streak(const Bend& bend, float radius, float longestDegrees);
};

}  // namespace corvane::content
