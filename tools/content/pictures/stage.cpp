/*
 * Supplies the pieces of a racing scene seen from above, drawn straight onto a canvas that the
 * stage borrows. `track` covers the whole canvas, so it comes before anything else, and `finish`
 * darkens whatever is already there, so it comes last. A `Bend` turns a place on the track into a
 * `Pose`, and the car and its wake are both drawn through that pose's map. The random pieces draw
 * on one shared generator, so adding or reordering calls changes how the later ones look.
 */
#include "pictures/stage.h"

#include "cars/inks.h"
#include "common/motifs.h"

namespace corvane::content {
namespace {

// Angles run clockwise from the right, as y grows downwards, so -90 is straight up.
constexpr float top = -90;
// Reach to either side of the top: a lane runs from -135 to -45 degrees.
constexpr float visibleDegrees = 45;

Path lane(const Bend& bend, float radius) {
    return Path::arc(bend.centre, radius, top - visibleDegrees, top + visibleDegrees);
}

}  // namespace

// Applies from right to left. The car is first shifted by half its length, so that scaling and
// turning pivot on its middle, which then lands on `at`.
Affine Pose::map() const {
    return Affine::translation(at) * Affine::rotation(degrees) * Affine::scaling({scale, scale}) *
           Affine::translation({-liveryWidth / 2, 0});
}

// The angle around the bend is also the car's own turn, which keeps it in line with the track.
// With radii of 400 and 600, an `across` of 0.5 puts it on radius 500.
Pose Bend::pose(float along, float across, float scale) const {
    return {centre + polar(std::lerp(inner, outer, across), top + along), along, scale};
}

// The length is a fifth to the whole of `longestDegrees`, so 12 gives 2.4 to 12 degrees. A streak
// that starts near the end of the range may run past it.
Path Stage::streak(const Bend& bend, float radius, float longestDegrees) {
    const float from = top + random.range(-visibleDegrees, visibleDegrees);
    return Path::arc(bend.centre, radius, from, from + random.range(0.2F, 1.0F) * longestDegrees);
}

// Builds the crowd from 22 rows of 200 short blurs, then the wall in front. The first row starts
// 26 beyond the track, clear of the wall, which ends at about 10.5.
void Stage::grandstand(const Bend& bend) {
    constexpr Color shirts[] = {ink::red, ink::white, ink::amber, ink::blue, ink::silver, ink::sand, ink::slate};
    for (float row = 26; row < 220; row += 9) {
        canvas.stroke(lane(bend, bend.outer + row + 4), brand::panel.lighter(0.06F), 2);
        for (int fan = 0; fan < 200; ++fan) {
            const Path blur = streak(bend, bend.outer + row, 0.3F);
            canvas.stroke(blur, random.pick(shirts).faded(0.55F), 4);
        }
    }
    canvas.stroke(lane(bend, bend.outer + 5), ink::white, 11);
    // Dashes as long as their gaps over the white stroke give a wall of alternating amber and
    // white blocks.
    canvas.dash(lane(bend, bend.outer + 5), brand::amber, 11, 70, 70);
    canvas.stroke(lane(bend, bend.outer - 4), colors::black.faded(0.4F), 8);
}

void Stage::track(const Bend& bend) {
    canvas.cover(brand::ground);
    // A full disc whose gradient starts at the inner edge, as a fraction of the outer radius;
    // `outer` must therefore be above zero.
    canvas.fill(Path::circle(bend.centre, bend.outer),
                Paint::radial(bend.centre, bend.outer,
                              {{bend.inner / bend.outer, Color::rgb(0x2A2F39)}, {1, Color::rgb(0x464D5A)}}));
    // Covers the disc's middle but stops 46 short of the inner edge, which leaves a paved apron.
    canvas.fill(Path::circle(bend.centre, bend.inner - 46), Color::rgb(0x1B5632));
    for (int mark = 0; mark < 520; ++mark) {
        const Path line = streak(bend, random.range(bend.inner - 140, bend.outer), 12);
        canvas.stroke(line, mark % 3 == 0 ? colors::white.faded(0.05F) : colors::black.faded(0.09F),
                      random.range(0.6F, 4.0F));
    }
    for (const float across : {1.0F / 3, 2.0F / 3}) {
        canvas.dash(lane(bend, std::lerp(bend.inner, bend.outer, across)), colors::white.faded(0.3F), 2.5F, 60, 50);
    }
    for (const float inset : {2.0F, 10.0F}) canvas.stroke(lane(bend, bend.inner - inset), ink::yellow, 4);
    // Comes after the surface, so the wall covers streaks that spill over the outer edge.
    grandstand(bend);
}

// The paint must parse as a livery name, as `value` throws on an empty result.
void Stage::car(std::string_view paint, const Pose& pose) {
    const Livery livery = designLivery(parseLiveryName(paint).value());
    {
        // The offset is applied outside the pose's map, so the shadow falls the same way on the
        // canvas however the car is turned.
        const auto fallen = canvas.transformed(Affine::translation(Vec2{6, 11} * pose.scale) * pose.map());
        const Rect footprint = Rect::around({liveryWidth / 2, 0}, {236, livery.shape == Shape::OpenWheeler ? 80 : 106});
        // Eight growing layers overlap to make a soft edge: one layer darkens by 11% at the rim,
        // and all eight together by about 61% under the car.
        for (float spread = 0; spread < 16; spread += 2) {
            canvas.fill(Path::roundRect(footprint.inset(-spread), 24 + spread), colors::black.faded(0.11F));
        }
    }
    const auto placed = canvas.transformed(pose.map());
    drawBlankCar(canvas, livery, fonts);
    drawNumber(canvas, livery, fonts);
}

void Stage::wake(const Pose& pose, Color color) {
    const auto placed = canvas.transformed(pose.map());
    for (int line = 0; line < 16; ++line) {
        // In car space the nose is to the left, so the lines start near the tail and trail off to
        // the right.
        const Vec2 from{230, random.range(-56.0F, 56.0F)};
        const Vec2 to = from + Vec2{random.range(90.0F, 330.0F), 8};
        canvas.stroke(Path::line(from, to), Paint::linear(from, to, color, color.faded(0)), random.range(1.0F, 5.0F));
    }
}

void Stage::glow(Vec2 centre, float radius, Color color) {
    canvas.fill(Path::circle(centre, radius),
                Paint::radial(centre, radius, {{0, color}, {0.45F, color.faded(0.42F)}, {1, color.faded(0)}}));
}

void Stage::smoke(Vec2 from, Vec2 to) {
    constexpr int puffs = 46;
    for (int puff = 0; puff < puffs; ++puff) {
        // Runs from 0 to just under 1. With it, a puff's scatter grows from 14 towards 60 and its
        // radius from 24 towards 64, while it fades from 0.5 towards 0.15.
        const float age = static_cast<float>(puff) / puffs;
        const Vec2 drift{random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F)};
        glow(from + (to - from) * age + drift * (14 + age * 46), 24 + age * 40,
             ink::white.darker(random.range(0.0F, 0.35F)).faded(0.5F - age * 0.35F));
    }
}

