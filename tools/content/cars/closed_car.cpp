// Stock cars and trucks.
#include "cars/bodies.h"
#include "cars/inks.h"
#include "cars/lettering.h"
#include "common/motifs.h"

namespace corvane::content {
namespace {

// Paths give the upper half of the picture, which is the car's right side.
struct Bodywork {
    // Starts and ends on the centre line, y = 0, so that mirroring it closes the body.
    std::string_view outline;
    std::string_view headlight;
    // Reaches forward from the roof's front end; the rear window's length reaches back from the
    // other end.
    float windscreenLength = 0;
    float rearWindowLength = 0;
    float glassCurve = 0;  // how far the middle of the windscreen bulges
    // Reaches forward from `tail`, so a deeper spoiler leaves less room for the name on the deck.
    float spoilerDepth = 0;
    float spoilerHalfWidth = 0;
};

constexpr Bodywork classic{.outline = "M5 0 L8 -24 V-50 Q8 -56 16 -56 L50 -58 H205 L244 -55 Q250 -55 250 -48 V0",
                           .headlight = "M9 -50 H14 V-30 H9 Z",
                           .windscreenLength = 20,
                           .rearWindowLength = 17,
                           .glassCurve = 4,
                           .spoilerDepth = 5,
                           .spoilerHalfWidth = 50};
constexpr Bodywork millennium{
    .outline = "M3 0 C3 -30 10 -52 36 -58 Q52 -61 76 -59 Q125 -56 176 -59 Q205 -61 232 -55 Q251 -51 252 -34 V0",
    .headlight = "M11 -24 Q13 -42 28 -50 Q24 -34 16 -24 Z",
    .windscreenLength = 25,
    .rearWindowLength = 29,
    .glassCurve = 11,
    .spoilerDepth = 8,
    .spoilerHalfWidth = 45};
constexpr Bodywork coupe{
    .outline = "M6 0 C6 -24 9 -44 22 -53 Q36 -61 62 -60 Q120 -55 172 -59 Q200 -61 240 -55 Q251 -53 252 -42 V0",
    .headlight = "M12 -26 Q15 -43 24 -49 L36 -53 Q24 -42 17 -27 Z",
    .windscreenLength = 26,
    .rearWindowLength = 28,
    .glassCurve = 10,
    .spoilerDepth = 10,
    .spoilerHalfWidth = 50};
constexpr Bodywork modern{
    .outline =
        "M6 0 Q7 -24 12 -41 Q15 -52 28 -57 Q48 -62 76 -59 Q96 -55 130 -55 Q160 -55 178 -59 Q204 -63 232 -57 "
        "Q249 -54 251 -42 L253 0",
    .headlight = "M13 -24 L17 -43 Q21 -50 35 -54 L23 -42 18 -26 Z",
    .windscreenLength = 26,
    .rearWindowLength = 30,
    .glassCurve = 9,
    .spoilerDepth = 8,
    .spoilerHalfWidth = 47};
constexpr Bodywork truck{
    .outline = "M6 0 Q6 -28 9 -44 Q11 -56 26 -58 Q50 -61 76 -58 H176 Q205 -61 246 -57 Q252 -56 252 -50 V0",
    .headlight = "M11 -30 L13 -46 Q15 -53 26 -54 L19 -45 17 -30 Z",
    .windscreenLength = 20,
    .rearWindowLength = 7,
    .glassCurve = 7,
    .spoilerDepth = 8,
    .spoilerHalfWidth = 54};

// Answers a reference to a constant that outlives the car, which ClosedCar relies on when it keeps
// it. A shape without a case of its own gets the modern body.
const Bodywork& bodyworkOf(Shape shape) {
    switch (shape) {
        case Shape::Classic: return classic;
        case Shape::Millennium: return millennium;
        case Shape::Coupe: return coupe;
        case Shape::Truck: return truck;
        default: return modern;
    }
}

constexpr float tail = 252;
constexpr float roofHalfWidth = 33;
// The glass slopes between this, at its foot, and the narrower roof.
constexpr float cabinHalfWidth = 46;
constexpr Color chrome = Color::rgb(0xDDE3EA);
constexpr Color seam = colors::black.faded(0.3F);
constexpr Color glint = colors::white.faded(0.22F);

// Draws one car. The cabin is built round the carset's number spot, so the number always stands on the roof.
class ClosedCar {
public:
    // Members are set in the order they are declared, not in the order of this list, so the roof's
    // front must stay declared before its back and the cowl, and the deck after the back. With the
    // number centred at x = 128, a modern car gets a roof from 97 to 172, a cowl at 71 and a deck
    // at 202; a truck's roof ends at 160, as it has no minimum of 172.
    ClosedCar(Canvas& canvas, const Livery& livery, const Typefaces& fonts)
        : canvas_(canvas),
          livery_(livery),
          fonts_(fonts),
          body_(bodyworkOf(livery.shape)),
          outline_(Path(body_.outline).symmetric()),
          roofFront_(livery.numberSpot.square.centre().x - 31),
          roofBack_(std::max(roofFront_ + 63, is(Shape::Truck) ? 0.0F : 172.0F)),
          cowl_(roofFront_ - body_.windscreenLength),
          deck_(std::min(roofBack_ + body_.rearWindowLength, 224.0F)) {}

