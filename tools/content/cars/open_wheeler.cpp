/*
 * Paints an open-wheeled car seen from above by stacking its parts, with floor, suspension and
 * tyres first and the rear wing last. The livery's scheme goes on the sidepods, while the tub has
 * a fixed design in the palette's colours and the rear wing carries the sponsor's name. Pods and
 * tub are outlined before they are clipped and painted, so the paint covers the inner half of the
 * outline.
 */
#include "cars/bodies.h"
#include "cars/inks.h"
#include "cars/lettering.h"

namespace corvane::content {
namespace {

constexpr Color strut = Color::rgb(0x4A505A);

void drawRunningGear(Canvas& canvas) {
    const Path floor = Path("M84 0 V-22 Q92 -52 112 -54 H180 L186 -36 H238 V0").symmetric();
    canvas.fillOutlined(floor, ink::black, strut, 0.7F);
    canvas.stroke(Path("M46 -14 60 -44 82 -16 M60 -44 64 -15 M186 -18 207 -42 226 -8 M207 -42 V-10").paired(), strut,
                  2.6F);
    // The tyres come after the struts and hide their outer ends. The rear pair is wider, 25
    // against 21.
    for (const Rect tread :
         {Rect{41, -62, 38, 21}, Rect{41, 41, 38, 21}, Rect{187, -63, 41, 25}, Rect{187, 38, 41, 25}}) {
        drawTyre(canvas, tread);
        // The wall line goes on the side away from the car: at -60.5 for the tyre that starts at
        // -62, and at 60.5 for its twin.
        const float wall = tread.y < 0 ? tread.y + 1.5F : tread.bottom() - 1.5F;
        canvas.stroke(Path::line({tread.x + 10, wall}, {tread.right() - 10, wall}), ink::silver, 1);
    }
}

// The shading runs lengthwise and ignores y, so both halves of a paired wing are lit alike.
void drawWing(Canvas& canvas, const Path& wing, Color color) {
    const Rect area = wing.bounds();
    canvas.fillOutlined(
        wing,
        Paint::linear({area.x, 0}, {area.right(), 0},
                      {{0, color.darker(0.2F)}, {0.35F, color.lighter(0.12F)}, {1, color.darker(0.2F)}}),
        ink::carbon, 0.8F);
}

void drawFrontWing(Canvas& canvas, const Palette& palette) {
    drawWing(canvas, Path("M5 0 13 -54 H32 L26 0").symmetric(), palette.second);
    drawWing(canvas, Path("M22 -20 25 -53 H36 Q35 -34 29 -20 Z").paired(), palette.base);
    canvas.fillOutlined(Path::roundRect({9, -57, 28, 3.5F}, 1.5F).paired(), palette.trim, ink::carbon, 0.7F);
}

void drawRearWing(Canvas& canvas, const Livery& livery, const Typefaces& fonts) {
    canvas.fillOutlined(Path::rect({231, -40, 21, 80}), livery.palette.base, ink::carbon, 0.8F);
    // Turned by 90 degrees, the 68 by 13 room runs across the car: x from 234.5 to 247.5, clear of
    // the dark strip at 249.
    drawSponsorName(canvas, livery, fonts, Rect::around({241, 0}, {68, 13}), 90);
    canvas.fill(Path::rect({249, -40, 3, 80}), colors::black.faded(0.3F));
    canvas.fillOutlined(Path::roundRect({229, -43, 25, 3.5F}, 1.5F).paired(), livery.palette.second, ink::carbon, 0.7F);
}

void drawSidepods(Canvas& canvas, const Livery& livery) {
    const Path pods = Path("M104 0 V-34 Q105 -47 122 -48 H152 C184 -48 186 -20 222 -11 V0").symmetric();
    canvas.stroke(pods, ink::carbon, 1.8F);
    const auto onPods = canvas.clipped(pods);
    // The scheme is laid out for a whole car; the clip shows just what falls on the pods.
    paintScheme(canvas, livery);
    canvas.fill(Path("M100 -50 H112 Q108 -34 111 -18 H100 Z").paired(), ink::carbon);
    canvas.cover(Paint::linear({0, -48}, {0, 48},
                               {{0, colors::white.faded(0.25F)},
                                {0.4F, colors::white.faded(0)},
                                {0.6F, colors::black.faded(0)},
                                {1, colors::black.faded(0.18F)}}));
    roundOff(canvas, pods, 4);
}

void drawTub(Canvas& canvas, const Livery& livery) {
    const Path tub = Path("M3 0 Q3 -7 14 -10 Q36 -17 62 -18 L104 -20 Q132 -19 150 -13 Q190 -11 232 -4 V0").symmetric();
    // Both strokes must come before the clip. The cover below hides their inner halves, which
    // leaves 3 of shadow and 0.8 of outline around the tub.
    canvas.stroke(tub, colors::black.faded(0.2F), 6);
    canvas.stroke(tub, ink::carbon.faded(0.8F), 1.6F);
    const auto onTub = canvas.clipped(tub);
    const Palette& palette = livery.palette;
    canvas.cover(palette.base);
    canvas.fillOutlined(Path("M0 0 V-20 H32 L20 0").symmetric() + Path("M70 0 90 -24 H150 L236 0").symmetric(),
                        palette.second, palette.trim, 2);
    // The brightest line is at y = -8, on the side that is lit on the sidepods too.
    canvas.cover(Paint::linear({0, -20}, {0, 20},
                               {{0, colors::white.faded(0)},
                                {0.3F, colors::white.faded(0.28F)},
                                {0.55F, colors::white.faded(0)},
                                {1, colors::black.faded(0.25F)}}));
    roundOff(canvas, tub, 2.5F);
}

void drawCockpit(Canvas& canvas, const Palette& palette) {
    canvas.fillOutlined(Path::roundRect({96, -28, 5, 7}, 2).paired(), palette.trim, ink::carbon, 0.6F);
    canvas.fill(Path("M88 0 C88 -12 100 -14 112 -14 H128 Q136 -14 136 -6 V0").symmetric(), ink::carbon);
    canvas.fill(Path::circle({122, 0}, 8.5F),
                Paint::radial({120, -3}, 12,
                              {{0, palette.trim.lighter(0.6F)}, {0.5F, palette.trim}, {1, palette.trim.darker(0.4F)}}));
    // The arc is centred on 180 degrees, so the visor faces the nose.
    canvas.stroke(Path::arc({122, 0}, 7, 130, 230), ink::navy.darker(0.4F), 3);
    canvas.stroke(Path("M118 0 H130"), palette.second, 3, Ends::Square);
    const Path screen = Path("M92 0 C92 -11 104 -13 118 -13").paired();
    canvas.stroke(screen, ink::sky.faded(0.5F), 5);
    canvas.stroke(screen.moved({4, 0}) + Path("M88 0 H96"), strut, 1.8F);
    canvas.fill(Path::roundRect({138, -5, 7, 10}, 2.5F), ink::carbon);
    canvas.stroke(Path("M148 0 H226"), colors::white.faded(0.45F), 1.2F);
}

}  // namespace

// The order is the stacking: the tub's shadow must fall on finished pods, and the rear wing covers
// the ends of floor and tub.
void drawOpenWheeler(Canvas& canvas, const Livery& livery, const Typefaces& fonts) {
    drawRunningGear(canvas);
    drawFrontWing(canvas, livery.palette);
    drawSidepods(canvas, livery);
    drawTub(canvas, livery);
    drawCockpit(canvas, livery.palette);
    drawRearWing(canvas, livery, fonts);
}

}  // namespace corvane::content
