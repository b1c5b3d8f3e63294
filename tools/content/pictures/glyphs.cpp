// White icons for the interface to tint, drawn on a grid of 24 by 24.
#include <string>

#include "common/motifs.h"
#include "pictures/pictures.h"

namespace corvane::content {
namespace {

// The canvas is 96 pixels a side for a grid of 24, so one grid unit is 4 pixels and a line of the
// default weight 2 comes out 8 pixels wide.
constexpr int glyphSide = 96;
constexpr float gridSide = 24;
constexpr Vec2 middle{12, 12};

// One icon as a stack of layers that `draw` paints in the order of the fields. A path left out
// stays empty and adds nothing, so an icon names just the layers it needs. The tables below use
// designated initialisers, which C++ accepts in declaration order only, so moving a field here
// means reordering the tables too.
struct Glyph {
    // Views a string literal from the tables, so it stays valid in the copies of a glyph that the
    // jobs keep.
    std::string_view name;
    Path solid;
    Path lines;
    Path holes;    // filled, then cut out
    Path grooves;  // stroked, then cut out
    // Applies to `lines` alone; `draw` gives grooves and margins fixed widths.
    float weight = 2;
    Path over;    // filled after the cuts, so that it stands clear of what they cut around it
    Path margin;  // stroked and cut out before `over`, so that a gap parts it from what lies below
};

Path dot(float x, float y, float radius) {
    return Path::circle({x, y}, radius);
}

// Takes the top left corner and the size: box(5, 3.5, 5, 17, 1) spans 5 to 10 across and 3.5 to
// 20.5 down.
Path box(float x, float y, float width, float height, float radius) {
    return Path::roundRect({x, y, width, height}, radius);
}

// Buttons and signs. Most are open strokes at weight 3, heavier than the default, as they have no
// solid part to carry them. "play" strokes the same triangle that it fills, which thickens it and
// softens its outline.
std::vector<Glyph> controls() {
    // Points left; the other three directions are this path turned clockwise about the middle of
    // the grid. It spans 7.5 to 15.5 across, so the half turn for "next" spans 8.5 to 16.5 and
    // mirrors the offset of "back".
    const Path chevron("M15.5 4 7.5 12 15.5 20");
    return {
        {.name = "back", .lines = chevron, .weight = 3},
        {.name = "up", .lines = chevron.turned(90, middle), .weight = 3},
        {.name = "next", .lines = chevron.turned(180, middle), .weight = 3},
        {.name = "down", .lines = chevron.turned(270, middle), .weight = 3},
        {.name = "close", .lines = Path("M5 5 19 19 M19 5 5 19"), .weight = 3},
        {.name = "check", .lines = Path("M3.5 13 9.5 18.5 20.5 6"), .weight = 3},
        {.name = "plus", .lines = Path("M12 4 V20 M4 12 H20"), .weight = 3},
        {.name = "minus", .lines = Path("M4 12 H20"), .weight = 3},
        {.name = "pause", .solid = box(5, 3.5, 5, 17, 1) + box(14, 3.5, 5, 17, 1)},
        {.name = "play", .solid = Path("M7 4 20 12 7 20 Z"), .lines = Path("M7 4 20 12 7 20 Z")},
        {.name = "restart",
         .solid = Path("M21.5 2.5 V10.5 H13.5 Z"),
         .lines = Path::arc(middle, 8, 20, 320),
         .weight = 2.8F},
        {.name = "list",
         .solid = dot(4, 6, 1.7F) + dot(4, 12, 1.7F) + dot(4, 18, 1.7F),
         .lines = Path("M9 6 H21 M9 12 H21 M9 18 H21"),
         .weight = 2.6F},
        {.name = "info", .solid = dot(12, 12, 10.5), .holes = dot(12, 7, 1.6F) + box(10.7F, 10, 2.6F, 8, 1)},
        {.name = "settings", .solid = cogwheel(middle, 10.8F, 8), .holes = dot(12, 12, 3.6F)},
        {.name = "lock",
         .solid = box(4, 10, 16, 12, 2),
         .lines = Path("M7.5 11 V7.5 C7.5 1.5 16.5 1.5 16.5 7.5 V11"),
         .holes = dot(12, 14.8F, 1.8F) + box(11.1F, 15, 1.8F, 4, 0.8F),
         .weight = 2.4F},
        {.name = "trash",
         .solid = Path("M5 8 H19 L18 20.5 Q17.9 22 16.4 22 H7.6 Q6.1 22 6 20.5 Z"),
         .lines = Path("M4 5.5 H20 M9.5 5 V2.8 H14.5 V5"),
         .grooves = Path("M9.8 11.5 V18.5 M14.2 11.5 V18.5")},
        {.name = "link",
         .lines = Path("M10 5 H6 Q4 5 4 7 V18 Q4 20 6 20 H17 Q19 20 19 18 V14 M14.5 3.5 H20.5 V9.5 M20 4 11 13"),
         .weight = 2.4F},
    };
}

// Objects. Overlapping solids merge into one silhouette, as all are filled in the same white; only
// a hole or a groove makes an inner edge visible. The wrench is laid out upright and then turned,
// and its solid and its holes must take the same turn about the same point, or the jaw would miss
// the head. The camera's groove is a circle, so it cuts a ring and leaves the lens solid inside
// it.
std::vector<Glyph> things() {
    return {
        {.name = "user", .solid = dot(12, 7, 4.8F) + Path("M3 21.5 C3 10.8 21 10.8 21 21.5 Z")},
        {.name = "store",
         .solid = Path("M5.6 6 H22.5 L20 15 H7.6 Z") + dot(9, 20, 2) + dot(18, 20, 2),
         .lines = Path("M2 3.5 H5 L8 15.5 H19")},
        {.name = "calendar",
         .solid = box(3, 4.5, 18, 17, 2) + box(6.5, 2, 2.4F, 4, 1) + box(15.1F, 2, 2.4F, 4, 1),
         .holes = chequers({6, 11.5, 12, 7.5}, 3, 2) + Path::rect({3, 8, 18, 1.3F})},
        {.name = "mail", .solid = box(2, 4.5, 20, 15, 2), .grooves = Path("M2 6.5 12 13.5 22 6.5")},
        {.name = "mail-open",
         .solid = Path("M3 10.5 12 16 21 10.5 V21 H3 Z"),
         .lines = Path("M3 9.5 12 3 21 9.5 V21 H3 Z")},
        {.name = "paint",
         .solid = box(2.5, 2, 15.5, 7, 1.5) + box(9, 15, 4, 7.5, 1.2F),
         .lines = Path("M18 5.5 H21 V12 H11 V16")},
        {.name = "wrench",
         .solid = (dot(12, 5.5, 6) + box(9.7F, 8, 4.6F, 16.5, 2.3F)).turned(45, middle),
         .holes = (box(9.7F, -2, 4.6F, 8.5, 1.2F) + dot(12, 22, 1)).turned(45, middle)},
        {.name = "folder",
         .solid = Path("M2 6 Q2 4 4 4 H9.5 L12 6.5 H20 Q22 6.5 22 8.5 V18 Q22 20 20 20 H4 Q2 20 2 18 Z")},
        {.name = "picture",
         .solid = Path("M3 18 9 11 13.5 16 16.5 13 21 18 V20 H3 Z") + dot(16, 8.7F, 1.9F),
         .lines = box(3, 4, 18, 16, 1.5)},
        {.name = "cloud",
         .solid = dot(11.5, 10.5, 6.3F) + dot(6, 14.5, 5) + box(6, 10.5, 17, 9, 4.5) + Path::rect({6, 15, 8, 4.5})},
        {.name = "gift",
         .solid = box(2.5, 7.5, 19, 4.5, 1) + box(4, 13.2F, 16, 8.8F, 1),
         .lines = Path("M12 7 C10 0.5 4 3 7.5 7 M12 7 C14 0.5 20 3 16.5 7"),
         .holes = Path::rect({11, 7.8F, 2, 15})},
        {.name = "star", .solid = Path::star({12, 13}, 11.3F, 5, 0.47F)},
        {.name = "bolt", .solid = Path("M14.5 1.5 4.5 13.8 H11 L9.5 22.5 19.5 10 H13 Z")},
        {.name = "sound",
         .solid = Path("M2 8.5 H6.5 L12.5 3.5 V20.5 L6.5 15.5 H2 Z"),
         .lines = Path::arc(middle, 5, -42, 42) + Path::arc(middle, 9.5, -45, 45)},
        {.name = "camera",
         .solid = box(2, 6.5, 20, 14, 2) + Path("M7 7 9 3.5 H15 L17 7 Z"),
         .grooves = dot(12, 13.2F, 3.9F)},
    };
}

// Racing signs. Angles run clockwise from the right and may pass 360: the gauge's arc from 140 to
// 400 sweeps 260 degrees and leaves a gap from 40 to 140, centred on straight down. The helmet's
// visor reaches x 23, past the shell's edge at 22, so that the cut opens at the front instead of
// leaving a sliver of shell.
std::vector<Glyph> racing() {
    return {
        {.name = "trophy",
         .solid =
             Path("M6.5 2.5 H17.5 V9 Q17.5 14 13.3 15 V18.5 H10.7 V15 Q6.5 14 6.5 9 Z") + box(7, 18.5, 10, 3.2F, 1),
         .lines = Path("M6.5 5 H3 Q2.7 11 8 11.8 M17.5 5 H21 Q21.3 11 16 11.8"),
         .weight = 1.8F},
        {.name = "flag",
         .solid = chequers({4.5, 3.5, 16, 12}, 4, 3) + box(3, 2, 2.2F, 20.5, 1),
         .lines = Path::rect({4.5, 3.5, 16, 12}),
         .weight = 1.3F},
        {.name = "garage",
         .solid = Path("M12 2.5 22.5 8 V21.5 H18.5 V10.5 H5.5 V21.5 H1.5 V8 Z") + Path::rect({7, 12, 10, 2.2F}) +
                  Path::rect({7, 15.6F, 10, 2.2F}) + Path::rect({7, 19.3F, 10, 2.2F})},
        {.name = "stopwatch",
         .lines = dot(12, 13.7F, 8) + Path("M9.5 2 H14.5 M12 2 V5 M12 13.7 15 10 M18.3 7.4 19.8 5.9"),
         .weight = 2.2F},
        {.name = "helmet",
         .solid = Path("M2 13 C2 1 20 -0.5 22 12.5 V18.5 Q22 21 19.5 20.8 L5 19 Q2 17 2 13 Z"),
         .holes = Path("M23 8.8 H12 Q9.5 9 10 11.2 Q10.4 12.8 12.5 13.3 L23 15.6 Z")},
        {.name = "brake",
         .solid = dot(12, 12, 7.3F),
         .lines = Path::arc(middle, 10.3F, -42, 42) + Path::arc(middle, 10.3F, 138, 222),
         .holes = box(10.9F, 7.3F, 2.2F, 6, 1) + dot(12, 15.6F, 1.3F)},
        {.name = "road",
         .solid = Path("M8 2.5 H16 L22.5 21.5 H1.5 Z"),
         .grooves = Path("M12 4.8 V6.6 M12 10.2 V12.6 M12 16.2 V19.2")},
        {.name = "laps",
         .solid = Path("M11.5 1.8 17 6 11.5 10.2 Z"),
         .lines = Path("M12 6 H8.5 C0.3 6 0.3 19 8.5 19 H15.5 C22 19 23.5 11.5 19.3 7.8"),
         .weight = 2.4F},
        {.name = "gauge",
         .solid = dot(12, 14, 2.3F),
         .lines = Path::arc({12, 13.5}, 9.5, 140, 400) + Path("M12 14 16.3 9"),
         .weight = 2.4F},
    };
}

// The inbox tells each kind of message by its sender or its subject.
std::vector<Glyph> letters() {
    // Serves as both `over` and `margin` of the offer, so that the gap follows the pen's own
    // outline. Changing one without the other would make the gap uneven.
    const Path pen = Path("M19.5 9.5 22 12 13.5 20.5 10 21.5 11 18 Z");
    // Drawn around the origin rather than in the middle of the grid, so that it can be scaled and
    // then moved into place for each figure.
    const Path person = dot(0, -5.2F, 3.6F) + Path("M-6.3 5.5 C-6.3 -2.6 6.3 -2.6 6.3 5.5 Z");
    // Scaling comes before moving, so the offsets are in plain grid units. At 0.8 the two figures
    // reach from about 0.5 to 23.5 across, just inside the grid.
    const Path crowd = person.mapped(Affine::scaling(Vec2(0.8F))).moved({5.5F, 12}) +
                       person.mapped(Affine::scaling(Vec2(0.8F))).moved({18.5F, 12});
    // In the podium the steps overlap by one unit, so they would merge into a single block; the
    // grooves at 8.5 and 15.5 part them again.
    return {
        // A contract with a pen to sign it.
        {.name = "mail-offer",
         .solid = Path("M3 3.5 Q3 2 4.5 2 H13 L18 7 V21.5 Q18 23 16.5 23 H4.5 Q3 23 3 21.5 Z"),
         .grooves = Path("M13 1.5 V7 H18.5 M6 11 H14.5 M6 14.5 H12.5 M6 18 H8.5"),
         .over = pen,
         .margin = pen},
        // The climb to the top of the sport, with a flag at its peak.
        {.name = "mail-welcome",
         .solid = Path("M1 21.5 9.5 8.5 13 14 16 10 23 21.5 Z") + Path("M10.6 2 H18 L16 4.25 18 6.5 H10.6 Z"),
         .lines = Path("M9.5 1.2 V9"),
         .weight = 2},
        // The team: the driver ahead of the crew.
        {.name = "mail-team", .solid = crowd, .over = person.moved({12, 13.5}), .margin = person.moved({12, 13.5})},
        // The crew chief's headset.
        {.name = "mail-crew",
         .solid = box(2, 11, 5.5, 8.5, 2) + box(16.5, 11, 5.5, 8.5, 2) + dot(12.8F, 21.6F, 1.9F),
         .lines = Path::arc({12, 12.5}, 8.3F, 180, 360) + Path("M4.8 19 Q5.5 21.6 11 21.6"),
         .weight = 2.4F},
        // The podium after the race.
        {.name = "mail-recap",
         .solid = box(8.5, 7, 7, 15.5, 1) + box(1.5, 12, 8, 10.5, 1) + box(14.5, 15.5, 8, 7, 1),
         .holes = Path::star({12, 12.2F}, 3.2F),
         .grooves = Path("M8.5 12 V22.5 M15.5 15.5 V22.5")},
        // The figures of the month, on the rise.
        {.name = "mail-review",
         .solid = box(2.5, 16, 4.5, 6.5, 1) + box(9.75F, 12, 4.5, 10.5, 1) + box(17, 8.5, 4.5, 14, 1) +
                  Path("M22.5 1.5 V7.5 L16.5 1.5 Z"),
         .lines = Path("M2.5 11 8.5 6 12.5 8.5 19.5 3.5"),
         .weight = 2.2F},
    };
}

// Paints the layers in an order that matters: white shapes first, then the cuts, which go through
// both solids and lines, and last the part that must stay whole.
void draw(Canvas& canvas, const Glyph& glyph) {
    // Holds the scale from grid units to the canvas for as long as it lives, so it has to be a
    // named variable that lasts to the end of the function.
    const auto grid = canvas.transformed(Affine::scaling(canvas.area().size() / gridSide));
    canvas.fill(glyph.solid, colors::white);
    canvas.stroke(glyph.lines, colors::white, glyph.weight);
    {
        // Erasing lasts until this goes out of scope. The inner block ends it before `over` is
        // filled; without the block that fill would cut a hole instead of drawing.
        const auto cutting = canvas.erasing();
        canvas.fill(glyph.holes, colors::white);
        canvas.stroke(glyph.grooves, colors::white, 1.7F);
        // Clears the shape itself, and the stroke below widens the clearing. Half of its width of
        // 3 falls outside the outline, which leaves a gap of 1.5 units, or 6 pixels, around
        // `over`.
        canvas.fill(glyph.margin, colors::white);
        canvas.stroke(glyph.margin, colors::white, 3);
    }
    canvas.fill(glyph.over, colors::white);
}

}  // namespace

// Queues one job for each icon; the drawing itself happens when the generator runs.
void addGlyphs(Generator& generator) {
    // The braced list keeps the four temporary vectors alive for the length of the loop, but no
    // longer.
    for (const auto& family : {controls(), things(), racing(), letters()}) {
        for (const Glyph& glyph : family) {
            // The lambda copies the glyph, since the vector that holds it is gone by the time the
            // job runs. The tokens share the "Icons/" prefix, so a name used there must not be
            // used here as well.
            addPicture(generator, "Icons/" + std::string(glyph.name), glyphSide, glyphSide,
                       [glyph](Canvas& canvas) { draw(canvas, glyph); });
        }
    }
}

}  // namespace corvane::content
