/*
 * Paints designs over the base coat in the palette's other colours, and lists the painters in two
 * tables. A painter draws a few random proportions, builds its shapes and fills them, often
 * through panel() or keylinedPanel(). Many shapes are half outlines mirrored about y = 0, but some
 * designs differ from side to side. Shapes overrun the body, so that random shifts open no gap at
 * its edge.
 */
#include "cars/schemes.h"

#include <array>

#include "common/motifs.h"

namespace corvane::content {
namespace {

// A shape in the second colour with a pinstripe round it.
void panel(Canvas& canvas, const Path& shape, const Palette& palette, float pinstripe = 2.5F) {
    canvas.fillOutlined(shape, palette.second, palette.trim, pinstripe);
}

// The same, with the pinstripe standing clear of the shape.
void keylinedPanel(Canvas& canvas, const Path& shape, const Palette& palette) {
    // Both strokes straddle the outline and the fill hides their inner halves, which leaves 3 of
    // base colour and then 3 of trim outside the shape. In another order the gap or the pinstripe
    // would be lost.
    canvas.stroke(shape, palette.trim, 12, Ends::Square);
    canvas.stroke(shape, palette.base, 6, Ends::Square);
    canvas.fill(shape, palette.second);
}

// Moves along the car only. Keep `most` smaller than the shape's overrun: yinYang() starts at -40,
// so a shift of 24 still leaves it 16 ahead of the nose.
Path shifted(const Path& shape, Random& random, float most) {
    return shape.moved({random.range(-most, most), 0});
}

Path lengthwiseBand(float y, float width) {
    return Path::rect({-10, y, 280, width});
}

void centreBand(Canvas& canvas, const Palette& palette, Random& random) {
    const float half = random.range(20.0F, 30.0F);
    keylinedPanel(canvas, lengthwiseBand(-half, half * 2), palette);
}

void offsetStripes(Canvas& canvas, const Palette& palette, Random& random) {
    // Not mirrored, so the two sides differ. With y = 10 the broad band covers 10 to 32, and the
    // trim lies 3 clear of it at 1 to 7 and 35 to 38.
    const float y = random.range(8.0F, 16.0F);
    canvas.fill(lengthwiseBand(y, 22) + lengthwiseBand(-70, 17), palette.second);
    canvas.fill(lengthwiseBand(y - 9, 6) + lengthwiseBand(y + 25, 3) + lengthwiseBand(53, 17), palette.trim);
}

void dippedNose(Canvas& canvas, const Palette& palette, Random& random) {
    const Path nose = Path("M-40 0 V-70 H150 C120 -52 90 -44 84 0").symmetric();
    keylinedPanel(canvas, shifted(nose, random, 14) + Path("M262 -70 H215 Q244 -40 244 0 H262").symmetric(), palette);
}

void swoosh(Canvas& canvas, const Palette& palette, Random& random) {
    const Path upper("M4 -12 C30 -56 130 -40 190 -70 H90 C40 -62 10 -50 4 -12 Z");
    const Path lower("M96 -44 C160 -44 220 -34 280 6 V-60 C220 -58 160 -54 96 -44 Z");
    panel(canvas, (upper + shifted(lower, random, 14)).paired(), palette);
}

void flames(Canvas& canvas, const Palette& palette, Random& random) {
    // Scaling about the origin keeps the fire rooted at the nose and moves its longest tip, at
    // 196, to between 176 and 235.
    const float reach = random.range(0.9F, 1.2F);
    const Path fire = Path(
                          "M-10 0 V-70 H190 C160 -60 140 -62 118 -57 C140 -58 160 -50 196 -51 C160 -42 120 -54 78 -46 "
                          "C96 -46 106 -38 132 -39 C104 -30 80 -42 52 -33 C68 -33 78 -24 104 -26 C80 -15 62 -26 40 -18 "
                          "C56 -17 66 -9 90 -12 C72 -1 58 -10 44 -5 Q60 -4 76 0")
                          .symmetric()
                          .mapped(Affine::scaling({reach, 1}));
    // A dark second colour stays flat; a lighter one starts at the nose with 0.7 of trim mixed in.
    const Color core = brightness(palette.second) < 0.3F ? palette.second : palette.second.mixed(palette.trim, 0.7F);
    canvas.fillOutlined(fire, Paint::linear({0, 0}, {70, 0}, core, palette.second), palette.trim, 1.6F);
}

void fade(Canvas& canvas, const Palette& palette, Random& random) {
    const float from = random.range(60.0F, 100.0F);
    for (float step = 0; step < 12; ++step) {
        const Path chevron = Path("M0 0 34 -70 300 -70 300 0").symmetric().moved({from + step * 11, 0});
        // Each chevron runs on past the tail and covers the one before except for a strip 11 long.
        // The mix goes from 1/12 to 12/12, so the last is the pure second colour; painted
        // backwards, the first would hide the rest.
        canvas.fill(chevron, palette.base.mixed(palette.second, (step + 1) / 12));
    }
    canvas.fill(Path("M2 -30 Q30 -54 250 -50 Q40 -48 2 -22 Z").paired(), palette.trim);
    canvas.fill(Path("M-10 0 V-70 H34 Q12 -40 12 0").symmetric(), palette.second);
}

void slashes(Canvas& canvas, const Palette& palette, Random& random) {
    const float lean = random.pick(std::array{-0.7F, 0.7F, 0.45F});
    const float x = random.range(60.0F, 90.0F);
    const auto slash = [&](float from, float width) { return Path::rect({from, -70, width, 140}).slanted(lean); };
    canvas.fill(slash(x - 150, 130) + slash(x - 14, 10) + slash(x + 8, 4) + slash(x + 140, 120), palette.second);
    canvas.fill(slash(x - 20, 6) + slash(x + 18, 2) + slash(x + 128, 7) + slash(x + 119, 3), palette.trim);
}

void halftone(Canvas& canvas, const Palette& palette, Random& random) {
    constexpr float pitch = 11;
    const float solidFrom = random.range(170.0F, 215.0F);
    Path dots = Path::rect({solidFrom, -70, 120, 140});
    for (int column = 0; column < 30; ++column) {
        const float back = static_cast<float>(column) * pitch / 2;
        for (int row = -6; row <= 6; ++row) {
            const float y = (static_cast<float>(row) + (column % 2 == 0 ? 0 : 0.5F)) * pitch;
            // Dots shrink from 5.8, wide enough to merge with their neighbours 11 apart, to about
            // 0.66 in column 29. Beyond column 32 the radius would be negative.
            dots += Path::circle({solidFrom - back, y}, 5.8F - back / 31);
        }
    }
    canvas.fill(dots, palette.second);
    panel(canvas, Path("M-10 0 V-70 H50 Q14 -46 14 0").symmetric(), palette);
}

void shards(Canvas& canvas, const Palette& palette, Random& random) {
    for (int shard = 0; shard < 9; ++shard) {
        const float x = static_cast<float>(shard) * 30 + random.range(-8.0F, 8.0F);
        // A braced list is evaluated left to right, which fixes the order of the random draws and
        // so the shape a seed gives.
        const Vec2 corners[] = {{x - random.range(30.0F, 70.0F), random.range(-40.0F, -8.0F)},
                                {x + random.range(0.0F, 14.0F), -70},
                                {x + random.range(34.0F, 60.0F), -70}};
        canvas.fill(Path::polygon(corners).paired(), shard % 3 == 1 ? palette.trim : palette.second);
    }
}

void scallops(Canvas& canvas, const Palette& palette, Random& random) {
    const Path points = Path(
                            "M-10 0 V-70 H200 L70 -56 C50 -54 50 -48 70 -47 L170 -44 46 -36 C22 -34 22 -20 46 -18 "
                            "L110 -15 40 -10 Q26 -8 26 0")
                            .symmetric();
    // At 1.25 the longest point, 200, reaches 250, still short of the tail. The path is scaled
    // before it is outlined, so the pinstripe keeps its width.
    panel(canvas, points.mapped(Affine::scaling({random.range(0.9F, 1.25F), 1})), palette, 1.8F);
}

void hoodAndDeck(Canvas& canvas, const Palette& palette, Random& random) {
    const float half = random.range(18.0F, 30.0F);
    const Path top = Path().moveTo({-10, -half}).curveTo({40, -half - 8}, {60, -44}, {110, -44}).lineTo({270, -36});
    keylinedPanel(canvas, top.symmetric(), palette);
}

void arrows(Canvas& canvas, const Palette& palette, Random& random) {
    const float depth = random.range(40.0F, 70.0F);
    const auto arrow = [&](float x, float width) {
        return Path().moveTo({x, 0}).lineTo({x + depth, -70}).lineTo({x + depth + width, -70}).lineTo({x + width, 0});
    };
    for (const float x : {-30.0F, 62.0F, 154.0F}) {
        canvas.fill(arrow(x, 34).symmetric(), palette.second);
        canvas.fill(arrow(x + 39, 7).symmetric(), palette.trim);
    }
}

void speedLines(Canvas& canvas, const Palette& palette, Random& random) {
    canvas.fill(Path::rect({190, -70, 80, 140}), palette.second);
    for (float y = -4; y > -64; y -= 8) {
        // Adding y lets outer lines start nearer the nose: between -10 and 110 at y = -60. At 8.3
        // wide and 8 apart the lines leave no seams, and they end inside the solid tail.
        const float from = random.range(50.0F, 170.0F) + y;
        canvas.stroke(Path::line({from, y}, {200, y}).paired(), palette.second, 8.3F);
        canvas.stroke(Path::line({from - random.range(20.0F, 60.0F), y}, {from - 11, y}).paired(), palette.trim, 3.5F);
    }
}

void yinYang(Canvas& canvas, const Palette& palette, Random& random) {
    // Not mirrored: the colour's edge crosses the centreline, from y = 46 near the nose to -44 at
    // the tail.
    keylinedPanel(canvas, shifted(Path("M-40 46 C90 60 110 -60 300 -44 V80 H-40 Z"), random, 24), palette);
}

void honeycomb(Canvas& canvas, const Palette& palette, Random& random) {
    for (int column = 0; column < 19; ++column) {
        for (int row = 0; row < 5; ++row) {
            const Vec2 centre{262 - column * 14, -16.2 * (row + (column % 2) * 0.5)};
            // Columns count from the tail, so cells thin out towards the nose and the centreline.
            // In row 0 none is skipped up to column 2, while at column 18 the limit is 16, above
            // any draw.
            if (random.range(0, 12) < column - row * 2 - 2) continue;
            const Path cell = Path::star(centre, 8.2F, 3, 1).turned(30, centre);
            canvas.fill(cell.paired(), random.range(0, 6) == 0 ? palette.trim : palette.second);
        }
    }
    panel(canvas, Path("M-10 0 V-70 H40 L12 -30 V0").symmetric(), palette);
}

void claws(Canvas& canvas, const Palette& palette, Random& random) {
    const float pitch = random.range(38.0F, 50.0F);
    for (float x = -10; x < 250; x += pitch) {
        const Path claw = Path("M0 -14 C14 -44 40 -58 80 -66 H30 C14 -56 4 -40 0 -14 Z").moved({x, 0});
        panel(canvas, claw.paired(), palette, 1.5F);
    }
}

void twoTone(Canvas& canvas, const Palette& palette, Random& random) {
    keylinedPanel(canvas, shifted(Path("M300 0 V-70 H130 L100 -44 V0").symmetric(), random, 10), palette);
}

void hoops(Canvas& canvas, const Palette& palette, Random& random) {
    const Path hoop = shifted(Path("M20 0 C20 -44 30 -50 80 -50 H290").symmetric(), random, 4);
    // Widest stroke first: the narrower ones then leave 2.5 of trim and 2.5 of the mixed colour on
    // both sides of a core 7 wide.
    canvas.stroke(hoop, palette.trim, 17);
    canvas.stroke(hoop, palette.second.mixed(palette.trim, 0.5F), 12);
    canvas.stroke(hoop, palette.second, 7);
}

// The second value is Scheme::busy, false where left out. It has to match how the pattern looks,
// as it decides whether sponsors get plates and the roof stays plain.
constexpr Scheme team[] = {
    {twinStripes, true},
    {centreBand},
    {offsetStripes, true},
    {dippedNose},
    {swoosh},
    {flames, true},
    {fade},
    {slashes, true},
    {halftone, true},
    {shards, true},
    {scallops},
    {hoodAndDeck},
    {arrows, true},
    {speedLines, true},
    {yinYang, true},
    {honeycomb, true},
    {claws, true},
    {twoTone},
    {hoops},
    {spearhead},
    {chequeredTail, true},
    {lightning, true},
    {sunburst, true},
    {waves, true},
    {flanks},
};

// These painters are in the team table too, with a flag of their own there: change both together.
constexpr Scheme vintage[] = {{twinStripes, true}, {hoodAndDeck}, {scallops}, {twoTone}, {hoops}, {flanks}};

}  // namespace

void twinStripes(Canvas& canvas, const Palette& palette, Random& random) {
    // With a width of 15 the stripe covers 3 to 18 and its pinstripe 21 to 23.5, and the base
    // colour shows along the centreline.
    const float width = random.range(13.0F, 19.0F);
    canvas.fill((lengthwiseBand(3, width) + lengthwiseBand(53, 12)).paired(), palette.second);
    canvas.fill((lengthwiseBand(width + 6, 2.5F) + lengthwiseBand(50, 2)).paired(), palette.trim);
}

void spearhead(Canvas& canvas, const Palette& palette, Random& random) {
    keylinedPanel(canvas, shifted(Path("M4 0 Q50 -40 190 -70 H300 V0").symmetric(), random, 10), palette);
}

void chequeredTail(Canvas& canvas, const Palette& palette, Random& random) {
    const float from = random.range(70.0F, 110.0F);
    // Fades in from the same colour at no opacity, so the squares change in strength and not in
    // hue.
    const Paint squares = Paint::linear({from, 0}, {from + 90, 0}, palette.second.faded(0), palette.second);
    canvas.fill(chequers({from, -66, 198, 132}, 18, 12).slanted(0.25F), squares);
    keylinedPanel(canvas, Path("M-10 0 V-70 H90 Q20 -50 12 0").symmetric(), palette);
}

void lightning(Canvas& canvas, const Palette& palette, Random& random) {
    const Path bolt(
        "M6 -16 70 -52 66 -42 140 -60 132 -51 280 -70 V-24 L196 -44 204 -33 104 -42 110 -30 48 -32 54 -22 Z");
    panel(canvas, shifted(bolt, random, 8).paired(), palette, 2);
}

void sunburst(Canvas& canvas, const Palette& palette, Random& random) {
    const Vec2 sun{random.range(-14.0F, 6.0F), 0};
    const float pitch = random.range(15.0F, 22.0F);
    // Rays and gaps both span half a pitch. Starting at a quarter makes the gap on the centreline,
    // shared with the mirrored half, as wide as the others: a pitch of 20 gives rays at 5 to 15,
    // 25 to 35 and so on.
    for (float degrees = pitch / 4; degrees < 90; degrees += pitch) {
        const Vec2 ray[] = {sun, sun + polar(300, degrees), sun + polar(300, degrees + pitch / 2)};
        canvas.fill(Path::polygon(ray).paired(), palette.second);
    }
    canvas.fillOutlined(Path::circle(sun, 26), palette.trim, palette.base, 3);
}

void waves(Canvas& canvas, const Palette& palette, Random& random) {
    const Path wave = shifted(Path("M-40 -20 C20 -20 30 -60 80 -50 C120 -42 130 -34 170 -46 C210 -58 230 -20 300 -20 "
                                   "V-90 H-40 Z"),
                              random, 20);
    // The copy furthest inwards goes first, so that it and the trim show beyond the top wave. The
    // shape reaches out to -90, so even 18 further in it still covers the edge at -64.
    canvas.fill(wave.moved({-8, 18}).paired(), palette.base.mixed(palette.second, 0.4F));
    canvas.fill(wave.moved({-4, 8}).paired(), palette.trim);
    canvas.fill(wave.moved({0, 4}).paired(), palette.second);
}

void flanks(Canvas& canvas, const Palette& palette, Random& random) {
    const Path side("M-10 -22 Q40 -42 130 -42 L270 -34 V-80 H-10 Z");
    // The shift is across the car, so it varies how wide the panels are; their outer side at -80
    // stays beyond the body.
    panel(canvas, side.moved({0, random.range(-3.0F, 4.0F)}).paired(), palette, 3.5F);
}

// The span views a constant array that lives as long as the program, so it may be kept.
std::span<const Scheme> teamSchemes() {
    return team;
}

std::span<const Scheme> vintageSchemes() {
    return vintage;
}

}  // namespace corvane::content