    // Paints from the bottom up, since later layers hide earlier ones. The inner block ends the
    // clip to the body, because the cabin and the spoiler are drawn without it.
    void draw() {
        drawUnderside();
        {
            const auto onTheBody = canvas_.clipped(outline_);
            paintScheme(canvas_, livery_);
            // Gives the number a plain ground where the pattern would disturb it.
            if (livery_.scheme.busy) canvas_.fill(roof(), livery_.palette.base);
            // Has to come after the scheme and before the shading. The lettering samples the paint
            // beneath it and compares exact colours, so a shaded panel would no longer count as
            // plain. A car without a sponsor gets no stickers either.
            if (!livery_.sponsor.empty()) drawSponsors();
            drawPanels();
            drawLights();
            shade();
        }
        // Drawn outside the clip, which would have cut away the outer half of the line.
        canvas_.stroke(outline_, ink::carbon.faded(0.85F), 1.1F);
        drawCabin();
        drawSpoiler();
    }

private:
    bool is(Shape shape) const { return livery_.shape == shape; }

    // Half of a line across the car that bulges by `curve` in the middle.
    static Path bow(float x, float halfWidth, float curve) {
        // The control point lies straight out from the middle, so the curve crosses the centre
        // line squarely and its mirror image joins without a kink. A negative curve bulges towards
        // the nose: bow(100, 40, -8) runs from (92, 0) by way of (92, -26) to (100, -40).
        return Path().moveTo({x + curve, 0}).quadTo({x + curve, -halfWidth * 0.65F}, {x, -halfWidth});
    }

    // A pane between two bows.
    static Path pane(float front, float frontHalf, float frontCurve, float back, float backHalf, float backCurve) {
        // Goes out along the front bow, back along the side and in along the rear bow, then
        // mirrors that half.
        return bow(front, frontHalf, frontCurve)
            .lineTo({back, -backHalf})
            .quadTo({back + backCurve, -backHalf * 0.65F}, {back + backCurve, 0})
            .symmetric();
    }

    // Its ends bulge as the panes next to them do, and lie 1 unit from them. The frame that
    // drawGlass strokes covers that gap, so a change to either curve here needs the same change in
    // the window.
    Path roof() const { return pane(roofFront_, roofHalfWidth, -body_.glassCurve / 2, roofBack_, roofHalfWidth, 3); }

