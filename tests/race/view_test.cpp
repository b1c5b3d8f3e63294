#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/image.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "race/view/enviro_movement.h"
#include "race/view/race_hud.h"
#include "race/view/race_view.h"
#include "race/view/scenery.h"
#include "race_fixture.h"
#include "rules/track_data.h"

namespace corvane::test {
namespace {

using playtest::Style;
using testing::Contains;
using RaceViewTest = Racing;
using SceneryTest = RaceTest;

float distance(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// What a player sees move between two frames, in screen units: the turn of the world, the slide of the camera beyond
// keeping up with the player's car (across the track, and in how far it looks ahead), and how far each car that is on
// screen in both goes.
struct Motion {
    float turn = 0;  // degrees
    Vec2 slide{};
    std::vector<std::optional<float>> cars;
};

class Filming {
public:
    Filming(playtest::Driver& game, RaceRunner& runner) : game_(game), runner_(runner) { shoot(); }

    std::vector<Motion> motions;

    // Runs a frame with the pilot at the controls; a pilot is asked before each step, as a player's hands would be.
    void frame(playtest::Pilot* pilot) {
        if (pilot && std::exchange(asked_, runner_.state().steps) != runner_.state().steps)
            pilot->drive(runner_.state(), runner_);
        game_.runFrame();
        const auto [view, camera, cars] = std::exchange(last_, {});
        shoot();
        Motion& motion = motions.emplace_back();
        const Vec2 before = view.xAxis;
        const Vec2 after = last_.view.xAxis;
        motion.turn =
            toDegrees(std::atan2(before.x * after.y - before.y * after.x, before.x * after.x + before.y * after.y));
        motion.slide = (last_.camera - camera) * last_.view.scale();
        for (std::size_t car = 0; car < cars.size(); ++car) {
            const bool seen = cars[car] && last_.cars[car];
            motion.cars.push_back(seen ? std::optional(distance(*cars[car], *last_.cars[car])) : std::nullopt);
        }
    }

private:
    struct Shot {
        Affine view;
        Vec2 camera;  // where it looks, from the player's car along the track
        std::vector<std::optional<Vec2>> cars;
    };

    void shoot() {
        last_.view = game_.engine().scene().findComponent<RaceView>()->worldToScreen();
        const Vec2 units = game_.engine().screen().units();
        const Rect screen{0, 0, units.x, units.y};
        const float playerZ = runner_.carObjects().front()->shownTransform().position.z;
        last_.camera = last_.view.inverse() * (units / 2.0F) - Vec2{0, playerZ};
        for (const Object* car : runner_.carObjects()) {
            const Transform shown = car->shownTransform();
            const Vec2 at = last_.view * Vec2{shown.position.x, shown.position.z};
            last_.cars.push_back(screen.contains(at) ? std::optional(at) : std::nullopt);
        }
    }

    playtest::Driver& game_;
    RaceRunner& runner_;
    std::int64_t asked_ = -1;
    Shot last_;
};

TEST_F(RaceViewTest, TheControlsAndPanelsLeadFromTheGreenFlagToTheFinish) {
    startRace({.circuit = "Bristol", .laps = 2, .wreckFreq = 1});
    runToGreenFlag();
    game->wait(0.1);
    game->hold("holdBrake");
    EXPECT_TRUE(race().player.brakesOn);
    game->release();
    EXPECT_FALSE(race().player.brakesOn);
    game->press(KeyCode::Escape);
    EXPECT_EQ(race().status(), RaceStatus::Paused);
    EXPECT_FALSE(offers("turnLeft"));
    game->press(KeyCode::Escape);
    EXPECT_TRUE(offers("turnLeft"));
    game->tap("HUDScreenCycler");
    EXPECT_THAT(game->texts("HUD"), Contains("BEST N/A"));
    const int place = drive(Style::Idle).place;
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"P" + std::to_string(place + 1), std::string("Results")}));
}

TEST_F(RaceViewTest, AWreckOffersTheRestart) {
    startRace();
    wreckPlayer();
    ASSERT_EQ(drive(Style::Idle).status, RaceStatus::Caution);
    game->tap("CautionRestart");
    EXPECT_EQ(race().status(), RaceStatus::Running);
}

