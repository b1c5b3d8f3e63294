/*
 * Draws the game's square logo and its wide wordmark from the same two parts, an emblem and a
 * lettered name. Each part takes a box and fits itself to it, so the two layouts differ only in
 * their boxes and in what they add around them: a plate for the logo, a motto and a bar for the
 * wordmark.
 */
#include "common/motifs.h"
#include "pictures/pictures.h"

namespace corvane::content {
namespace {

// Sideways shift for each unit of height, shared by emblem and lettering so that their slants
// match.
constexpr float lean = 0.22F;

// A C shaped like one end of an oval, with a wing trailing from it and the chequered flag in its mouth.
void drawEmblem(Canvas& canvas, Rect box) {
    // Units the emblem is given across. Leaned and shifted, it reaches from -73 to 87, which fits
    // the 88 on either side of the centre.
    constexpr float emblemWidth = 176;
    const float scale = box.width / emblemWidth;
    // Applies from right to left: lean, scale, then move to the box's centre. Only the box's width
    // sets the scale.
    const auto placed = canvas.transformed(Affine::translation(box.centre()) * Affine::scaling({scale, scale}) *
                                           Affine{.yAxis = {-lean, 1}, .origin = {8, 0}});
    // Half of the outline, starting and ending on the axis; `symmetric` supplies the other half.
    const Path letter = Path("M-26 0 C-26 -15 -15 -26 0 -26 H68 V-50 H0 C-28 -50 -50 -28 -50 0").symmetric();
    const Path wing("M-92 -50 H0 V-34 H-80 Z M-76 -28 H-24 V-13 H-65 Z M-61 -7 H-40 V7 H-50 Z");
    // Built from the letter's bounds and used for the wing too, so one sheen runs across both.
    const Paint gold = sheen(letter.bounds(), brand::amber);
    canvas.fill(letter, gold);
    canvas.fill(wing, gold);
    canvas.fill(chequers({-4, -18, 72, 36}, 6, 3), colors::white);
}

void drawName(Canvas& canvas, const Typefaces& fonts, Rect box) {
    // Fitting comes last, so the box holds the name as widened and slanted.
    const Path name =
        fonts.heading.outline("CORVANE", 0.035F).mapped(Affine::scaling({1.45F, 1})).slanted(lean).fitted(box);
    const Paint silver =
        Paint::linear(box.position(), {box.x, box.bottom()}, {{0.45F, colors::white}, {1, Color::rgb(0xC3CCDA)}});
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