    // The body is painted over this, so just what sticks out past the outline stays visible: the
    // edges of the tyres, and bumpers or a splitter that begin ahead of the nose.
    void drawUnderside() {
        for (const float x : {34.0F, 180.0F}) {
            for (const float y : {-63.0F, 43.0F}) drawTyre(canvas_, {x, y, 38, 20});
        }
        if (is(Shape::Classic)) {
            const Path bumpers = Path("M1 0 4 -26 V-50 Q4 -56 12 -56 H246 Q255 -56 255 -48 V0").symmetric();
            canvas_.fillOutlined(bumpers, sheen(bumpers.bounds(), chrome), ink::slate, 0.6F);
        } else if (!is(Shape::Millennium)) {
            const Path splitter = Path("M1.5 0 Q2 -28 6 -44 Q10 -58 32 -60 V0").symmetric();
            canvas_.fillOutlined(splitter, ink::carbon, ink::slate, 0.6F);
        }
    }

    void drawSponsors() {
        // The middle of the windscreen reaches forward to cowl_ - glassCurve. A modern car also
        // keeps its vents clear: with the cowl at 71 the logo ends at 50 and the vents begin at
        // 51.
        const float hoodEnd = cowl_ - body_.glassCurve - (is(Shape::Modern) ? 12 : 3);
        drawSponsorLogo(canvas_, livery_, fonts_, Rect::between({22, -37}, {hoodEnd, 37}));
        const float deckEnd = tail - body_.spoilerDepth - 3;
        if (is(Shape::Truck)) {
            drawSponsorLogo(canvas_, livery_, fonts_, Rect::between({deck_ + 14, -41}, {deckEnd - 6, 41}));
        } else {
            // Measured before the turn, so 58 goes across the car and the height along it. A deck
            // at 202 on a modern car leaves 30, cut to 11. At the deck's limit of 224 a coupe
            // still has 6.
            const Vec2 size{58, std::min(11.0F, deckEnd - deck_ - 9)};
            drawSponsorName(canvas_, livery_, fonts_, Rect::around({(deck_ + 6 + deckEnd) / 2, 0}, size), -90);
        }
        drawSponsorName(canvas_, livery_, fonts_, {184, 47.5F, 48, 7.5F}, 0);
        // Turned round so that it reads from the car's right side, as the name above reads from
        // the left.
        drawSponsorName(canvas_, livery_, fonts_, {184, -55, 48, 7.5F}, 180);
        // A new Random keeps the stickers the same however many draws the scheme made.
        Random random(livery_.seed);
        drawStickers(canvas_, {cowl_ - 14, -55}, random);
    }

    // A groove in the bodywork, with the light catching its far edge.
    void drawSeam(const Path& line) {
        // The light edge goes first and is moved the same way on both halves of the car, so the
        // light seems to come from one side.
        canvas_.stroke(line.moved({0.7F, 0.7F}), glint, 0.7F);
        canvas_.stroke(line, seam, 0.8F);
    }

    void drawPanels() {
        const float hoodCurve = body_.glassCurve / 2;
        // Adding the curve to x cancels the bulge, so the middle of the hood's front edge is at 20
        // on each body and just the corners fall back.
        drawSeam(bow(20 + hoodCurve, 35, -hoodCurve).quadTo({50, -42}, {cowl_, -43}).paired());
        canvas_.fill(Path::circle({24, -27}, 1.3F).paired(), chrome);
        if (is(Shape::Truck)) {
            const Path bed = Path::roundRect(Rect::between({deck_ + 7, -46}, {tail, 46}), 3);
            // Lies over the sponsor's logo, so it has to stay translucent.
            canvas_.fill(bed, Paint::linear({deck_, 0}, {deck_ + 30, 0}, seam, seam.faded(0.1F)));
            canvas_.stroke(bed, ink::carbon.faded(0.7F), 1.6F);
            drawSeam(Path::line({deck_ + 3, -60}, {deck_ + 3, 60}));
        } else {
            drawSeam(Path::line({deck_, -35}, {tail, -38}).paired());
        }
        if (is(Shape::Modern)) {
            const Path vent = Path("M5 -35 16 -38 12 -19 3 -18 Z").moved({cowl_ - body_.glassCurve - 14, 0}).paired();
            const auto inVent = canvas_.clipped(vent);
            canvas_.cover(ink::carbon);
            // The stroke is 80 wide, so its dashes become bars across the car that reach past both
            // vents; the clip trims them.
            canvas_.dash(Path::line({0, 0}, {cowl_, 0}), ink::slate, 80, 0.9F, 2.3F);
        }
    }

