/*
 * Writes the sponsor's names, the stickers and the car's number over paint that is already there.
 * Before lettering goes on, the canvas is sampled to find the commonest colour beneath, and
 * colours are chosen to stand out from it. The paint must therefore be finished first, and the
 * sample taken before the first stroke. Letter styles are seeded by the sponsor and digit styles
 * by the number's seed, so they repeat from car to car.
 */
#include "cars/lettering.h"

#include <array>
#include <string>

#include "cars/inks.h"
#include "common/motifs.h"
#include "engine/core/text.h"

namespace corvane::content {
namespace {

constexpr float readableContrast = 0.36F;

bool readsOn(Color color, Color ground) {
    return std::abs(brightness(color) - brightness(ground)) >= readableContrast;
}

// One of the car's own colours if it reads on `ground`, else black or white.
Color colorOn(Color ground, const Palette& palette) {
    // The first that reads wins, so the base colour is the last resort among them. A colour equal
    // to the ground differs by 0 and is passed over.
    for (const Color color : {palette.second, palette.trim, palette.base}) {
        if (readsOn(color, ground)) return color;
    }
    return brightness(ground) > 0.5F ? ink::black : ink::white;
}

// The paint that lettering is about to cover.
struct Ground {
    Color color;  // the most common one
    bool plain = false;
};

Ground groundOf(const Canvas& canvas, Rect area) {
    constexpr int samplesPerSide = 6;
    std::vector<Color> samples;
    for (int row = 0; row < samplesPerSide; ++row) {
        for (int column = 0; column < samplesPerSide; ++column) {
            // Samples the middle of each cell, from 1/12 to 11/12 of the way across, so the area's
            // very edge does not count.
            const Vec2 share = Vec2(column + 0.5, row + 0.5) / float{samplesPerSide};
            samples.push_back(canvas.colorAt(area.position() + area.size() * share));
        }
    }
    const auto count = [&](Color color) { return std::ranges::count(samples, color); };
    const Color commonest = std::ranges::max(samples, {}, count);
    // Plain means that two thirds match exactly, 24 of the 36 samples. A gradient therefore counts
    // as not plain.
    return {commonest, count(commonest) * 3 >= std::ssize(samples) * 2};
}

// A sponsor is always written the same way.
Random houseStyle(std::string_view sponsor) {
    return Random(seedOf(sponsor));
}

// Takes the Random by value and uses its first draw, so a sponsor gets the same letters on the
// hood and elsewhere.
Path letter(std::string_view text, const Typefaces& fonts, Random style) {
    switch (style.range(0, 4)) {
        case 0: return fonts.bold.outline(text, -0.03F);
        case 1: return fonts.bold.outline(text, -0.03F).slanted(0.2F);
        case 2: return fonts.heading.outline(text, 0.03F).mapped(Affine::scaling({1.3F, 1}));
        default: return fonts.dashboard.outline(text);
    }
}

// The name, over its trade in smaller letters if it has one.
Path logotype(std::string_view sponsor, const Typefaces& fonts, Rect box) {
    // Uses the first and last words, so a name is taken to have one word or two.
    const auto words = split(sponsor, ' ');
    const Path name = letter(words.front(), fonts, houseStyle(sponsor));
    if (words.size() == 1) return name.fitted(box, 0.65F);
    const Path top = name.fitted({box.x, box.y, box.width, box.height * 0.62F}, 0.65F);
    const Rect below{box.x, top.bounds().bottom() + 2.2F, box.width, box.height * 0.28F};
    // The gap of 2.2 does not shrink with the box. At a height of 20 the parts can add up to 12.4
    // + 2.2 + 5.6 = 20.2, so the pair is fitted once more.
    return (top + fonts.bold.outline(words.back(), 0.1F).fitted(below)).fitted(box);
}

Path plate(Rect box, int kind) {
    switch (kind) {
        case 0: return Path::roundRect(box, box.height / 2);
        case 1: return Path::rect(box).slanted(0.25F);
        default: return Path::roundRect(box, 3);
    }
}

void drawDigits(Canvas& canvas, const Livery& livery, const Typefaces& fonts, const DecalSpot& spot) {
    const std::string text = std::to_string(livery.number);
    Random style(livery.numberSeed);
    // The order matters: the seed picks by position, so moving an entry changes the digits on
    // existing cars.
    const Path upright[] = {fonts.dashboard.outline(text), fonts.bold.outline(text, -0.02F).slanted(0.2F),
                            fonts.heading.outline(text, 0.05F).mapped(Affine::scaling({1.4F, 1})).slanted(0.14F),
                            fonts.bold.outline(text, -0.02F)};
    const float side = spot.square.width;
    const Path digits = style.pick(upright)
                            .fitted(Rect::around(spot.square.centre(), Vec2{0.74F, 0.58F} * side), 0.66F)
                            .turned(spot.clockwiseDegrees, spot.square.centre());

    const Palette& palette = livery.palette;
    const Color roof = groundOf(canvas, digits.bounds()).color;
    const bool darkRoof = brightness(roof) < 0.6F;
    const Color face = darkRoof && style.range(0, 3) > 0 ? ink::white : colorOn(roof, palette);
    const Color rim = brightness(face) > 0.4F ? ink::carbon : ink::white;
    // Falls back to the trim when the second colour is already the face or is lost against the
    // rim. The trim itself is untested here, hence the check on the next line.
    const Color halo = face == palette.second || !readsOn(palette.second, rim) ? palette.trim : palette.second;
    if (halo != face && readsOn(halo, rim)) canvas.stroke(digits, halo, side * 0.135F);
    // Strokes go from wide to narrow. On a spot 40 wide they reach 2.7 and 1.8 beyond the digits,
    // which leaves 0.9 of halo showing.
    canvas.stroke(digits, rim, side * 0.09F);
    canvas.fillOutlined(digits, face, face, side * 0.012F);
}

}  // namespace

void drawSponsorLogo(Canvas& canvas, const Livery& livery, const Typefaces& fonts, Rect room) {
    // From here the origin is the room's centre, turned by a quarter, so the room's height becomes
    // the logo's width: 28 by 74 gives a box 74 wide and 28 high.
    const auto facingForward = canvas.transformed(Affine::translation(room.centre()) * Affine::rotation(90));
    if (livery.hoodArt) {
        Random random(livery.seed);
        // Shrinks the art for a room shorter than 40 but does not enlarge it: 28 gives 0.7.
        const float scale = std::min(1.0F, room.width / 40);
        const auto fitted = canvas.transformed(Affine::scaling({scale, scale}));
        livery.hoodArt(canvas, livery.palette, random);
        return;
    }

    const Palette& palette = livery.palette;
    const Rect box = Rect::around({}, {room.height, std::min(room.width, 32.0F)});
    const Ground ground = groundOf(canvas, box.inset(3));
    if (ground.plain && !livery.scheme.busy) {
        const Color letters = colorOn(ground.color, palette);
        const Path name = logotype(livery.sponsor, fonts, box.inset(2));
        // Clears stray marks from around the letters, as up to a third of a plain ground may be
        // another colour.
        canvas.stroke(name, ground.color, 6);
        canvas.fillOutlined(name, letters, letters, 0.35F);
        return;
    }

    Random random(livery.seed);
    const Color enamel = random.pick(std::array{palette.base, palette.second, palette.trim});
    const Color letters = colorOn(enamel, palette);
    const Path name = logotype(livery.sponsor, fonts, Rect::around({}, box.size() - Vec2{16, 9}));
    // Grows from the fitted name, so a short name gets a short plate. Adding 14 where 16 was taken
    // off leaves 1 at each end for the outline.
    canvas.fillOutlined(plate(Rect::around({}, name.bounds().size() + Vec2{14, 9}), random.range(0, 3)), enamel,
                        letters, 1.4F);
    canvas.fillOutlined(name, letters, letters, 0.25F);
}

void drawSponsorName(Canvas& canvas, const Livery& livery, const Typefaces& fonts, Rect room, float degrees) {
    constexpr std::size_t longestInFull = 10;
    // A name of 11 characters or more is cut to its first word, but the style still comes from the
    // full name, so it matches the hood.
    const std::string_view text =
        livery.sponsor.size() <= longestInFull ? livery.sponsor : split(livery.sponsor, ' ').front();
    const Path name = letter(text, fonts, houseStyle(livery.sponsor)).fitted(room).turned(degrees, room.centre());
    const Ground ground = groundOf(canvas, name.bounds());
    if (!ground.plain || livery.scheme.busy) canvas.fill(Path::roundRect(name.bounds().inset(-1.8F), 2), ground.color);
    canvas.fillOutlined(name, colorOn(ground.color, livery.palette), ground.color, 1.6F);
}

void drawStickers(Canvas& canvas, Vec2 corner, Random& random) {
    constexpr Color inks[] = {ink::white, ink::yellow, ink::red, ink::black, ink::white, ink::blue};
    for (int sticker = 0; sticker < 6; ++sticker) {
        // Whole-number division puts two stickers in a column: 0 and 1 at x + 0, 2 and 3 at x + 7,
        // 4 and 5 at x + 14.
        const Vec2 at = corner + Vec2(sticker / 2 * 7, sticker % 2 * 3.6);
        canvas.fill(Path::rect({at.x, at.y, random.range(4.0F, 6.0F), 2.6F}).paired(), random.pick(inks));
    }
}

void drawNumber(Canvas& canvas, const Livery& livery, const Typefaces& fonts) {
    // The style restarts from the same seed for each spot, so an open wheeler's three numbers
    // share one typeface.
    drawDigits(canvas, livery, fonts, livery.numberSpot);
    if (livery.shape != Shape::OpenWheeler) return;
    // The one on the nose is too small to read at speed.
    for (const float y : {-30.0F, 30.0F}) drawDigits(canvas, livery, fonts, {Rect::around({146, y}, {38, 38})});
}

}  // namespace corvane::content
