/*
 * Draws the track and roadside pictures in code and registers each with the generator, which main
 * then runs. Most painters start from a ground of streaks or flat colour and lay shapes over it,
 * so the order of calls decides what hides what. Random details come from fixed seeds, so a
 * picture comes out the same each time. Shapes that may cross an end go through fillAround; the
 * others are placed to stop at or before it.
 */
#include "cars/sponsors.h"
#include "common/canvas.h"
#include "common/generator.h"
#include "common/typeface.h"
#include "engine/core/random.h"

// The strips that a circuit is laid from. Each is 32 world units long, joins itself end to end, and has the outside of
// the circuit at its top. Those in greys take their colour in the race.
namespace corvane::content {
namespace {

constexpr int stripLength = 1024;
constexpr Color concrete = Color::rgb(0xB4B6B8);
constexpr Color tarmac = Color::rgb(0x4A4D53);
constexpr Color shade = colors::black.faded(0.32F);

// Fills the shape again beyond each end, so that the strip has no seam.
void fillAround(Canvas& canvas, const Path& shape, Color color) {
    // On a strip 1024 wide, an ellipse centred at 1020 is drawn at -4 and 2044 too; the copy at -4
    // supplies the part that ran over the right end.
    for (const int side : {-1, 0, 1}) canvas.fill(shape.moved({side * canvas.width(), 0}), color);
}

// Any x will do, since fillAround wraps shapes sideways, but nothing wraps up and down, so
// `margin` keeps centres away from the top and bottom.
Vec2 anywhere(const Canvas& canvas, Random& random, float margin = 0) {
    return {random.value() * canvas.area().width, random.range(margin, canvas.area().height - margin)};
}

// Grain as it looks at speed.
void streak(Canvas& canvas, Color base, float strength) {
    Random random(7);
    canvas.cover(base);
    // The count follows the height, 576 streaks for 64, so that the grain is as dense on a tall
    // strip as on a low one of the same width. White and black take turns and so leave the base
    // about as bright as it was.
    for (int i = 0; i < canvas.height() * 9; ++i) {
        const Color ink = i % 2 == 0 ? colors::white : colors::black;
        const Vec2 centre = anywhere(canvas, random);
        fillAround(canvas, Path::ellipse(centre, {random.range(15.0F, 120.0F), random.range(0.4F, 1.5F)}),
                   ink.faded(strength * random.value()));
    }
}

void band(Canvas& canvas, float top, float height, const Paint& paint) {
    canvas.fill(Path::rect({0, top, canvas.area().width, height}), paint);
}

Color anyPaint(Random& random) {
    return random.pick(sponsors()).palette.base;
}

void drawAsphalt(Canvas& canvas) {
    streak(canvas, Color::rgb(0xC8C8C8), 0.1F);
}

void drawLane(Canvas& canvas) {
    // The same seed and size give the lane the very grain of the plain asphalt, with only the
    // rubber added.
    drawAsphalt(canvas);
    const Color rubber = colors::black.faded(0.24F);
    canvas.cover(Paint::linear({0, 0}, {0, canvas.height()},
                               {{0, {}}, {0.27F, rubber}, {0.5F, rubber.faded(0.55F)}, {0.73F, rubber}, {1, {}}}));
}

void drawGrass(Canvas& canvas) {
    streak(canvas, Color::rgb(0xD8D8D8), 0.08F);
    const Color mown = colors::black.faded(0.11F);
    for (float x = 0; x < stripLength; x += 256) {
        canvas.fill(Path::rect({x, 0, 160, canvas.area().height}),
                    Paint::linear({x, 0}, {x + 160, 0}, {{0, {}}, {0.2F, mown}, {0.8F, mown}, {1, {}}}));
    }
}

void drawKerb(Canvas& canvas) {
    canvas.cover(Color::rgb(0xF0F0EC));
    const Color red = Color::rgb(0xD5262C);
    for (float x = 0; x < stripLength; x += 128) {
        canvas.fill(
            Path::rect({x, 0, 80, canvas.area().height}),
            Paint::linear({x, 0}, {x + 80, 0}, {{0, red.faded(0)}, {0.2F, red}, {0.8F, red}, {1, red.faded(0)}}));
    }
}

// From the top: a walkway behind the catch fence, the sponsors' boards, and the barrier.
void drawWall(Canvas& canvas, const Typefaces& fonts) {
    constexpr float boardLength = 512;
    streak(canvas, Color::rgb(0x74787E), 0.08F);
    for (float wire = 14; wire < 46; wire += 7) band(canvas, wire, 1.2F, colors::white.faded(0.45F));
    for (float x = 0; x < canvas.area().width; x += boardLength / 2) canvas.fill(Path::rect({x, 8, 12, 40}), shade);
    for (int board = 0; board < 4; ++board) {
        // Takes sponsors 0, 5, 10 and 15, so the list must hold at least 16. Four boards of 512
        // fill the 2048 that addScenery gives the wall.
        const Sponsor& sponsor = sponsors()[board * 5];
        const Color ground = sponsor.palette.base;
        const Rect area{static_cast<float>(board) * boardLength, 46, boardLength, 58};
        canvas.fill(Path::rect(area), ground);
        // Green counts double, as the eye finds it brightest, and blue not at all. The concrete
        // grey would score 180 + 2 * 182 = 544 and get black letters, the kerb's red 213 + 2 * 38
        // = 289 and get white.
        const bool light = ground.r + 2 * ground.g > 420;
        canvas.fill(fonts.dashboard.outline(sponsor.name, 0.08F).fitted(area.inset(9)),
                    light ? colors::black : colors::white);
    }
    band(canvas, 104, 8, Color::rgb(0x24272C));
    band(canvas, 112, 16, Paint::linear({0, 112}, {0, 128}, colors::white, concrete));
}

void drawStands(Canvas& canvas) {
    Random random(11);
    canvas.cover(Color::rgb(0x59606B));
    for (float row = 44; row < 244; row += 12) {
        band(canvas, row + 9, 3, shade);
        for (float x = 0; x < stripLength; x += 9) {
            if (random.value() < 0.12F) continue;
            const Vec2 seat{x + random.range(-2.0F, 2.0F), row + 4};
            fillAround(canvas, Path::ellipse(seat, {6, 3.6F}), anyPaint(random).lighter(0.2F).faded(0.85F));
            fillAround(canvas, Path::ellipse(seat, {3.2F, 2}), Color::rgb(0xE8B890).darker(random.value() * 0.7F));
        }
    }
    // Drawn after the crowd, so that the aisles cut through it without any seat being tested
    // against them.
    for (float x = 100; x < stripLength; x += 256) canvas.fill(Path::rect({x, 40, 24, 216}), concrete.darker(0.15F));
    band(canvas, 248, 8, concrete);
    band(canvas, 40, 46, Paint::linear({0, 40}, {0, 86}, colors::black.faded(0.6F), {}));
    band(canvas, 0, 40, Paint::linear({0, 0}, {0, 40}, concrete, colors::white));
}

// Layers a shadow shifted down and to the right, the roof, and a lighter middle inset by a fifth
// of the height, which makes a flat box look raised from above.
void drawBlock(Canvas& canvas, const Rect& area, Color roof) {
    fillAround(canvas, Path::roundRect(area, 3).moved({4, 5}), shade);
    fillAround(canvas, Path::roundRect(area, 3), roof);
    fillAround(canvas, Path::roundRect(area.inset(area.height * 0.2F), 2), roof.lighter(0.22F));
}

// From the top: the pit road, its stalls, the crews' awnings and the teams' haulers.
void drawPits(Canvas& canvas) {
    Random random(3);
    streak(canvas, tarmac, 0.06F);
    band(canvas, 52, 44, concrete.darker(0.15F));
    band(canvas, 50, 2, colors::white);
    band(canvas, 96, 6, colors::white);
    for (float x = 0; x < stripLength; x += 128) {
        const Color team = anyPaint(random);
        canvas.stroke(Path::rect({x + 12, 57, 104, 34}), Color::rgb(0xF2C81E), 2.5F);
        drawBlock(canvas, {x + 28, 110, 72, 36}, team);
        drawBlock(canvas, {x + 6, 172, 114, 28}, team);
        drawBlock(canvas, {x + 6, 214, 114, 28}, concrete.lighter(0.5F));
    }
}

void drawTrees(Canvas& canvas, Color ground, Color leaves, int count, float largest) {
    Random random(5);
    streak(canvas, ground, 0.05F);
    for (int i = 0; i < count; ++i) {
        // A shadow reaches 5 below its crown, so the margin keeps even the largest tree whole at
        // the top and bottom. Later trees may cover earlier ones.
        const Vec2 trunk = anywhere(canvas, random, largest + 5);
        const Vec2 crown = Vec2{1.25F, 1} * random.range(largest / 2, largest);
        const Color green = leaves.darker(random.value() * 0.3F);
        fillAround(canvas, Path::ellipse(trunk + Vec2{5, 5}, crown), shade);
        fillAround(canvas, Path::ellipse(trunk, crown), green);
        for (int bough = 0; bough < 9; ++bough) {
            const Vec2 offset = polar(crown.y * 0.6F, random.range(0.0F, 360.0F));
            fillAround(canvas, Path::ellipse(trunk + offset, crown * 0.42F), green.lighter(random.value() * 0.14F));
        }
    }
}

void drawCarPark(Canvas& canvas) {
    Random random(9);
    streak(canvas, tarmac, 0.06F);
    // Cars are 44 long, so the rows pair up: 20 to 64 beside 70 to 114, then a lane as far as 148
    // and the second pair.
    for (const float row : {20.0F, 70.0F, 148.0F, 198.0F}) {
        for (float x = 0; x < stripLength; x += 32) {
            // Comes before the draw for an empty bay, so that the one bay in four without a car
            // still shows its line.
            canvas.fill(Path::rect({x, row - 3, 2, 50}), colors::white.faded(0.2F));
            if (random.value() < 0.25F) continue;
            drawBlock(canvas, {x + 6, row, 22, 44}, anyPaint(random).mixed(concrete, 0.3F));
            canvas.fill(Path::rect({x + 9, row + 10, 16, 6}), colors::black.faded(0.6F));
        }
    }
}

void drawPuff(Canvas& canvas) {
    // The white has faded out at half the width, so the square's corners stay clear.
    canvas.cover(Paint::radial(canvas.area().centre(), canvas.area().width / 2,
                               {{0, colors::white}, {0.45F, colors::white.faded(0.6F)}, {1, colors::white.faded(0)}}));
}

void addScenery(Generator& generator, const Typefaces& fonts) {
    addPicture(generator, "Scenery/asphalt", stripLength, 64, drawAsphalt);
    addPicture(generator, "Scenery/lane", stripLength, 64, drawLane);
    addPicture(generator, "Scenery/grass", stripLength, 128, drawGrass);
    addPicture(generator, "Scenery/kerb", stripLength, 4, drawKerb);
    // Holds `fonts` by reference, so they must live until the wall has been drawn; main keeps them
    // until run() returns.
    addPicture(generator, "Scenery/wall", 2 * stripLength, 128, [&](Canvas& canvas) { drawWall(canvas, fonts); });
    addPicture(generator, "Scenery/stands", stripLength, 256, drawStands);
    addPicture(generator, "Scenery/pits", stripLength, 256, drawPits);
    addPicture(generator, "Scenery/city", stripLength, 256, drawCarPark);
    addPicture(generator, "Scenery/forest", stripLength, 256,
               [](Canvas& canvas) { drawTrees(canvas, Color::rgb(0x35602C), Color::rgb(0x2C6A30), 110, 34); });
    addPicture(generator, "Scenery/prairie", stripLength, 256,
               [](Canvas& canvas) { drawTrees(canvas, Color::rgb(0x8A9A48), Color::rgb(0x5A7E2E), 16, 30); });
    addPicture(generator, "Scenery/desert", stripLength, 256,
               [](Canvas& canvas) { drawTrees(canvas, Color::rgb(0xCDA66E), Color::rgb(0x7C8448), 45, 12); });
    addPicture(generator, "Scenery/puff", 64, 64, drawPuff);
}

}  // namespace
}  // namespace corvane::content

int main(int argc, char** argv) {
    using namespace corvane::content;
    Generator generator(argc, argv);
    const Typefaces fonts(generator.fontsFolder());
    addScenery(generator, fonts);
    return generator.run();
}