    void drawLights() {
        canvas_.fillOutlined(Path(body_.headlight).paired(), Color::rgb(0xE6F1FB), ink::carbon, 1);
        const float grille = is(Shape::Millennium) ? 6 : 9;
        // Begins ahead of the nose and relies on the clip set in draw() to shape its front. The
        // corners end 2 units behind the middle.
        canvas_.fill(pane(-4, 21, 0, grille + 2, 21, -2), ink::carbon);
    }

    void shade() {
        const Color shadow = colors::black;
        const Color light = colors::white;
        // Runs across the car, from y = -62 to 62. Black and white change over where both are
        // fully transparent, near 0.09 and 0.55, so no grey band shows between them. The brightest
        // stop, 0.14, is at y = -44.6, and the left edge is darker than the right, which puts the
        // light on the car's right.
        canvas_.cover(Paint::linear({0, -62}, {0, 62},
                                    {{0, shadow.faded(0.3F)},
                                     {0.085F, shadow.faded(0)},
                                     {0.09F, light.faded(0)},
                                     {0.14F, light.faded(0.26F)},
                                     {0.22F, light.faded(0.04F)},
                                     {0.38F, light.faded(0.1F)},
                                     {0.55F, light.faded(0)},
                                     {0.56F, shadow.faded(0)},
                                     {0.8F, shadow.faded(0.1F)},
                                     {0.86F, shadow.faded(0.03F)},
                                     {1, shadow.faded(0.42F)}}));
        canvas_.fill(Path::rect({0, -64, 30, 128}),
                     Paint::linear({2, 0}, {30, 0}, shadow.faded(0.25F), shadow.faded(0)));
        roundOff(canvas_, outline_, 4);
        // Not mirrored, because the light falls on the right side.
        canvas_.fill(Path("M28 -50 Q52 -58 82 -52 Q52 -54 28 -50 Z M176 -52 Q204 -59 236 -50 Q204 -55 176 -52 Z"),
                     light.faded(0.4F));
    }

    void drawGlass(const Path& glass) {
        const Rect area = glass.bounds();
        // Both strokes come before the fill, which hides their inner halves. What is left is a
        // frame of 1.1 and a shadow 1.4 beyond it.
        canvas_.stroke(glass, colors::black.faded(0.14F), 5);
        canvas_.stroke(glass, is(Shape::Classic) ? chrome : ink::carbon, 2.2F);
        canvas_.fill(glass, Paint::linear({area.x, -48}, {area.x + 26, 48},
                                          {{0, Color::rgb(0x3D566F)},
                                           {0.3F, Color::rgb(0x66839E)},
                                           {0.31F, Color::rgb(0x2A3B4E)},
                                           {1, Color::rgb(0x0D131B)}}));
    }

    void drawWindscreen() {
        const float curve = body_.glassCurve;
        const Path glass = pane(cowl_, cabinHalfWidth - 4, -curve, roofFront_ - 1, roofHalfWidth - 3, -curve / 2);
        drawGlass(glass);
        const auto onGlass = canvas_.clipped(glass);
        canvas_.stroke(Path::ellipse({cowl_ + 7, 17}, {2.5F, 9}), ink::carbon.faded(0.7F), 1.8F);
        if (is(Shape::Classic)) {
            canvas_.stroke(Path::line({0, 10}, {roofFront_, 10}).paired(), chrome, 1.2F);
            return;
        }
        const Path banner = bow(roofFront_ - 3, roofHalfWidth + 2, -curve / 2).paired();
        canvas_.stroke(banner, ink::carbon, 11);
        // Half of the banner's stroke spills over the roof edge and is clipped. What shows lies
        // from 8.5 to 1 in front of the roof's middle, so the lettering is centred there and not
        // on the stroke.
        const Vec2 centre{roofFront_ - curve / 2 - 4.4F, 0};
        canvas_.fill(
            fonts_.dashboard.outline("CORVANE", 0.12F).fitted(Rect::around(centre, {40, 5})).turned(90, centre),
            ink::white);
    }

