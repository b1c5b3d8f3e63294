/*
 * Draws a map of each circuit picture from the straights and corners of its layout. A layout is
 * walked in unit steps, its stretches are rescaled until the lap closes, and the points are turned
 * and fitted to the picture. The full list keeps one point per step so that the start line can be
 * found by index, while a thinned copy gives the outline for the infield and the road.
 */
#include <glm/geometric.hpp>

#include <map>

#include "common/motifs.h"
#include "pictures/pictures.h"
#include "rules/track_data.h"

namespace corvane::content {
namespace {

constexpr int mapWidth = 512;
constexpr int mapHeight = 256;
constexpr float roadWidth = 27;
// Measured to the centre line, so it has to exceed half of the widest road stroke, (27 + 11) / 2 =
// 19.
constexpr float mapMargin = 26;

// A straight or a corner, as the short steps that walk it.
struct Stretch {
    // These keep their unit length. closeLap() changes only `scale`, which applies to the stretch
    // as a whole.
    std::vector<Vec2> steps;
    float scale = 1;

    Vec2 chord() const {
        Vec2 sum{};
        for (const Vec2 step : steps) sum += step;
        return sum * scale;
    }
};

// Anticlockwise, starting to the right.
std::vector<Stretch> walk(const CircuitLayout& layout) {
    std::vector<Stretch> stretches;
    float heading = 0;
    for (const TrackSection& section : std::span(layout.sections).first(layout.turns)) {
        stretches.push_back({std::vector<Vec2>(section.straight, polar(1, heading))});
        Stretch& corner = stretches.emplace_back();
        for (int step = 0; step < section.cornerSteps(); ++step) {
            // Degrees run clockwise, so lowering the heading turns left. With two steps per
            // degree, each step turns by half a degree.
            heading -= 1.0F / static_cast<float>(section.stepsPerDegree);
            corner.steps.push_back(polar(1, heading));
        }
    }
    return stretches;
}

// A layout's angles add up but its lengths need not, so those that lead away from the start shrink and those that lead
// back grow until the lap meets itself.
void closeLap(std::vector<Stretch>& stretches, float lapLength) {
    constexpr int rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        // Where the lap ends relative to its start. It is summed before any scale changes, so all
        // stretches in a round answer to the same gap.
        Vec2 gap{};
        for (const Stretch& stretch : stretches) gap += stretch.chord();
        for (Stretch& stretch : stretches) {
            // Without steps the chord is zero, and normalizing it would spread NaN through the gap
            // to every stretch.
            if (stretch.steps.empty()) continue;
            // With a gap of 50 to the right on a lap of 1000, a straight to the right shrinks to
            // 0.95, one to the left grows to 1.05 and one straight up keeps its length.
            stretch.scale *= 1 - glm::dot(glm::normalize(stretch.chord()), gap) / lapLength;
        }
    }
}

// One point for each step of the lap.
std::vector<Vec2> centreLine(const CircuitLayout& layout) {
    std::vector<Stretch> stretches = walk(layout);
    closeLap(stretches, static_cast<float>(layout.lapSteps()));
    std::vector<Vec2> points;
    Vec2 at{};
    for (const Stretch& stretch : stretches) {
        for (const Vec2 step : stretch.steps) points.push_back(at += step * stretch.scale);
    }
    return points;
}

// Turns the lap to lie as flat as it can, and fits it in `box`.
void frame(std::vector<Vec2>& points, Rect box) {
    const Path lap = Path::polygon(points);
    const auto heightAt = [&](int degrees) { return lap.turned(static_cast<float>(degrees)).bounds().height; };
    int flattest = 0;
    // Half a turn covers every case, as turning by 180 degrees more gives the same height. On a
    // tie the earlier choice stays, beginning with no turn.
    for (int degrees = -90; degrees < 90; ++degrees) {
        if (heightAt(degrees) < heightAt(flattest)) flattest = degrees;
    }
    const Path framed = lap.turned(static_cast<float>(flattest)).fitted(box);
    // polygon() adds one segment per corner in order, and its closing segment comes after them, so
    // the indices match.
    for (std::size_t index = 0; index < points.size(); ++index) points[index] = framed.segments()[index].to;
}

Path thinned(std::span<const Vec2> points) {
    constexpr float shortestSide = 4;
    std::vector<Vec2> kept{points.front()};
    for (const Vec2 point : points) {
        // The first point is at distance zero from itself and so is not added twice.
        if (glm::distance(point, kept.back()) >= shortestSide) kept.push_back(point);
    }
    return Path::polygon(kept);
}

void drawInfield(Canvas& canvas, const Path& lap) {
    const Rect area = lap.bounds();
    const auto inside = canvas.clipped(lap);
    canvas.cover(Paint::linear(area.position(), {area.x, area.bottom()}, Color::rgb(0x1B4A2E), Color::rgb(0x256B3B)));
    // Each stripe leans right by the area's height, so the first ones start that far to the left
    // to fill the top corner.
    for (float x = area.x - area.height; x < area.right(); x += 36) {
        canvas.stroke(Path::line({x, area.bottom()}, {x + area.height, area.y}), colors::white.faded(0.04F), 13);
    }
    canvas.stroke(lap, colors::black.faded(0.25F), roadWidth + 20);

    const auto paddock = canvas.transformed(Affine::translation(area.centre()));
    canvas.fill(Path::roundRect({-62, -17, 124, 38}, 7), Color::rgb(0x39414E));
    // Three dashes of 32 and two gaps of 4 fill the 104 exactly.
    canvas.dash(Path("M-52 -4 H52"), Color::rgb(0xC9D1DC), 12, 32, 4);
    canvas.dash(Path("M-52 12 H52"), brand::amber.darker(0.1F), 6, 5, 4);
}

void drawRoad(Canvas& canvas, const Path& lap) {
    canvas.stroke(lap, brand::ground.faded(0.8F), roadWidth + 11);
    canvas.stroke(lap, Color::rgb(0xEEF2F7), roadWidth + 6);
    {
        // Clipped to the inside of the lap, the amber covers the white edge there only. The grey
        // road then leaves 3 of each showing.
        const auto inside = canvas.clipped(lap);
        canvas.stroke(lap, brand::amber, roadWidth + 6);
    }
    canvas.stroke(lap, Paint::linear({0, 0}, {0, mapHeight}, Color::rgb(0x59626F), Color::rgb(0x3C434F)), roadWidth);
    canvas.stroke(lap, colors::black.faded(0.12F), roadWidth * 0.5F);
    canvas.dash(lap, colors::white.faded(0.5F), 1.5F, 9, 9);
}

void drawStartLine(Canvas& canvas, Vec2 at, Vec2 ahead) {
    // `ahead` becomes the x axis and must have unit length, or the line would be scaled. The
    // arrows then point the way the lap runs.
    const auto placed = canvas.transformed({ahead, {-ahead.y, ahead.x}, at});
    const Rect line = Rect::around({}, {13.5F, roadWidth});
    canvas.fill(Path::rect(line), colors::white);
    canvas.fill(chequers(line, 3, 6), brand::ground);
    canvas.stroke(Path("M16 -6 22 0 16 6 M25 -6 31 0 25 6"), brand::amber, 3);
}

void draw(Canvas& canvas, const CircuitLayout& layout) {
    std::vector<Vec2> points = centreLine(layout);
    frame(points, canvas.area().inset(mapMargin));
    const Path lap = thinned(points);
    drawInfield(canvas, lap);
    drawRoad(canvas, lap);
    const Vec2 start = points.at(layout.startLine);
    // Eight steps on give the direction of travel. at() throws if that lies beyond the last point.
    drawStartLine(canvas, start, glm::normalize(points.at(layout.startLine + 8) - start));
}

}  // namespace

void addCircuitMaps(Generator& generator) {
    // A picture that several circuits share shows the one it is named after, or else the first of them.
    std::map<std::string_view, const Circuit*> models{{"Bristol", nullptr}};
    for (const Circuit& circuit : TrackData::circuits()) {
        // emplace leaves an existing entry alone, so the first circuit with a layout is kept for
        // each picture. Bristol's entry stays null and relies on the lookup by name below.
        if (circuit.layout) models.emplace(circuit.picture, &circuit);
    }
    for (const auto& [name, first] : models) {
        const Circuit* namesake = TrackData::find(name);
        addPicture(generator, name, mapWidth, mapHeight,
                   [model = namesake ? namesake : first](Canvas& canvas) { draw(canvas, model->layout.value()); });
    }
}

}  // namespace corvane::content