void Stage::sparks(Vec2 from, float degrees) {
    glow(from, 80, ink::orange.faded(0.7F));
    for (int spark = 0; spark < 70; ++spark) {
        const Vec2 heading = polar(1, degrees + random.range(-30.0F, 30.0F));
        const float flown = random.range(0.0F, 170.0F);
        const Path trail = Path::line(from + heading * flown, from + heading * (flown + random.range(6.0F, 26.0F)));
        canvas.stroke(trail, ink::cream.mixed(ink::amber, flown / 170), 1.5F);
    }
    // Drawn after the trails, so that the white core covers where they start.
    glow(from, 24, colors::white);
}

void Stage::confetti(int count) {
    constexpr Color papers[] = {ink::amber, ink::white, ink::yellow, ink::magenta, ink::cyan};
    for (int piece = 0; piece < count; ++piece) {
        const Vec2 at{random.range(0.0F, frame.width), random.range(0.0F, frame.height)};
        const Path paper = Path::rect(Rect::around(at, {random.range(4.0F, 10.0F), 3.5F}));
        const Color color = random.pick(papers);
        canvas.fill(paper.turned(random.range(0.0F, 180.0F), at), color);
    }
}

void Stage::finish() {
    const Color dark = brand::ground;
    // Clear out to 189 from a point above the frame's middle, so the upper centre keeps its full
    // light.
    canvas.cover(Paint::radial({320, 140}, 420, {{0.45F, dark.faded(0)}, {1, dark.faded(0.7F)}}));
    canvas.cover(Paint::linear({0, 0}, {0, frame.height},
                               {{0.52F, dark.faded(0)}, {0.8F, dark.faded(0.66F)}, {1, dark.faded(0.92F)}}));
}

}  // namespace corvane::content