// Some thirty new letters and six pictures at the green flag, or forty letters at the first caution, took a frame
// twice as long as the others.
TEST_F(RaceViewTest, NoFrameAfterTheFirstDecodesAPictureOrDrawsABurstOfLetters) {
    startRace();
    Engine& engine = game->engine();
    engine.draw();
    std::size_t mostLetters = 0;
    std::uint64_t laterPictures = 0;
    const auto frame = [&] {
        game->runFrame();
        const std::size_t letters = engine.fonts().glyphCount();
        const std::uint64_t pictures = engine.resources().decoded();
        engine.draw();
        mostLetters = std::max(mostLetters, engine.fonts().glyphCount() - letters);
        laterPictures += engine.resources().decoded() - pictures;
    };
    while (!race().player.dashboard.shown) frame();
    for (int again = 0; again < 60; ++again) frame();
    wreckPlayer();
    for (int again = 0; again < 60 * 60 && race().status() != RaceStatus::Caution; ++again) frame();
    ASSERT_EQ(race().status(), RaceStatus::Caution);
    frame();
    EXPECT_LE(mostLetters, 2U);
    EXPECT_EQ(laterPictures, 0U);
}

TEST_F(RaceViewTest, TheWorldHasNoEdgeAtAnyRollOrWindowShape) {
    constexpr Color nothing = Color::rgb(0xFF00FF);
    settings().set(keys::cameraZoom, 0);
    startRace();
    game->engine().scene().background = nothing;
    for (const Screen screen : {Screen{480, 135}, Screen{200, 300}}) {
        for (const float roll : {0.0F, 37.0F, 90.0F}) {
            game->engine().resize(screen);
            race().director.cameraRoll = roll;
            game->wait(0.6);
            EXPECT_EQ(std::ranges::count(game->shot().pixels, nothing), 0) << screen.width << " at " << roll;
        }
    }
}

TEST(RaceCameraTest, TheRoadAheadStaysClearOfTheBoardAndTheCockpit) {
    constexpr float cameraSize = 7;
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1560, 720}, Vec2{1280, 960}}) {
        const Rect free{0, scoreboardHeight, screen.x, screen.y - scoreboardHeight - cockpitHeight};
        for (const float roll : {0.0F, 30.0F, 90.0F, -90.0F, 135.0F, 180.0F, 270.0F, -200.0F}) {
            const float ahead = lookAhead(screen, roll, cameraSize);
            // Where a point that far along the road from the player is drawn.
            const auto shown = [&](float along) {
                return screen / 2.0F + cameraTurn(roll).direction({0, along - ahead}) * (screen.y / 2 / cameraSize);
            };
            const std::string where = fmt::format("{}x{} at {}", screen.x, screen.y, roll);
            EXPECT_TRUE(free.contains(shown(6))) << "the car three lengths ahead, " << where;
            EXPECT_TRUE(free.contains(shown(-2))) << "the car on the bumper behind, " << where;
            if (std::fmod(roll, 180.0F) == 0) {
                EXPECT_EQ(ahead, 0) << "along the screen, " << where;
            }
        }
    }
}

