// Coloured icons: what the player earns and spends, rarity stars, and the marks of a challenge's goals.
#include "catalogue/car_names.h"
#include "catalogue/carsets.h"
#include "common/motifs.h"
#include "pictures/pictures.h"

namespace corvane::content {
namespace {

// Tokens are drawn on a grid of 100, so one unit is 1.92 pixels.
constexpr int tokenSide = 192;
constexpr Rect grid{0, 0, 100, 100};
constexpr Vec2 middle{50, 50};
constexpr int starSide = 64;

constexpr Color green = Color::rgb(0x35C46A);
constexpr Color red = Color::rgb(0xE8392F);
constexpr Color steel = Color::rgb(0xB9C4D4);
constexpr Color ice = Color::rgb(0x4FC3F7);

// The sheen is fitted to the shape's own bounds, so each part of a token gets its own highlight
// inside a dark rim.
void emboss(Canvas& canvas, const Path& shape, Color color) {
    canvas.fillOutlined(shape, sheen(shape.bounds(), color), color.darker(0.6F), 2);
}

// The spout goes first so that the can's body overlaps its lower end.
void drawFuel(Canvas& canvas, const Typefaces&) {
    emboss(canvas, Path("M10 20 23 8 35 21 22 33 Z"), steel);
    emboss(canvas, Path("M16 36 40 10 H78 Q86 10 86 18 V86 Q86 94 78 94 H24 Q16 94 16 86 Z"), red);
    canvas.fill(Path("M51 40 Q66 59 66 68 C66 88 36 88 36 68 Q36 59 51 40 Z"), colors::white);
    // Erasing lasts until the function returns, so anything added to the can must be drawn above
    // this line. The slot is cut right through and leaves the handle's opening transparent.
    const auto cutting = canvas.erasing();
    canvas.fill(Path::roundRect({46, 19, 31, 10}, 5), colors::white);
}

void drawVoucher(Canvas& canvas, const Typefaces&) {
    constexpr Color violet = Color::rgb(0xA66BFF);
    // Moves the origin to the middle of the grid, so the shapes below are laid out around 0 and
    // turn about their centre.
    const auto tilt = canvas.transformed(Affine::translation(middle) * Affine::rotation(-18));
    // The upper half, from one end notch to the other; the mirrored half completes the ticket. The
    // notches go 8 units in, from 42 to 34.
    emboss(canvas, Path("M-34 0 Q-34 -7 -42 -8 V-25 H42 V-8 Q34 -7 34 0").symmetric(), violet);
    canvas.dash(Path("M18 -23 V25"), violet.darker(0.5F), 2.5F, 5, 3.5F);
    canvas.fill(Path::star({-8, 1.5F}, 18), colors::white);
}

void drawTransfer(Canvas& canvas, const Typefaces&) {
    const Path arrow("M20 21 H60 V6 L93 30 60 54 V39 H20 Z");
    emboss(canvas, arrow, ice);
    emboss(canvas, arrow.turned(180, middle), steel.lighter(0.4F));
}

void drawParts(Canvas& canvas, const Typefaces&) {
    const auto tilt = canvas.transformed(Affine::translation(middle) * Affine::rotation(38));
    // The rod comes before the piston's crown, which covers its upper end.
    emboss(canvas, Path("M-6 -14 H6 L9 26 H-9 Z") + Path::circle({0, 34}, 16), steel.darker(0.15F));
    emboss(canvas, Path("M-22 -46 H22 V-8 H13 Q0 -17 -13 -8 H-22 Z"), steel);
    canvas.stroke(Path("M-22 -39 H22 M-22 -33 H22"), steel.darker(0.6F), 2.2F, Ends::Square);
    canvas.fill(Path::circle({0, -22}, 4.5F), brand::amber.darker(0.1F));
    const auto cutting = canvas.erasing();
    // A hole of radius 8 in a disc of 16 leaves a ring 8 units wide at the foot of the rod.
    canvas.fill(Path::circle({0, 34}, 8), colors::white);
}

void drawTick(Canvas& canvas, const Typefaces&) {
    emboss(canvas, Path::circle(middle, 45), green);
    canvas.stroke(Path("M28 52 44 67 72 35"), colors::white, 11);
}

void drawCross(Canvas& canvas, const Typefaces&) {
    emboss(canvas, Path::circle(middle, 45), red);
    canvas.stroke(Path("M33 33 67 67 M67 33 33 67"), colors::white, 11);
}

// A plain function pointer, so all drawing functions share one signature and take the typefaces
// even where they don't use them.
struct Token {
    std::string_view name;
    void (*draw)(Canvas&, const Typefaces&);
};

// Two names may share one drawing, as fuel and gascan do.
constexpr Token tokens[] = {
    {"Icons/money", drawMoney}, {"Icons/gear", drawGear},       {"Icons/fuel", drawFuel},
    {"Icons/gascan", drawFuel}, {"Icons/voucher", drawVoucher}, {"Icons/transfer", drawTransfer},
    {"Icons/parts", drawParts}, {"Icons/tick", drawTick},       {"Icons/cross", drawCross},
};

// Every rarity is as wide as the top one, so that rows of cars line up.
void drawStars(Canvas& canvas, int rarity) {
    for (int index = 0; index < topRarity; ++index) {
        // Centres each star in its own cell of 64. The centre sits at 0.545 rather than half,
        // since a five-pointed star reaches less far down than up: radius 30 around y 34.9 leaves
        // about 4.8 pixels both above and below.
        const Path star = Path::star(Vec2(index + 0.5, 0.545) * float{starSide}, starSide * 0.47F, 5, 0.48F);
        // A rarity of 2 gives two amber stars, and the rest of the row stays as faint
        // placeholders.
        if (index < rarity) {
            emboss(canvas, star, brand::amber);
        } else {
            canvas.fill(star, steel.faded(0.2F));
        }
    }
}

}  // namespace

// Draws in units of the grid of 100 and sets no scale itself, so the caller must have scaled the
// canvas first.
void drawMoney(Canvas& canvas, const Typefaces& fonts) {
    emboss(canvas, Path::circle(middle, 45), green);
    // Darker at the top than at the bottom, the reverse of light from above, so the face looks
    // sunken within its rim.
    canvas.fill(Path::circle(middle, 35), Paint::linear({0, 15}, {0, 85}, green.darker(0.4F), green.darker(0.1F)));
    canvas.fillOutlined(fonts.bold.outline("$").fitted(grid.inset(22)), colors::white, colors::white, 0.8F);
}

void drawGear(Canvas& canvas, const Typefaces&) {
    emboss(canvas, cogwheel(middle, 47, 8), brand::amber);
    canvas.fill(Path::circle(middle, 25), Paint::linear({0, 25}, {0, 75}, brand::amber.darker(0.35F), brand::amber));
    canvas.fill(Path::circle(middle, 15), brand::amber.darker(0.6F));
    const auto cutting = canvas.erasing();
    // Smaller by 2 than the dark disc before it, which leaves a thin dark rim around the hole.
    canvas.fill(Path::circle(middle, 13), colors::white);
}

void addTokens(Generator& generator, const Typefaces& fonts) {
    for (const Token& token : tokens) {
        // Capturing by reference works here because `token` refers to an element of the constant
        // table, which outlasts the jobs. A loop over copies would leave the jobs with a dangling
        // reference.
        addPicture(generator, token.name, tokenSide, tokenSide, [&](Canvas& canvas) {
            const auto scaled = canvas.transformed(Affine::scaling(canvas.area().size() / grid.size()));
            token.draw(canvas, fonts);
        });
    }
    // Starts at 1, so there is no picture for a rarity of 0. The lambda copies `rarity`, as the
    // loop variable is gone when the job runs.
    for (int rarity = 1; rarity <= topRarity; ++rarity) {
        addPicture(generator, rarityIconName(rarity), starSide * topRarity, starSide,
                   [rarity](Canvas& canvas) { drawStars(canvas, rarity); });
    }
}

}  // namespace corvane::content