    void drawCabin() {
        // The roof stands proud of the pillars, so it catches more light.
        canvas_.fill(roof(), Paint::linear({0, -roofHalfWidth}, {0, roofHalfWidth},
                                           {{0, colors::white.faded(0.2F)},
                                            {0.35F, colors::white.faded(0.03F)},
                                            {1, colors::white.faded(0.06F)}}));
        canvas_.stroke(Path::line({roofFront_ + 2, -roofHalfWidth + 1}, {roofBack_, -roofHalfWidth + 1}).paired(),
                       glint, 1);
        drawWindscreen();

        const float rearCurve = is(Shape::Truck) ? 2 : body_.glassCurve * 0.6F;
        const Path rearWindow = pane(roofBack_ + 1, roofHalfWidth - 4, 3, deck_, roofHalfWidth - 1, rearCurve);
        drawGlass(rearWindow);
        canvas_.stroke(Path::line({roofBack_ + 4, 10}, {deck_ + rearCurve - 1, 11}).paired(), ink::silver.faded(0.45F),
                       1);

        // On the other shapes the side glass runs on past the roof.
        const float sideEnd = is(Shape::Truck) || is(Shape::Classic) ? roofBack_ : roofBack_ + 14;
        const Path side = Path()
                              .moveTo({cowl_ + 8, -cabinHalfWidth})
                              .lineTo({roofFront_ + 3, -roofHalfWidth - 3})
                              .lineTo({roofBack_ - 7, -roofHalfWidth - 3})
                              .lineTo({sideEnd, -cabinHalfWidth + 3})
                              .quadTo({roofFront_ + 30, -cabinHalfWidth - 1}, {cowl_ + 8, -cabinHalfWidth})
                              .close();
        drawGlass(side.paired());
        const float pillar = roofFront_ + 40;
        // Painted over the glass in the body's colour, which splits it into two windows.
        canvas_.stroke(Path::line({pillar, -35}, {pillar + 3, -46}).paired(), livery_.palette.base.darker(0.2F), 4,
                       Ends::Square);
        // The driver's window net.
        canvas_.dash(Path::line({roofFront_ + 8, 41}, {pillar - 3, 41}), ink::slate, 8, 1.2F, 3);
    }

    void drawSpoiler() {
        const float front = tail - body_.spoilerDepth;
        const float half = body_.spoilerHalfWidth;
        // The shadow comes first, as the blade must cover its rear end.
        canvas_.fill(Path::rect({front - 6, -half, 7, half * 2}),
                     Paint::linear({front - 6, 0}, {front + 1, 0}, colors::black.faded(0), colors::black.faded(0.4F)));
        const Color color = is(Shape::Classic)      ? ink::silver
                            : is(Shape::Millennium) ? livery_.palette.second
                                                    : ink::black;
        canvas_.fillOutlined(pane(front, half - 1, 2, tail, half, 2),
                             Paint::linear({front, 0}, {tail + 2, 0}, color.darker(0.3F), color.lighter(0.22F)),
                             ink::carbon, 0.7F);
        for (const float y : {half / 4, half * 3 / 4}) {
            canvas_.stroke(Path::line({front + 2, y}, {tail, y}).paired(), ink::silver.faded(0.6F), 0.9F);
        }
    }

    Canvas& canvas_;
    // Kept by reference, so a ClosedCar must not outlive what it was built from.
    const Livery& livery_;
    const Typefaces& fonts_;
    const Bodywork& body_;
    Path outline_;
    // Along the car: the roof's two ends, the foot of the windscreen and the foot of the rear window.
    float roofFront_;
    float roofBack_;
    float cowl_;
    float deck_;
};

}  // namespace

void drawClosedCar(Canvas& canvas, const Livery& livery, const Typefaces& fonts) {
    ClosedCar(canvas, livery, fonts).draw();
}

}  // namespace corvane::content
