/*
 * Paints themed pictures of two kinds: patterns that run over a whole car, and hood pictures built
 * round the origin. Many patterns take jittered points from scatter() and lay a small shape on
 * them with strewn(), then cover the loose shapes with a border or nose panel. Later calls hide
 * earlier ones, so their order is part of the picture. The Random is used up in sequence, so one
 * draw more or less changes what follows for the same seed.
 */
#include "cars/novelties.h"

#include "cars/inks.h"

namespace corvane::content::novelty {
namespace {

// Points all over the car, about `pitch` apart and never in a heap.
std::vector<Vec2> scatter(Random& random, int pitch) {
    // Two neighbours can each stray 0.3 of the pitch towards the other, so at least 0.4 of it
    // stays between them: with a pitch of 25 they move up to 7.5 and stay 10 apart.
    const float play = static_cast<float>(pitch) * 0.3F;
    std::vector<Vec2> points;
    for (int column = 0; column * pitch < liveryWidth + pitch; ++column) {
        for (int y = -liveryHeight / 2 + column % 2 * pitch / 2; y < liveryHeight / 2 + pitch / 2; y += pitch) {
            points.push_back(Vec2(column * pitch, y) + Vec2{random.range(-play, play), random.range(-play, play)});
        }
    }
    return points;
}

// `shape`, drawn around the origin, at a place and a random turn.
Path strewn(const Path& shape, Vec2 at, Random& random) {
    // The turn comes first: after the move it would swing the shape round the car's origin and
    // away from its place.
    return shape.turned(random.range(0.0F, 360.0F)).moved(at);
}

// `shape` repeated round the origin.
Path rosette(const Path& shape, int count) {
    Path whole;
    for (int index = 0; index < count; ++index)
        whole += shape.turned(360.0F * static_cast<float>(index) / static_cast<float>(count));
    return whole;
}

// The seven rim points are control points, which the curve does not touch. It passes through the
// midpoints between neighbours, where the pieces share a tangent, so there are no corners.
Path blob(Vec2 centre, float radius, Random& random) {
    constexpr int lobes = 7;
    Vec2 rim[lobes];
    for (int lobe = 0; lobe < lobes; ++lobe) {
        rim[lobe] =
            centre + polar(radius * random.range(0.45F, 1.4F), static_cast<float>(lobe) * 360 / lobes) * Vec2{1.3F, 1};
    }
    Path path;
    path.moveTo((rim[lobes - 1] + rim[0]) / 2.0F);
    for (int lobe = 0; lobe < lobes; ++lobe) path.quadTo(rim[lobe], (rim[lobe] + rim[(lobe + 1) % lobes]) / 2.0F);
    return path.close();
}

// Built at size one and scaled as a path, so the caller's stroke width is not scaled with it.
Path flake(float radius) {
    return rosette(Path("M0 0 H1 M0.8 -0.22 0.55 0 0.8 0.22"), 6).mapped(Affine::scaling({radius, radius}));
}

Path web(Vec2 centre) {
    Path strands = Path::line({}, {74, 0});
    for (const float radius : {16.0F, 32.0F, 48.0F, 64.0F}) {
        // Threads run to the next spoke, 30 degrees on, so twelve sectors close the web. The
        // control point at 0.86 of the radius makes them sag inwards: the one at 64 passes about
        // 58 halfway.
        strands.moveTo({radius, 0}).quadTo(polar(radius * 0.86F, 15), polar(radius, 30));
    }
    return rosette(strands, 12).moved(centre);
}

}  // namespace

void starsAndStripes(Canvas& canvas, const Palette& palette, Random& random) {
    const Path field = Path("M-20 0 V-70 H130 Q96 -40 96 0").symmetric().moved({random.range(-8.0F, 14.0F), 0});
    canvas.cover(palette.trim);
    for (float y = -66; y < 70; y += 19) {
        canvas.stroke(Path("M60 0 C120 -16 150 14 200 2 Q236 -8 270 0").moved({0, y}), palette.second, 10);
    }
    canvas.fillOutlined(field, palette.base, palette.trim, 3);
    // The last columns of stars reach x = 134, beyond the field's edge near the centreline, and
    // are cut off there.
    const auto inField = canvas.clipped(field);
    for (int column = 0; column < 10; ++column) {
        for (int y = -60 + column % 2 * 10; y <= 60; y += 20)
            canvas.fill(Path::star(Vec2(column * 14 + 8, y), 6), palette.trim);
    }
}

void cobwebs(Canvas& canvas, const Palette& palette, Random& random) {
    canvas.cover(Paint::linear({70, 0}, {256, 0}, palette.base, palette.second));
    canvas.stroke(web({250, -52}) + web({250, 52}), palette.trim, 1.1F);
    Path slime = Path("M-10 0 V-70 H60 Q14 -50 12 0").symmetric();
    // Drips lengthen with distance from the centreline: 18 at y = 0, but 34 to 99 at y = 54. Their
    // front ends lie under the nose shape.
    for (float y = -54; y < 60; y += 9) {
        slime += Path::roundRect({0, y, 18 + std::abs(y) * random.range(0.3F, 1.5F), 6}, 3);
    }
    canvas.fill(slime, palette.trim);
    // Mirrored while still on the origin, which gives the bat two wings; paired() after the move
    // then puts a second bat on the other side of the car.
    const Path bat = Path("M-4 0 -6 -2 -3 -3 Q-8 -8 -3 -15 Q-1 -10 2 -9 Q0 -5 4 -4 L7 0").symmetric();
    for (const float x : {104.0F, 134.0F, 164.0F}) canvas.fill(bat.turned(60).moved({x, -53}).paired(), palette.trim);
}

void blotches(Canvas& canvas, const Palette& palette, Random& random) {
    for (const Vec2 at : scatter(random, 38)) canvas.fill(blob(at, 16, random), palette.second);
    for (const Vec2 at : scatter(random, 44)) canvas.fill(blob(at + 17.0F, 10, random), palette.trim);
}

void rainbow(Canvas& canvas, const Palette&, Random& random) {
    const float lean = random.range(-0.8F, 0.8F);
    float x = -60;
    // The test is made once per six colours, so whole rainbows start at -60, 54, 168 and 282. A
    // band is 30 wide and the next starts 19 on, which leaves no gaps.
    while (x < 320) {
        for (const Color color : {ink::red, ink::orange, ink::yellow, ink::green, ink::blue, ink::purple}) {
            canvas.fill(Path::rect({x, -70, 30, 140}).slanted(lean), color);
            x += 19;
        }
    }
}

void snowfall(Canvas& canvas, const Palette& palette, Random& random) {
    canvas.cover(Paint::linear({30, 0}, {256, 0}, palette.base, palette.second));
    for (const Vec2 at : scatter(random, 25)) {
        canvas.stroke(strewn(flake(random.range(3.0F, 9.0F)), at, random), palette.trim, 1.2F);
    }
    // Snow piled along the nose: the centres curve from x = 4 to about 37 at y = 60. Neighbours
    // are at most about 14 apart and radii at least 9, so the circles overlap.
    for (float y = -60; y <= 60; y += 10)
        canvas.fill(Path::circle({4 + y * y / 110, y}, random.range(9.0F, 15.0F)), palette.trim);
}

void melon(Canvas& canvas, const Palette& palette, Random& random) {
    for (const Vec2 at : scatter(random, 19)) {
        canvas.fill(strewn(Path("M-4 0 C0 -4 4 -3 4 0").symmetric(), at, random), ink::black);
    }
    const Path rind = Path::roundRect({-4, -66, 270, 132}, 44);
    // The rind goes over the seeds. The 38-wide stroke leaves 4 of trim showing on the inner side,
    // and the dashes, 32 wide, leave a plain margin of 3.
    canvas.stroke(rind, palette.trim, 46);
    canvas.stroke(rind, palette.second, 38);
    canvas.dash(rind, palette.second.darker(0.45F), 32, 9, 9);
}

void pizza(Canvas& canvas, const Palette& palette, Random& random) {
    for (const Vec2 at : scatter(random, 26)) {
        canvas.fillOutlined(Path::circle(at, 7), palette.second, palette.second.darker(0.25F), 1);
        canvas.stroke(Path::circle(at + 13.0F, 2.4F), palette.trim, 1.8F);
    }
    const Path crust = Path::roundRect({2, -63, 256, 126}, 34);
    canvas.stroke(crust, ink::red, 26);
    canvas.stroke(crust, ink::sand.darker(0.1F), 21);
}

void bubbles(Canvas& canvas, const Palette& palette, Random& random) {
    for (const Vec2 at : scatter(random, 17)) {
        const float radius = random.range(3.0F, 7.5F);
        canvas.fill(Path::circle(at, radius), random.range(0, 3) == 0 ? palette.trim : palette.second);
        canvas.stroke(Path::arc(at, radius * 0.6F, 190, 260), colors::white.faded(0.55F), 1);
    }
}

void confetti(Canvas& canvas, const Palette& palette, Random& random) {
    const Color inks[] = {palette.second, palette.second, palette.trim, palette.second.lighter(0.5F)};
    for (const Vec2 at : scatter(random, 11)) {
        // Thins the confetti towards the nose: at x = 0 about 30 in 220 pieces stay, and from x =
        // 190 on all do.
        if (random.range(0.0F, 220.0F) > at.x + 30) continue;
        canvas.fill(strewn(Path::rect({-4, -2, 8, 4}), at, random), random.pick(inks));
    }
    canvas.fillOutlined(Path("M-10 0 V-70 H130 Q16 -50 14 0").symmetric(), palette.second, palette.trim, 2);
}

void sharkMouth(Canvas& canvas, const Palette& palette, Random& random) {
    for (const Vec2 at : scatter(random, 46)) canvas.fill(blob(at, 17, random), palette.base.darker(0.3F));
    const Path mouth("M4 -16 Q30 -44 104 -46 Q80 -60 60 -70 H0 Z");
    canvas.fillOutlined(mouth.paired(), palette.second, ink::black, 2.5F);
    const auto inMouth = canvas.clipped(mouth.paired());
    for (float x = 10; x < 100; x += 10) {
        // A parabola close to the inner edge of the mouth: about -39 at x = 50, and -46 at the
        // corner, x = 104. A tooth's base lies past this line, where the clip trims it.
        const float gum = -46 + (104 - x) * (104 - x) / 420;
        canvas.fill(Path("M-5 5 1 -11 6 3 Z").moved({x, gum}).paired(), palette.trim);
    }
}

void pixels(Canvas& canvas, const Palette& palette, Random& random) {
    constexpr int side = 8;
    for (int x = 0; x < liveryWidth; x += side) {
        for (int y = -liveryHeight / 2; y < liveryHeight / 2; y += side) {
            // The further from (90, 0), the likelier a square: next to it almost none are painted,
            // while at the tail's corner, with 158 + 64 = 222 out of 300, about three quarters
            // are.
            if (random.range(0, 300) > std::abs(x - 90) + std::abs(y)) continue;
            canvas.fill(Path::rect(Rect::around(Vec2(x + side / 2, y + side / 2), {side, side})),
                        random.range(0, 3) == 0 ? palette.trim : palette.second);
        }
    }
}

void sunset(Canvas& canvas, const Palette& palette, Random&) {
    canvas.cover(Paint::linear({10, 0}, {240, 0}, {{0, palette.trim}, {0.35F, palette.second}, {1, palette.base}}));
    for (float bar = 0; bar < 7; ++bar)
        canvas.fill(Path::rect({70 + bar * 26, -70, 2 + bar * 2.5F, 140}), palette.base);
}

void flowers(Canvas& canvas, const Palette& palette, Random& random) {
    const Path leaf = Path("M0 0 Q10 -8 24 0").symmetric();
    const Path bloom = rosette(Path::ellipse({6, 0}, {6, 4.3F}), 5);
    for (const Vec2 at : scatter(random, 31)) {
        canvas.fill(strewn(leaf.turned(70).paired(), at, random), palette.base.darker(0.35F));
        canvas.fill(strewn(bloom, at, random), random.range(0, 2) == 0 ? palette.second : palette.trim);
        canvas.fill(Path::circle(at, 2.6F), ink::yellow);
    }
}

void hazardTape(Canvas& canvas, const Palette& palette, Random&) {
    const Path edge = Path::roundRect({2, -60, 244, 120}, 26);
    canvas.stroke(edge, palette.trim, 30);
    canvas.stroke(edge, palette.base, 26);
    // As wide as the stroke beneath, so base and second colour alternate in blocks of 13, with 2
    // of trim left along both edges.
    canvas.dash(edge, palette.second, 26, 13, 13);
}

void banknotes(Canvas& canvas, const Palette& palette, Random& random) {
    for (const Vec2 at : scatter(random, 25)) {
        // Turned first, then moved to its point. Half a turn is enough because a note looks the
        // same upside down.
        const auto placed = canvas.transformed(Affine::translation(at) * Affine::rotation(random.range(0.0F, 180.0F)));
        canvas.fillOutlined(Path::rect({-14, -7, 28, 14}), palette.second, palette.base.darker(0.4F), 0.8F);
        canvas.stroke(Path::rect({-11.5F, -4.5F, 23, 9}), palette.base, 0.8F);
        canvas.fill(Path::circle({}, 3.6F), palette.base);
    }
}

void pawPrints(Canvas& canvas, const Palette& palette, Random& random) {
    Path paw = Path::ellipse({}, {4, 5});
    for (const float degrees : {-60.0F, -20.0F, 20.0F, 60.0F}) paw += Path::circle(polar(8, degrees), 2.3F);
    for (const Vec2 at : scatter(random, 24)) canvas.fill(strewn(paw, at, random), palette.second);
}

void portholes(Canvas& canvas, const Palette& palette, Random&) {
    canvas.fill(Path("M-10 0 V-70 H40 Q18 -40 18 0").symmetric(), palette.second);
    for (float x = 56; x < 250; x += 30) {
        canvas.dash(Path::line({x + 15, -70}, {x + 15, 70}), palette.base.darker(0.4F), 1.6F, 1.6F, 3);
        canvas.fillOutlined(Path::circle({x, -43}, 7).paired(), ink::sky, palette.trim, 2.5F);
    }
}

void pumpkin(Canvas& canvas, const Palette&, Random&) {
    canvas.stroke(Path("M0 -14 Q0 -20 5 -21"), ink::green, 4);
    // Widest first, so that the narrower ellipses leave the outlines beside them showing as ribs.
    for (const float width : {28.0F, 19.0F, 8.0F}) {
        canvas.fillOutlined(Path::ellipse({0, 2}, {width, 17}), ink::orange, ink::orange.darker(0.4F), 1);
    }
    canvas.fill(Path("M-18 -8 -4 -1 -14 2 Z M18 -8 4 -1 14 2 Z M-20 5 -11 8 -8 5 -4 9 0 6 4 9 8 5 11 8 20 5 "
                     "Q14 15 6 15 L4 12 0 16 -4 12 -6 15 Q-14 15 -20 5 Z"),
                ink::carbon);
}

void laurels(Canvas& canvas, const Palette& palette, Random&) {
    canvas.fillOutlined(Path::ellipse({}, {30, 19}), ink::black, palette.second, 1.5F);
    Path branch;
    // Seven leaves, from -50 to 76 degrees, set along an ellipse and turned with it. This is the
    // right-hand branch; mirroring x gives the left.
    for (float degrees = -50; degrees < 80; degrees += 21) {
        branch += Path::ellipse({}, {4.8F, 2.1F}).turned(degrees - 55).moved(polar(1, degrees) * Vec2{23, 13.5F});
    }
    canvas.fill(branch + branch.mapped(Affine::scaling({-1, 1})), ink::gold);
    canvas.fill(Path("M-8 -13 H8 Q8 -1 2 1 V5 H6 V8 H-6 V5 H-2 V1 Q-8 -1 -8 -13 Z"), ink::yellow);
    canvas.stroke(Path("M-8 -11 H-12 Q-12 -4 -5 -3 M8 -11 H12 Q12 -4 5 -3"), ink::yellow, 1.5F);
}

void roundel(Canvas& canvas, const Palette&, Random&) {
    canvas.fillOutlined(Path::circle({}, 17), ink::navy, ink::white, 2);
    canvas.fill(Path::star({}, 16), ink::white);
}

void snowflake(Canvas& canvas, const Palette& palette, Random&) {
    canvas.fill(Path::circle({}, 20), palette.base.darker(0.25F));
    canvas.stroke(flake(16), palette.trim, 2.6F);
}

}  // namespace corvane::content::novelty
