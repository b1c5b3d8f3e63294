// The manufacturers' badges, drawn on a grid of 100 by 100.
#include <string>

#include "catalogue/car_names.h"
#include "common/motifs.h"
#include "pictures/pictures.h"

namespace corvane::content {
namespace {

constexpr int badgeSide = 128;
constexpr float gridSide = 100;

// The code serves both as the lettering on the badge and as the key to the icon's name. `plate`
// and `device` are path data that is parsed when the badge is drawn, so a mistake in them throws
// then and not at compile time.
struct Badge {
    std::string_view code;
    Color enamel;
    std::string_view plate;
    std::string_view device;
};

constexpr Badge badges[] = {
    {.code = "CHV",
     .enamel = Color::rgb(0xC98A00),
     .plate = "M10 7 H90 V62 Q90 82 50 95 Q10 82 10 62 Z",
     .device = "M23 17 H33 L45 31 33 45 H23 L35 31 Z M40 17 H50 L62 31 50 45 H40 L52 31 Z M57 17 H67 L79 31 67 45 H57 "
               "L69 31 Z"},
    {.code = "FRD",
     .enamel = Color::rgb(0x1B5FD0),
     .plate = "M50 5 92 26 V74 L50 95 8 74 V26 Z",
     .device = "M22 46 42 19 52 32 59 25 78 46 H67 L59 37 52 45 42 32 32 46 Z"},
    {.code = "TYT",
     .enamel = Color::rgb(0xD2232A),
     .plate = "M29 6 H71 L94 29 V71 L71 94 H29 L6 71 V29 Z",
     .device = "M32 35 C32 11 68 11 68 35 Z M22 38 H78 V42 H22 Z M32 45 H68 V48 H32 Z"},
    {.code = "HON",
     .enamel = Color::rgb(0x0E9384),
     .plate = "M50 5 C110 5 110 95 50 95 C-10 95 -10 5 50 5 Z",
     .device = "M50 18 57 32 50 48 43 32 Z M57 25 82 25 76 32 H60 Z M60 35 H73 L67 42 H57 Z "
               "M43 25 18 25 24 32 H40 Z M40 35 H27 L33 42 H43 Z"},
    {.code = "OLD",
     .enamel = Color::rgb(0x8A4B24),
     .plate = "M10 90 V42 C10 -6 90 -6 90 42 V90 Z",
     .device = "M31 46 26 23 40 33 50 16 60 33 74 23 69 46 Z"},
    {.code = "PNT",
     .enamel = Color::rgb(0x7337C9),
     .plate = "M50 5 95 38 80 92 H20 L5 38 Z",
     .device = "M50 14 55 28 74 33 55 38 50 50 45 38 26 33 45 28 Z"},
    {.code = "DDG",
     .enamel = Color::rgb(0xE2590B),
     .plate = "M20 10 H95 L80 90 H5 Z",
     .device = "M26 38 58 16 55 28 80 25 46 49 50 35 Z"},
};

void draw(Canvas& canvas, const Badge& badge, const Typefaces& fonts) {
    const auto grid = canvas.transformed(Affine::scaling(canvas.area().size() / gridSide));
    const Rect whole{0, 0, gridSide, gridSide};
    const Path plate(badge.plate);
    canvas.fillOutlined(plate, sheen(whole, badge.enamel), sheen(whole, Color::rgb(0xD5DCE6)), 3.5F);
    // A thin dark line along the middle of the lighter rim, which is 3.5 wide, so light shows on
    // both sides of it.
    canvas.stroke(plate, badge.enamel.darker(0.6F), 1.5F);
    // The lettering's box runs from y = 53 to 76, and no device reaches below 50, so the two stay
    // apart. Joined into one path, they share the shadow and the white fill.
    const Path marks = Path(badge.device) + fonts.dashboard.outline(badge.code).fitted({22, 53, 56, 23});
    // The shadow is the same shape 1.5 lower and has to come first.
    canvas.fill(marks.moved({0, 1.5F}), colors::black.faded(0.35F));
    canvas.fill(marks, colors::white);
}

}  // namespace

void addBadges(Generator& generator, const Typefaces& fonts) {
    for (const Badge& badge : badges) {
        // The badge is an element of a constant table and may be held by reference, while the
        // fonts must outlive the job.
        addPicture(generator, manufacturerIconName(badge.code), badgeSide, badgeSide,
                   [&](Canvas& canvas) { draw(canvas, badge, fonts); });
    }
}

}  // namespace corvane::content