// Frame by frame through the green flag, a corner, a lane change and a wreck, at 60 frames to 50 steps a second: the
// camera sets off and stops turning and sliding gently, and no car on screen leaps, stalls for a frame or judders.
TEST_F(RaceViewTest, TheViewGlidesFromFrameToFrame) {
    startRace({.circuit = "Bristol", .laps = 2});
    Filming film(*game, runner());
    const auto pilot = playtest::makePilot(Style::Racer, 3);
    int corners = 0;
    for (bool onTurn = false; corners < 2 && !race().halted(); film.frame(pilot.get())) {
        if (std::exchange(onTurn, race().director.onTurn) != onTurn) ++corners;
    }
    // Up to the wall, away from the middle of the track where the camera waits, and into it in the next corner.
    while (!race().playerCar().isWrecking && !race().halted()) {
        runner().turnRight();
        film.frame(nullptr);
    }
    ASSERT_TRUE(race().playerCar().isWrecking);
    for (int frame = 0; frame < 120; ++frame) film.frame(nullptr);

    const std::vector<Motion>& motions = film.motions;
    float turning = 0;
    float sliding = 0;
    for (std::size_t frame = 1; frame < motions.size(); ++frame) {
        turning = std::max(turning, std::abs(motions[frame].turn - motions[frame - 1].turn));
        sliding = std::max(sliding, distance(motions[frame - 1].slide, motions[frame].slide));
    }
    // Bristol's corners turn the world by 0.83 degrees a frame, and the camera slides onto a wreck by several units a
    // frame: each speed is taken up and let go over many frames.
    EXPECT_LT(turning, 0.15F);
    EXPECT_LT(sliding, 1.5F);
    int carsSeen = 0;
    std::vector<std::string> faults;
    for (std::size_t car = 0; car < motions.front().cars.size(); ++car) {
        for (std::size_t frame = 1; frame + 1 < motions.size(); ++frame) {
            const auto before = motions[frame - 1].cars[car];
            const auto now = motions[frame].cars[car];
            const auto after = motions[frame + 1].cars[car];
            if (!before || !now || !after) continue;
            ++carsSeen;
            const std::string where = fmt::format(" car {} at frame {}", car, frame);
            if (*now > std::max(2.5F * std::max(*before, *after), 2.0F)) faults.push_back("leaps:" + where);
            if (*now == 0 && std::min(*before, *after) > 0.3F) faults.push_back("stalls:" + where);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(carsSeen, 5'000);
}

// Steps the ground along with the race, and finds what a frame could show changing under the player's eyes: ground in
// sight that learns anew where in the lap it lies, a thing beside the track that begins or ends anew in sight, or a
// start line in sight that leaps between one step and the next.
class Ground {
public:
    explicit Ground(const RaceState& race) : movement_(race), plan_(race.layout) { look(); }

    std::vector<std::string> faults;

    void step() {
        // The end of one step and the start of the next are the same moment.
        const auto lineBefore = inSight(1);
        movement_.step();
        const auto lineAfter = inSight(0);
        if (lineBefore && lineAfter && std::abs(*lineAfter - *lineBefore) > 1e-3)
            faults.push_back(fmt::format("the line leaps from {} to {}", *lineBefore, *lineAfter));
        look();
    }

private:
    static constexpr double tileLength = EnviroMovement::tileLength;
    static constexpr double sight = 17;  // beyond the corner of a wide window, from its middle

    void look() {
        const double here = movement_.distance(1);
        const auto nearest = static_cast<std::int64_t>((here - sight) / tileLength);
        for (auto tile = nearest; static_cast<double>(tile) * tileLength < here + sight; ++tile) {
            const double lap = movement_.lapAt(static_cast<double>(tile) * tileLength);
            const auto [was, fresh] = seen_.try_emplace(tile, lap);
            if (!fresh && was->second != lap) faults.push_back(fmt::format("tile {} changes in sight", tile));
        }

        const Trackside trackside = plan_.between(movement_, here - sight, here + sight);
        std::vector<double> ends;
        for (const Runs* runs :
             {&trackside.kerbs, &trackside.stands, &trackside.lots, &trackside.pitRoad, &trackside.paddocks}) {
            for (const Run& run : runs->all()) {
                for (const double end : {run.from, run.to}) {
                    if (std::abs(end - here) < sight) ends.push_back(end);
                }
            }
        }
        std::ranges::sort(ends);
        // What was in sight at the last step and still is, and what is now and was then, must be the same.
        const auto within = [](const std::vector<double>& ends, double from, double to) {
            std::vector<double> kept;
            std::ranges::copy_if(ends, std::back_inserter(kept), [&](double end) { return end > from && end < to; });
            return kept;
        };
        if (lastHere_) {
            const double from = std::max(here, *lastHere_) - sight;
            const double to = std::min(here, *lastHere_) + sight;
            if (within(ends, from, to) != within(lastEnds_, from, to))
                faults.push_back(fmt::format("something begins or ends anew in sight at {}", here));
        }
        lastHere_ = here;
        lastEnds_ = std::move(ends);
    }

    // Where the start line lies from the player's car, if that is in sight.
    std::optional<double> inSight(float stepFraction) const {
        const auto line = movement_.startLine(stepFraction);
        if (!line || std::abs(*line - movement_.distance(stepFraction)) > sight) return std::nullopt;
        return *line - movement_.distance(stepFraction);
    }

    EnviroMovement movement_;
    TracksidePlan plan_;
    std::map<std::int64_t, double> seen_;
    std::optional<double> lastHere_;
    std::vector<double> lastEnds_;
};

// Over two laps of a short track from the start, and from a restart after a caution, where the ground is slowest; and
// from the start of every other circuit.
TEST_F(SceneryTest, NothingInSightChangesOrLeapsAsTheGroundSlidesBy) {
    choose({.circuit = "Bristol"});
    for (const bool restart : {false, true}) {
        if (restart) {
            wreckPlayer();
            ASSERT_EQ(runToHalt(), RaceStatus::Caution);
        }
        start();
        Ground ground(state);
        for (int step = 0; step < 1'200 && !state.halted(); ++step) {
            run();
            ground.step();
        }
        EXPECT_THAT(ground.faults, testing::IsEmpty()) << (restart ? "after the restart" : "from the start");
    }
    for (const Circuit& circuit : TrackData::circuits()) {
        if (!circuit.layout) continue;
        choose({.circuit = std::string(circuit.code), .wreckFreq = RaceSetup::wrecksOff});
        start();
        Ground ground(state);
        for (int step = 0; step < 1'500 && !state.halted(); ++step) {
            run();
            ground.step();
        }
        EXPECT_THAT(ground.faults, testing::IsEmpty()) << circuit.code;
    }
}

// Draws the ground beside the player as the race goes, and reads back where each built thing beside the track begins
// and ends along it: the kerb, the stands, the land behind the wall and the pit road.
class TracksideDrawn {
public:
    TracksideDrawn(Resources& resources, const RaceState& race)
        : fonts_(resources),
          scenery_(resources, race),
          ground_(race),
          things_{{resources.texture("Scenery/kerb").get(), "the kerb"},
                  {resources.texture("Scenery/stands").get(), "the stands"},
                  {resources.texture(circuitTheme(race.circuit).surroundings).get(), "the land"},
                  {resources.texture("Scenery/pits").get(), "the pit road"}},
          pictures_(things_) {
        for (const auto& [name, picture] : {std::pair("Scenery/asphalt", "the asphalt"),
                                            {"Scenery/lane", "the lanes"},
                                            {"Scenery/grass", "the grass"},
                                            {"Scenery/wall", "the wall"}})
            pictures_.emplace(resources.texture(name).get(), picture);
    }

    struct End {
        std::string_view thing;
        float z;  // from the player, along the track
    };

    void step() {
        scenery_.step();
        ground_.step();
    }

    // How far round the laps the ground lies that is drawn there.
    double lapAt(float z) const { return ground_.lapAt(ground_.distance(1) + z); }

    using Runs = std::map<std::string_view, std::vector<std::pair<float, float>>>;

    // Where each thing is drawn along the track, from the player.
    Runs runs() {
        draw();
        Runs pieces;
        for (const DrawList::Batch& batch : list_.batches) {
            const auto thing = things_.find(batch.texture);
            if (thing == things_.end()) continue;
            for (int at = 0; at + 2 < batch.indexCount; at += 3) {
                std::array<Vec2, 3> corners;
                for (int corner = 0; corner < 3; ++corner) {
                    const int index = batch.firstVertex + list_.indices[batch.firstIndex + at + corner];
                    corners[corner] = list_.vertices[index].position / scale + view.position();
                }
                // Beyond the first plot of land from the wall, it always goes on.
                if (thing->second == "the land" && std::ranges::min(corners, {}, &Vec2::x).x > landNearWall) continue;
                const auto [from, to] = std::ranges::minmax(corners, {}, &Vec2::y);
                pieces[thing->second].emplace_back(from.y, to.y);
            }
        }
        Runs runs;
        for (auto& [thing, spans] : pieces) {
            std::ranges::sort(spans);
            for (const auto& span : spans) {
                auto& joined = runs[thing];
                if (!joined.empty() && span.first <= joined.back().second + 1e-3F) {
                    joined.back().second = std::max(joined.back().second, span.second);
                } else {
                    joined.push_back(span);
                }
            }
        }
        return runs;
    }

    // A piece of a picture laid on the ground: its corners, where they lie (x across the track, y along it from the
    // player) and which point of the picture each shows. The first two lie at its near end, the others at its far end.
    struct Quad {
        std::string_view picture;
        std::array<Vertex, 4> corners;
    };

    // Every piece of every picture of the ground that is drawn.
    std::vector<Quad> quads() {
        draw();
        std::vector<Quad> quads;
        for (const DrawList::Batch& batch : list_.batches) {
            const auto picture = pictures_.find(batch.texture);
            if (picture == pictures_.end()) continue;
            EXPECT_EQ(batch.vertexCount % 4, 0) << "the ground is laid in quads";
            for (int first = 0; first + 3 < batch.vertexCount; first += 4) {
                Quad& quad = quads.emplace_back(Quad{picture->second, {}});
                for (int corner = 0; corner < 4; ++corner) {
                    quad.corners[corner] = list_.vertices[batch.firstVertex + first + corner];
                    quad.corners[corner].position = quad.corners[corner].position / scale + view.position();
                }
            }
        }
        return quads;
    }

    // The ends of the runs within the view.
    static std::vector<End> ends(const Runs& runs) {
        std::vector<End> ends;
        for (const auto& [thing, spans] : runs) {
            for (const auto& span : spans) {
                for (const float z : {span.first, span.second}) {
                    if (z > view.y + 0.01F && z < view.bottom() - 0.01F) ends.push_back({thing, z});
                }
            }
        }
        return ends;
    }

    // Across the track from the inner fields to beyond the stands, and along it a window's width either way.
    static constexpr Rect view{-18, -24, 32, 48};

private:
    static constexpr float scale = 32;  // a pixel to a texel of the ground's pictures
    static constexpr float landNearWall = wallFaceX + 3;

    void draw() {
        list_.clear(static_cast<int>(view.width * scale), static_cast<int>(view.height * scale), {});
        Canvas canvas(list_, fonts_, 1);
        canvas.transform(Affine::scaling(Vec2(scale)) * Affine::translation(-view.position()));
        scenery_.draw(canvas, view, 0, 1);
    }

    Fonts fonts_;
    Scenery scenery_;
    EnviroMovement ground_;  // slides as the scenery's own does
    std::map<const Texture*, std::string_view> things_;
    std::map<const Texture*, std::string_view> pictures_;
    DrawList list_;
};

// A lap to race: a circuit's own, or one of another shape raced in that circuit's place.
struct Shape {
    std::string_view name;
    std::string_view circuit;
    std::optional<CircuitLayout> layout;
};

std::vector<Shape> everyCircuit() {
    std::vector<Shape> shapes;
    for (const Circuit& circuit : TrackData::circuits()) {
        if (circuit.layout) shapes.push_back({circuit.code, circuit.code, std::nullopt});
    }
    return shapes;
}

// Stores the layout as a circuit's loader would.
void layOut(Settings& settings, const CircuitLayout& layout) {
    settings.set(keys::circuitLanes, layout.lanes);
    for (int section = 1; section <= CircuitLayout::sectionSlots; ++section) {
        settings.set(keys::straightLength(section), layout.sections[section - 1].straight);
        settings.set(keys::turnLength(section), layout.sections[section - 1].degrees);
        settings.set(keys::turnAngle(section), layout.sections[section - 1].stepsPerDegree);
    }
    settings.set(keys::startLine, layout.startLine);
    settings.set(keys::speedOffset, layout.speedOffset);
    settings.set(keys::totalTurns, layout.turns);
    settings.set(keys::trackType, trackTypeWord(layout.type));
}

// Races each shape from the start for that many laps, and has `look` note what it finds wrong with the ground drawn
// beside the player at every `every`th step; what it notes is reported shape by shape.
template <class Look>
void drawEach(RaceRig& rig, const std::vector<Shape>& shapes, int laps, int every, Look look) {
    Resources resources(buildFolder());
    for (const Shape& shape : shapes) {
        rig.choose({.circuit = std::string(shape.circuit), .laps = 3, .wreckFreq = RaceSetup::wrecksOff});
        if (shape.layout) layOut(rig.settings, *shape.layout);
        rig.start();
        TracksideDrawn trackside(resources, rig.state);
        std::set<std::string> faults;
        const int steps = laps * rig.state.layout.lapSteps();
        for (int step = 0; step < steps && !rig.state.halted(); ++step) {
            rig.run();
            trackside.step();
            if (step % every == 0) look(trackside, shape.name, faults);
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << shape.name;
    }
}

template <class Look>
void drawEveryCircuit(RaceRig& rig, int laps, int every, Look look) {
    drawEach(rig, everyCircuit(), laps, every, look);
}

// A kerb lies along its corner, and no two of the things beside the track begin or end level with each other, which
// would draw one straight cut across all of them. Through the pace lap and a lap of racing on every circuit.
TEST_F(SceneryTest, EachThingBesideTheTrackBeginsAndEndsWhereItsOwnShapeDoes) {
    drawEveryCircuit(*this, 2, 2, [this](TracksideDrawn& trackside, std::string_view, std::set<std::string>& faults) {
        const TracksideDrawn::Runs runs = trackside.runs();
        const std::vector<TracksideDrawn::End> ends = TracksideDrawn::ends(runs);
        for (const auto& [thing, z] : ends) {
            for (const auto& [other, otherZ] : ends) {
                if (thing < other && std::abs(z - otherZ) < 1) {
                    faults.insert(fmt::format("{} and {} end together", thing, other));
                }
            }
        }
        // Where the kerb begins or ends, the camera begins or ends its turn.
        bool kerb = false;
        float nearestKerbEnd = TracksideDrawn::view.height;
        if (const auto found = runs.find("the kerb"); found != runs.end()) {
            for (const auto& [from, to] : found->second) {
                kerb = kerb || (from <= 0 && to >= 0);
                nearestKerbEnd = std::min({nearestKerbEnd, std::abs(from), std::abs(to)});
            }
        }
        // A straight of a step or two between two corners has the kerb run on through it.
        const bool corner = state.director.onTurn || state.layout.sections[state.director.turn - 1].straight <= 2;
        if (nearestKerbEnd > 1 && kerb != corner) {
            faults.insert(fmt::format("the kerb {} the corner", kerb ? "lies off" : "misses"));
        }
    });
}

// How the pit road is drawn along the track: where each stretch of it begins and ends, and within that where it is as
// wide as its whole plot, with the stalls and the haulers beside the lane.
struct PitRoadDrawn {
    float from = 0;
    float to = 0;
    std::vector<std::pair<float, float>> paddocks;
};

std::vector<PitRoadDrawn> pitRoadsDrawn(const std::vector<TracksideDrawn::Quad>& quads) {
    constexpr float lanesWidest = 4;  // more than the lane and its bend, and less than the paddock
    std::vector<std::pair<float, std::pair<float, float>>> pieces;  // width, then from and to
    for (const TracksideDrawn::Quad& quad : quads) {
        if (quad.picture != "the pit road") continue;
        const auto [left, right] = std::ranges::minmax(quad.corners, {}, [](const Vertex& v) { return v.position.x; });
        const auto [near, far] = std::ranges::minmax(quad.corners, {}, [](const Vertex& v) { return v.position.y; });
        pieces.push_back({right.position.x - left.position.x, {near.position.y, far.position.y}});
    }
    std::ranges::sort(pieces, {}, [](const auto& piece) { return piece.second; });
    std::vector<PitRoadDrawn> roads;
    for (const auto& [width, span] : pieces) {
        const auto [from, to] = span;
        if (roads.empty() || from > roads.back().to + 1e-3F) roads.push_back({from, to, {}});
        PitRoadDrawn& road = roads.back();
        road.to = std::max(road.to, to);
        if (width < lanesWidest) continue;
        if (!road.paddocks.empty() && from <= road.paddocks.back().second + 1e-3F) {
            road.paddocks.back().second = std::max(road.paddocks.back().second, to);
        } else {
            road.paddocks.emplace_back(from, to);
        }
    }
    return roads;
}

// How wide the pit road is drawn at that distance along the track, and how near its lane comes to the track there.
std::pair<float, float> pitRoadAcross(const std::vector<TracksideDrawn::Quad>& quads, float z) {
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    for (const TracksideDrawn::Quad& quad : quads) {
        if (quad.picture != "the pit road") continue;
        for (const Vertex& corner : quad.corners) {
            if (std::abs(corner.position.y - z) > 1e-3F) continue;
            left = std::min(left, corner.position.x);
            right = std::max(right, corner.position.x);
        }
    }
    return {right - left, right};
}

// Every circuit has a pit road, whose lane leaves the track from nothing, widens over a few units to its full width
// beside the paddock, runs on at that width past a stall or more, and narrows again to rejoin the track: two tapers
// never meet head on in a V, for beside a front straight as short as Los Angeles' the pit road goes on beside the turn
// beyond it. Through the pace lap and a lap of racing.
TEST_F(SceneryTest, EveryPitRoadRunsAtItsFullWidthBetweenItsTapers) {
    constexpr float shortestTaper = 2;
    constexpr float longestTaper = 4;
    constexpr float shortestPaddock = 4;
    const auto inView = [](float z) {
        return z > TracksideDrawn::view.y + 0.01F && z < TracksideDrawn::view.bottom() - 0.01F;
    };
    std::set<std::string_view> withPaddocks;
    drawEveryCircuit(
        *this, 2, 2, [&](TracksideDrawn& trackside, std::string_view circuit, std::set<std::string>& faults) {
            const std::vector<TracksideDrawn::Quad> quads = trackside.quads();
            for (const PitRoadDrawn& road : pitRoadsDrawn(quads)) {
                for (const float end : {road.from, road.to}) {
                    if (!inView(end)) continue;
                    const auto [width, nearest] = pitRoadAcross(quads, end);
                    if (width > 0.1F || nearest < trackLimitX(state.layout.lanes) - 2)
                        faults.insert("the lane ends away from the track");
                }
                if (road.paddocks.empty()) {
                    if (inView(road.from) && inView(road.to)) faults.insert("two tapers meet in a V");
                    continue;
                }
                withPaddocks.insert(circuit);
                if (road.paddocks.size() > 1) faults.insert("the lane narrows between two paddocks");
                const float entry = road.paddocks.front().first - road.from;
                const float exit = road.to - road.paddocks.back().second;
                for (const auto& [taper, drawn] : {std::pair(entry, inView(road.from)), {exit, inView(road.to)}}) {
                    if (drawn && (taper < shortestTaper || taper > longestTaper))
                        faults.insert(fmt::format("the lane widens or narrows over {:.1f}", taper));
                }
                const auto [from, to] = road.paddocks.front();
                if (inView(road.from) && inView(road.to) && to - from < shortestPaddock)
                    faults.insert(fmt::format("the lane runs at its full width for only {:.1f}", to - from));
            }
        });
    for (const Circuit& circuit : TrackData::circuits()) {
        if (!circuit.layout) continue;
        EXPECT_THAT(withPaddocks, Contains(circuit.code)) << "a pit road";
    }
}

// Every circuit's, and tri-ovals whose two kinks differ: one as the circuit editor makes them, with a longer kink
// before the line than after it, and one with a shorter kink before it and no straight between the two.
std::vector<Shape> everyShape() {
    std::vector<Shape> shapes = everyCircuit();
    shapes.push_back({"an editor's tri-oval", "Charlotte",
                      CircuitLayout{.lanes = 4,
                                    .startLine = 10,
                                    .speedOffset = 20,
                                    .turns = 4,
                                    .type = TrackType::Mid,
                                    .sections = {{{30, 5, 2}, {200, 175, 1}, {200, 140, 1}, {30, 40, 2}}}}});
    shapes.push_back({"kinks that meet", "Charlotte",
                      CircuitLayout{.lanes = 3,
                                    .startLine = 5,
                                    .speedOffset = 40,
                                    .turns = 4,
                                    .type = TrackType::Short,
                                    .sections = {{{0, 30, 4}, {150, 150, 2}, {150, 160, 2}, {20, 20, 1}}}}});
    return shapes;
}

// The pit road's lane keeps beside the track, and beside a tri-oval it runs straight on while the track bulges out
// between the kinks; along the ground it comes away from the track, and back, no faster than a kink bends it, so that
// its edge bends nowhere else, however long each kink is. Through the pace lap and two laps of racing.
TEST_F(SceneryTest, ThePitLaneComesAwayFromTheTrackOnlyAsTheKinksBendIt) {
    constexpr double steepest = 0.03;  // across the track, for a step round the lap
    drawEach(*this, everyShape(), 3, 8, [](TracksideDrawn& trackside, std::string_view, std::set<std::string>& faults) {
        for (const TracksideDrawn::Quad& quad : trackside.quads()) {
            // The picture's first row lies along the pit wall.
            const auto& [nearInner, nearWall, farWall, farInner] = quad.corners;
            if (quad.picture != "the pit road" || nearWall.uv.y != 0 || farWall.uv.y != 0) continue;
            const float moved = farWall.position.x - nearWall.position.x;
            const double from = trackside.lapAt(nearWall.position.y);
            const double steps = trackside.lapAt(farWall.position.y) - from;
            if (std::abs(moved) > steepest * steps + 1e-3) {
                faults.insert(fmt::format("the lane moves {:.2f} across over {:.1f} steps from step {:.0f} of the laps",
                                          moved, steps, from));
            }
        }
    });
}

// The point of the picture that lies at that place of a quad's near or far end.
Vec2 pictureAt(const Vertex& from, const Vertex& to, float x) {
    const float share = (x - from.position.x) / (to.position.x - from.position.x);
    return from.uv + (to.uv - from.uv) * share;
}

// Each picture is laid on the ground without being bent inside a piece, and where one piece of it meets the next along
// the track, each row of the picture that reaches the join goes on beyond it in one of them: the streaks of the grass,
// the asphalt and the pit road's lane run straight on, beside the pit road's tapers and into its paddock as well as
// anywhere else. A taper's lane is cut along its slant rather than bent into a chevron, and the grass beside it lies in
// the same bands as on every other tile.
TEST_F(SceneryTest, TheStreaksOfTheGroundRunStraightOn) {
    drawEveryCircuit(*this, 1, 3, [](TracksideDrawn& trackside, std::string_view, std::set<std::string>& faults) {
        const std::vector<TracksideDrawn::Quad> quads = trackside.quads();
        // Each piece is its picture stretched evenly: its fourth corner shows what the other three foretell.
        for (const TracksideDrawn::Quad& quad : quads) {
            const auto& [first, second, third, fourth] = quad.corners;
            const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
            const Vec2 toSecond = second.position - first.position;
            const Vec2 toThird = third.position - first.position;
            const Vec2 toFourth = fourth.position - first.position;
            const float area = cross(toSecond, toThird);
            if (std::abs(area) < 1e-6F) continue;
            const float bySecond = cross(toFourth, toThird) / area;
            const float byThird = cross(toSecond, toFourth) / area;
            const Vec2 foretold = first.uv + bySecond * (second.uv - first.uv) + byThird * (third.uv - first.uv);
            if (distance(foretold, fourth.uv) > 1e-3F) faults.insert(fmt::format("{} bends", quad.picture));
        }
        // Its far end meets the near ends of those that follow it.
        std::multimap<long, const TracksideDrawn::Quad*> byNearEnd;
        for (const TracksideDrawn::Quad& quad : quads)
            byNearEnd.emplace(std::lround(quad.corners[0].position.y * 1000), &quad);
        for (const TracksideDrawn::Quad& quad : quads) {
            const Vertex& farInner = quad.corners[3];
            const Vertex& farOuter = quad.corners[2];
            const auto [begin, end] = byNearEnd.equal_range(std::lround(farInner.position.y * 1000));
            const auto covering = [&](float x) {
                std::vector<const TracksideDrawn::Quad*> found;
                for (auto next = begin; next != end; ++next) {
                    const auto& [nearInner, nearOuter, nextFar, nextFarInner] = next->second->corners;
                    if (next->second->picture == quad.picture && x > nearInner.position.x + 1e-3F &&
                        x < nearOuter.position.x - 1e-3F)
                        found.push_back(next->second);
                }
                return found;
            };
            for (auto next = begin; next != end; ++next) {
                const auto& nearInner = next->second->corners[0];
                const auto& nearOuter = next->second->corners[1];
                const float from = std::max(farInner.position.x, nearInner.position.x);
                const float to = std::min(farOuter.position.x, nearOuter.position.x);
                if (next->second->picture != quad.picture || to - from < 2e-3F) continue;
                const float x = (from + to) / 2;
                const float row = pictureAt(farInner, farOuter, x).y;
                const bool goesOn = std::ranges::any_of(covering(x), [&](const TracksideDrawn::Quad* after) {
                    return std::abs(pictureAt(after->corners[0], after->corners[1], x).y - row) < 2e-3F;
                });
                if (!goesOn) faults.insert(fmt::format("{} breaks where one piece meets the next", quad.picture));
            }
        }
    });
}

}  // namespace
}  // namespace corvane::test
