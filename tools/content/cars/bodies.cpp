/*
 * Paints what closed cars and open wheelers share: the scheme, rounded edges, tyres and race
 * damage. drawBlankCar picks the car by its shape, then lays the damage over the finished picture.
 * The scheme and the damage both start a new Random from the livery's seed, so a livery gets the
 * same dirt each time, and a draw added to a pattern does not move the scrapes. The nose is near x
 * = 0 and the centre line is y = 0.
 */
#include "cars/bodies.h"

#include "cars/inks.h"

namespace corvane::content {
namespace {

void drawGrime(Canvas& canvas, Random& random) {
    constexpr Color dirt = Color::rgb(0x2E2218);
    canvas.cover(
        Paint::linear({0, 0}, {256, 0}, {{0, dirt.faded(0.75F)}, {0.35F, dirt.faded(0.2F)}, {1, dirt.faded(0.35F)}}));
    Path streaks;
    for (int streak = 0; streak < 90; ++streak) {
        // Multiplying two random numbers crowds the streaks towards the nose. The sideways drift
        // follows the distance from the centre line, so they fan outwards: one at y = 30 drifts by
        // 0.5, one at y = -60 by -1.
        const Vec2 from{random.value() * random.range(0.0F, 256.0F), random.range(-60.0F, 60.0F)};
        streaks += Path::line(from, from + Vec2{random.range(0.5F, 12.0F), from.y / 60});
    }
    canvas.stroke(streaks, dirt.faded(0.55F), 1.6F);
}

// Scrapes down to the metal, and the ring that a rival's tyre leaves.
void drawScrapes(Canvas& canvas, Random& random) {
    for (int scrape = 0; scrape < 22; ++scrape) {
        // The side goes by thirds and the colour by twos, so both colours turn up on both sides.
        // Of the 22 scrapes, 8 land where y is positive and 14 opposite.
        const Vec2 from{random.range(20.0F, 220.0F), random.range(42.0F, 59.0F) * (scrape % 3 == 0 ? 1.0F : -1.0F)};
        const Path line = Path::line(from, from + Vec2{random.range(10.0F, 44.0F), random.range(-3.0F, 3.0F)});
        canvas.stroke(line, scrape % 2 == 0 ? ink::silver : ink::carbon.faded(0.7F), random.range(0.6F, 2.0F));
    }
    canvas.stroke(Path::ellipse({random.range(110.0F, 160.0F), 56}, {16, 9}), ink::carbon.faded(0.8F), 4);
}

void drawTape(Canvas& canvas, Random& random) {
    for (const Vec2 tear : {Vec2{30, -34}, Vec2{38, 30}, Vec2{228, 40}}) {
        canvas.fill(Path::star(tear, 20, 6, 0.6F), ink::carbon);
        for (int strip = -1; strip <= 1; ++strip) {
            const Path tape = Path::rect(Rect::around(tear + Vec2(strip * 9, 0), {8, 42}));
            const Color color = strip == 0 ? ink::silver : ink::slate.lighter(0.25F);
            canvas.fillOutlined(tape.turned(random.range(5.0F, 40.0F), tear), color, ink::carbon.faded(0.4F), 0.6F);
        }
    }
}

void drawBareEngine(Canvas& canvas) {
    const Path hole("M-4 -64 H58 L66 -50 60 -38 74 -26 68 -10 76 8 66 24 72 42 56 52 60 64 H-4 Z");
    canvas.fillOutlined(hole, ink::carbon, ink::silver, 1);
    for (const float y : {-60.0F, 40.0F}) drawTyre(canvas, {22, y, 36, 20});
    canvas.stroke(Path("M70 -33 H22 L9 -20 V0 M22 -33 40 -16").paired(), ink::silver.darker(0.2F), 3);
    canvas.fill(Path::rect({14, -20, 7, 40}), ink::slate);
    canvas.fill(Path::roundRect({28, -15, 38, 30}, 3), ink::slate);
    canvas.fill(Path::roundRect({29, -22, 36, 9}, 3).paired(), ink::red);
    canvas.fillOutlined(Path::circle({47, 0}, 10), ink::silver, ink::carbon, 1.5F);
}

}  // namespace

void paintScheme(Canvas& canvas, const Livery& livery) {
    Random random(livery.seed);
    canvas.cover(livery.palette.base);
    livery.scheme.pattern(canvas, livery.palette, random);
}

void roundOff(Canvas& canvas, const Path& panel, float depth) {
    // The strokes overlap at the edge, and half of a stroke's width falls inside the panel. With a
    // depth of 4, the outer 1.4 is darkened three times, up to 2.6 twice and up to 4 once.
    for (const float share : {2.0F, 1.3F, 0.7F}) canvas.stroke(panel, colors::black.faded(0.09F), depth * share);
}

void drawTyre(Canvas& canvas, Rect tread) {
    constexpr Color rubber = Color::rgb(0x3A3D44);
    canvas.fill(Path::roundRect(tread, 5), Paint::linear(tread.position(), {tread.right(), tread.y},
                                                         {{0, ink::carbon}, {0.42F, rubber}, {1, ink::carbon}}));
}

void drawDamage(Canvas& canvas, const Livery& livery) {
    if (livery.damage == Damage::None) return;
    Random random(livery.seed);
    const auto onTheCar = canvas.overlaying();
    drawGrime(canvas, random);
    drawScrapes(canvas, random);
    // Tape goes on with the Random that the grime and scrapes have used, so one draw more or less
    // in those moves the tape too.
    if (livery.damage == Damage::Taped) drawTape(canvas, random);
    if (livery.damage == Damage::Stripped) drawBareEngine(canvas);
}

void drawBlankCar(Canvas& canvas, const Livery& livery, const Typefaces& fonts) {
    if (livery.shape == Shape::OpenWheeler) {
        drawOpenWheeler(canvas, livery, fonts);
    } else {
        drawClosedCar(canvas, livery, fonts);
    }
    drawDamage(canvas, livery);
}

}  // namespace corvane::content
