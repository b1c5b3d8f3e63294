// The illustrations on the main menu's tiles.
#include "cars/inks.h"
#include "common/generator.h"
#include "common/motifs.h"
#include "pictures/pictures.h"
#include "pictures/stage.h"
#include "pictures/uncompressed_png.h"

namespace corvane::content {
namespace {

// A paint and its place on a bend, as Bend::pose takes it. An `across` of 0.5 is the middle of the
// road.
struct Runner {
    std::string_view paint;
    float along = 0;
    float across = 0;
};

void drawPack(Stage& stage, const Bend& bend, float scale, std::initializer_list<Runner> pack) {
    // All wakes come before all cars, so that no wake covers a neighbour. Among the cars, later
    // entries lie on top.
    for (const Runner& runner : pack)
        stage.wake(bend.pose(runner.along, runner.across, scale), colors::white.faded(0.3F));
    for (const Runner& runner : pack) stage.car(runner.paint, bend.pose(runner.along, runner.across, scale));
}

void drawGrid(Canvas& canvas, float pitch, Color color) {
    Path lines;
    // One loop serves both directions, so the lines down the side run on past the bottom of a
    // frame that is wider than tall. The pitch must be above zero or the loop does not end.
    for (float at = 0; at < Stage::frame.width; at += pitch) {
        lines += Path::line({at, 0}, {at, Stage::frame.height}) + Path::line({0, at}, {Stage::frame.width, at});
    }
    canvas.stroke(lines, color, 1);
}

void drawRace(Stage& stage) {
    // The centre lies far below the picture, so only the top of the ring shows: the outer edge
    // peaks at y = 1330 - 1370 = -40 and the inner one at 260.
    const Bend bend{.centre = {640, 1330}, .inner = 1070, .outer = 1370};
    stage.track(bend);
    stage.glow({170, 120}, 380, brand::amber.faded(0.2F));
    drawPack(stage, bend, 0.68F,
             {{"cup25livery24", -20.5F, 0.52F},
              {"cup25livery33", -14.5F, 0.84F},
              {"cup25livery10", -15.5F, 0.17F},
              {"cup25livery38", -11.2F, 0.5F},
              {"cup25livery0", -5.6F, 0.83F},
              {"cup25livery17", -5.2F, 0.17F},
              {"cup25livery15", -2, 0.5F},
              {"cup25livery20", 3, 0.84F},
              {"cup25livery3", 5, 0.17F}});
}

// From the junior series at the bottom right to the cup at the top left.
void drawCareer(Stage& stage) {
    // In degrees, shared by the arrows, the direction of their steps and the cars, so that all of
    // them point up the same slope to the left.
    constexpr float climb = 22;
    stage.canvas.cover(Paint::linear({640, 360}, {0, 0}, brand::panel, Color::rgb(0x5A3C08)));
    // The path is the upper half of an arrowhead with its tip at the origin. symmetric() adds the
    // lower half before the turn, because it mirrors in the x axis.
    const Path arrow = Path("M0 0 260 -420 H310 L50 0").symmetric().turned(climb);
    // Each arrow lies 100 further up the slope than the last and is a little stronger, from an
    // opacity of 0.03 to 0.31.
    for (float step = 0; step < 9; ++step) {
        stage.canvas.fill(arrow.moved(Vec2{600, 270} - polar(step * 100, climb)),
                          brand::amber.faded(0.03F + step * 0.035F));
    }
    stage.glow({190, 110}, 260, brand::amber.faded(0.45F));
    // The scale grows with each step, and the largest car comes last and so lies on top.
    const std::pair<std::string_view, Pose> ladder[] = {{"arc25livery106", {{560, 196}, climb, 0.5F}},
                                                        {"cts25livery98", {{408, 182}, climb, 0.64F}},
                                                        {"cup25livery10", {{190, 120}, climb, 0.98F}}};
    for (const auto& [paint, pose] : ladder) stage.wake(pose, brand::amber.faded(0.6F));
    for (const auto& [paint, pose] : ladder) stage.car(paint, pose);
}

void drawTyreStack(Canvas& canvas, Vec2 at) {
    canvas.fill(Path::circle(at + Vec2{3, 5}, 20), colors::black.faded(0.4F));
    canvas.fill(Path::circle(at, 19), ink::carbon);
    // The circle is about 91 long and a dash with its gap 45.5, which leaves two marks on opposite
    // sides of the tyre.
    canvas.dash(Path::circle(at, 14.5F), ink::yellow, 1.8F, 22, 23.5F);
    canvas.fillOutlined(Path::circle(at, 9), ink::black, ink::slate, 1.5F);
    canvas.fill(Path::star(at, 9, 5, 0.3F), ink::silver);
}

void drawGarage(Stage& stage) {
    Canvas& canvas = stage.canvas;
    canvas.cover(Color::rgb(0x343B48));
    // From here the origin is the middle of the garage and everything is turned by 14 degrees, the
    // glow and the cars included.
    const auto tilted = canvas.transformed(Affine::translation({320, 150}) * Affine::rotation(14));
    // Squares of 40 by 40. The floor is larger than the picture so that its turned corners stay
    // out of sight.
    canvas.fill(chequers({-440, -280, 880, 600}, 22, 15), colors::black.faded(0.13F));
    stage.glow({0, 0}, 300, ink::sky.faded(0.32F));
    const std::string_view parked[] = {"irl24livery5", "cup79livery1", "cup25livery17", "cts25livery107",
                                       "cup20livery9"};
    float x = -340;
    for (const std::string_view paint : parked) {
        // A bay draws its left side and its back wall. Its right side is the left side of the next
        // bay, 170 further on, and the last bay's lies beyond the picture's edge.
        canvas.stroke(Path("M-85 150 V-128 H85").moved({x, 0}), brand::amber, 4, Ends::Square);
        const Rect chest{x - 66, -168, 76, 30};
        canvas.fillOutlined(Path::roundRect(chest, 3), sheen(chest, ink::red), ink::carbon, 2);
        canvas.dash(Path::line({x - 58, -153}, {x + 2, -153}), ink::silver, 16, 3, 6);
        drawTyreStack(canvas, {x + 46, -153});
        // Cars face left when unturned, so -90 points the nose down, away from the back wall.
        stage.car(paint, {{x, 6}, -90, 0.92F});
        x += 170;
    }
}

void drawStore(Stage& stage) {
    constexpr Vec2 middle{320, 146};
    Canvas& canvas = stage.canvas;
    canvas.cover(Paint::radial(middle, 400, {{0, Color::rgb(0x17805A)}, {1, Color::rgb(0x0A2420)}}));
    // Eighteen rays, each 10 degrees wide with a gap as wide. At 500 long they reach past the
    // farthest corner, which is about 385 away.
    for (float degrees = 0; degrees < 360; degrees += 20) {
        const Vec2 ray[] = {middle, middle + polar(500, degrees), middle + polar(500, degrees + 10)};
        canvas.fill(Path::polygon(ray), colors::white.faded(0.06F));
    }
    stage.glow(middle, 240, brand::amber.faded(0.7F));
    canvas.fillOutlined(Path::circle(middle, 146), Paint::radial(middle, 146, {{0, ink::slate}, {1, brand::panel}}),
                        brand::amber, 4);
    canvas.dash(Path::circle(middle, 136), ink::cream, 3, 3, 11);
    stage.car("cup25livery33", {middle, -20, 1.08F});

    const Pose prizes[] = {{{40, 40}, -14, 0.85F},  {{128, 20}, 20, 0.45F}, {{76, 146}, 10, 0.62F},
                           {{10, 170}, 0, 0.42F},   {{500, 24}, 12, 0.6F},  {{530, 100}, 16, 0.9F},
                           {{490, 196}, -16, 0.5F}, {{580, 30}, 0, 0.4F}};
    // Flips after each prize, so gears and money alternate, beginning with a gear.
    bool money = false;
    for (const Pose& prize : prizes) {
        const auto placed = canvas.transformed(Affine::translation(prize.at) * Affine::rotation(prize.degrees) *
                                               Affine::scaling({prize.scale, prize.scale}));
        // A dark glow just off the middle of the 100 by 100 token serves as its shadow. It goes on
        // the main canvas, before the token covers it.
        stage.glow({54, 60}, 66, colors::black.faded(0.6F));
        // On a sheet of its own, because the gear's hole is cut through whatever lies under it.
        Canvas token(100, 100);
        (money ? drawMoney : drawGear)(token, stage.fonts);
        canvas.draw(token);
        money = !money;
    }
}

void drawEvents(Stage& stage) {
    const Bend bend{.centre = {110, 1100}, .inner = 830, .outer = 1070};
    stage.track(bend);
    // Laid over the track but under the glows and the cars, so only the road darkens to night.
    stage.canvas.cover(ink::navy.faded(0.3F));
    stage.glow({90, 30}, 380, ink::magenta.faded(0.5F));
    stage.glow({580, 90}, 340, ink::cyan.faded(0.35F));
    drawPack(stage, bend, 0.8F,
             {{"cup20livery2alt1", 4, 0.72F},
              {"cup20livery51alt1", 18.5F, 0.74F},
              {"cup20livery18alt1", 12, 0.24F},
              {"cup26livery11alt1", 28, 0.25F}});
    stage.confetti(90);
}

void drawChallenges(Stage& stage) {
    const Bend bend{.centre = {420, 1900}, .inner = 1580, .outer = 1890};
    stage.track(bend);
    stage.glow({400, 90}, 380, ink::red.faded(0.3F));
    // Two tyre marks, each begun by its own M. They are drawn after the road and before the smoke
    // and the cars that made them.
    const Path skid("M380 70 C470 30 540 130 660 70 M390 130 C480 150 540 40 660 120");
    stage.canvas.stroke(skid, colors::black.faded(0.45F), 10);
    stage.smoke({370, 130}, {660, 130});
    stage.car("cup25livery38", {{520, 116}, 32, 0.74F});
    stage.car("cup25livery10", {{384, 112}, -62, 0.74F});
    // Between the two cars, and after them so that the sparks lie on top.
    stage.sparks({446, 76}, -14);
    drawPack(stage, bend, 0.82F, {{"cup25livery0", -8.4F, 0.5F}});
}

void drawTimeTrial(Stage& stage) {
    constexpr Vec2 hub{330, 156};
    Canvas& canvas = stage.canvas;
    canvas.cover(Paint::radial(hub, 400, {{0, Color::rgb(0x12507A)}, {1, Color::rgb(0x0A1626)}}));
    canvas.stroke(Path::circle(hub, 196), ink::cyan.faded(0.5F), 3);
    for (int second = 0; second < 60; ++second) {
        // Every fifth mark is longer and stronger. Marks are 6 degrees apart, so the strong ones
        // fall on each 30 degrees, straight up included.
        const bool major = second % 5 == 0;
        const auto degrees = static_cast<float>(second * 6);
        canvas.stroke(Path::line(hub + polar(major ? 160 : 172, degrees), hub + polar(186, degrees)),
                      colors::white.faded(major ? 0.8F : 0.35F), major ? 5 : 2, Ends::Square);
    }
    // The elapsed time, from straight up through 260 degrees, or a little over 43 of the 60 marks.
    canvas.stroke(Path::arc(hub, 208, -90, 170), brand::amber, 10);
    // The line to the hub turns the open arc into a slice of the dial.
    canvas.fill(Path::arc(hub, 154, -90, 170).lineTo(hub).close(), ink::cyan.faded(0.12F));
    const Pose pose{{296, 150}, -14, 1.25F};
    stage.wake(pose, ink::cyan);
    stage.wake(pose, colors::white.faded(0.7F));
    stage.car("irl24livery10", pose);
}

void drawTournament(Stage& stage) {
    const Bend bend{.centre = {-60, 2400}, .inner = 2110, .outer = 2420};
    stage.track(bend);
    {
        // The block ends this transform before the glow and the pack, which use the picture's own
        // coordinates.
        const auto atTheLine = stage.canvas.transformed(bend.pose(5, 0.5F, 1).map());
        // As long as the road is wide, 2420 - 2110 = 310, so it runs from edge to edge. Its 3 by
        // 10 chequers are squares of 31.
        const Rect line = Rect::around({liveryWidth / 2, 0}, {93, 310});
        stage.canvas.fill(Path::rect(line), ink::white);
        stage.canvas.fill(chequers(line, 3, 10), ink::carbon);
    }
    stage.glow({240, 120}, 380, brand::amber.faded(0.3F));
    drawPack(stage, bend, 0.76F,
             {{"cup24livery12alt2", 7, 0.52F},
              {"cup25livery16", 8, 0.85F},
              {"cup25livery20", 9, 0.18F},
              {"cup25livery35", 13, 0.52F},
              {"cup25livery24", 14, 0.85F}});
    stage.confetti(50);
}

// A car that is still a drawing at the back and already painted at the front.
void drawMods(Stage& stage) {
    Canvas& canvas = stage.canvas;
    canvas.cover(Paint::radial({320, 150}, 420, {{0, Color::rgb(0x1C56B0)}, {1, Color::rgb(0x0D2450)}}));
    drawGrid(canvas, 16, colors::white.faded(0.07F));
    // 80 is five times 16, so every fifth line is drawn over a fine one and stands out.
    drawGrid(canvas, 80, colors::white.faded(0.16F));
    const Pose pose{{320, 146}, -8, 1.55F};
    {
        // This clip and the one for the drawing share the edge from (400, 0) to (310, 360), so the
        // halves meet without a gap. The block lifts this clip before the other is set.
        const auto painted = canvas.clipped(Path("M0 0 H400 L310 360 H0 Z"));
        stage.car("cup25livery24", pose);
    }
    {
        const auto drawn = canvas.clipped(Path("M640 0 H400 L310 360 H640 Z"));
        // The same pose as the painted car, so that the outline carries on from the paintwork
        // across the seam.
        const auto placed = canvas.transformed(pose.map());
        // The upper half only, starting and ending on the car's centre line, where symmetric()
        // joins it to its reflection.
        const Path body = Path("M120 0 V-55 Q160 -55 178 -59 Q204 -63 232 -57 Q249 -54 251 -42 L253 0").symmetric();
        canvas.fill(body, colors::white.faded(0.1F));
        const Path details(
            "M120 -33 H185 Q188 -20 188 0 M186 -29 214 -32 Q220 -20 220 0 M120 -46 Q160 -47 199 -43 "
            "L178 -36 H120 M214 -35 244 -38 M252 -47 H244 L246 0");
        // The body is whole already, while the details exist for one side and need paired() for
        // the other.
        canvas.stroke(body + details.paired(), ink::white, 1.1F);
        canvas.dash(Path::roundRect({180, -63, 38, 20}, 5).paired() + Path("M100 0 H290"), ink::sky, 0.8F, 4, 3);
        canvas.stroke(Path("M268 0 V-60 M263 -60 H273 M265 -53 268 -60 271 -53").paired(), ink::sky, 0.9F);
    }
    // A wide faint stroke under a narrow bright one makes the seam glow.
    canvas.stroke(Path("M400 0 310 360"), brand::amber.faded(0.25F), 12);
    canvas.stroke(Path("M400 0 310 360"), brand::amber, 3);
}

struct Backdrop {
    std::string_view name;
    void (*compose)(Stage&);
};

// A name is the picture's path without its ending, and `compose` draws the scene on a fresh stage.
constexpr Backdrop backdrops[] = {
    {"Art/race", drawRace},           {"Art/career", drawCareer},         {"Art/garage", drawGarage},
    {"Art/store", drawStore},         {"Art/events", drawEvents},         {"Art/challenges", drawChallenges},
    {"Art/timetrial", drawTimeTrial}, {"Art/tournament", drawTournament}, {"Art/mods", drawMods},
};

}  // namespace

void addBackdrops(Generator& generator, const Typefaces& fonts) {
    const glm::ivec2 size = Stage::frame.size();
    for (const Backdrop& backdrop : backdrops) {
        // The size is copied because it is local to this function. The backdrop is an element of a
        // constant table, so a reference to it stays valid, but the fonts must outlive the job.
        generator.add(std::string(backdrop.name) + ".png", [&, size](const std::filesystem::path& file) {
            Canvas canvas(size.x, size.y);
            Stage stage(canvas, fonts);
            backdrop.compose(stage);
            // Has to follow the scene and precede the save, or its work would not reach the file.
            stage.finish();
            canvas.save(file);
            // The main menu loads all of these each time it opens, and unpacking them would be half of that work.
            storeUncompressed(file);
        });
    }
}

}  // namespace corvane::content
