#include "common/motifs.h"
#include "pictures/pictures.h"

namespace corvane::content {
namespace {

constexpr float lean = 0.22F;

// A C shaped like one end of an oval, with a wing trailing from it and the chequered flag in its mouth.
void drawEmblem(Canvas& canvas, Rect box) {
    constexpr float emblemWidth = 176;
    const float scale = box.width / emblemWidth;
    const auto placed = canvas.transformed(Affine::translation(box.centre()) * Affine::scaling({scale, scale}) *
                                           Affine{.yAxis = {-lean, 1}, .origin = {8, 0}});
    const Path letter(
        "M68 -50 H-92 L-79 -33 H-38 Q-43 -30 -46 -26 H-76 L-63 -9 H-52 Q-53 -5 -53 -2 H-52 "
        "C-52 30 -32 50 -2 50 H68 V26 H-2 C-35 26 -35 -26 -2 -26 H68 Z");
    canvas.fill(letter, sheen(letter.bounds(), brand::amber));
    canvas.fill(chequers({-4, -18, 72, 36}, 6, 3), colors::white);
}

void drawName(Canvas& canvas, const Typefaces& fonts, Rect box) {
    const Path name = fonts.heading.outline("CORVANE", 0.035F).mapped(Affine::scaling({1.45F, 1})).slanted(lean).fitted(box);
    const Paint silver = Paint::linear(box.position(), {box.x, box.bottom()},
                                       {{0.45F, colors::white}, {1, Color::rgb(0xC3CCDA)}});
    canvas.fillOutlined(name, silver, silver, box.height * 0.014F);
}

void drawLogo(Canvas& canvas, const Typefaces& fonts) {
    const Path plate = Path::roundRect(canvas.area().inset(8), 44);
    canvas.fill(plate, Paint::linear({0, 0}, {0, 256}, brand::panel.lighter(0.07F), brand::ground));
    canvas.stroke(plate, brand::amber, 5);
    drawEmblem(canvas, {34, 44, 188, 110});
    drawName(canvas, fonts, {30, 170, 196, 44});
}

void drawWordmark(Canvas& canvas, const Typefaces& fonts) {
    drawEmblem(canvas, {4, 16, 280, 168});
    drawName(canvas, fonts, {290, 21, 604, 116});
    const Path motto = fonts.dashboard.outline("STOCK CAR RACING", 0.2F);
    canvas.fill(motto.fitted({480, 153, 386, 27}), brand::amber);
    canvas.fill(Path("M290 159 H468 L465 174 H287 Z"), brand::amber);
}

}  // namespace

void addLogos(Generator& generator, const Typefaces& fonts) {
    addPicture(generator, "qz2logo", 256, 256, [&](Canvas& canvas) { drawLogo(canvas, fonts); });
    addPicture(generator, "wordmark", 900, 200, [&](Canvas& canvas) { drawWordmark(canvas, fonts); });
}

}  // namespace corvane::content
