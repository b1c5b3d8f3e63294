/*
 * Checks how the engine runs a scene: the order of callbacks, fixed steps shown smoothly at any
 * frame rate, pauses, timers, and what becomes of work left behind by destroyed objects. The tests
 * drive the engine by hand with runFrame or run, so elapsed time is exactly what they pass in.
 * Fifty steps make a second, and most expected figures follow from that. A last test covers how
 * textures are found by name.
 */
#include "engine/gfx/canvas.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"
#include "engine/gfx/particles.h"
#include "engine/resources.h"
#include "support/stage.h"

namespace corvane {
namespace {

using Scenes = test::Stage;

// Writes each callback and its owner's letter to a log shared by all recorders, so that one string
// shows the order across objects.
class Recorder : public Component {
public:
    Recorder(std::string& log, char name) : log_(log), name_(name) {}

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step"); }
    void afterStep() override { note("after"); }
    void onFrame() override { note("frame"); }
    void onGui(Gui&) override { note("gui"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* call) { log_ += std::string(call) + name_ + ' '; }

    std::string& log_;
    char name_;
};

// Moves one unit a step, or 50 a second, and asks for its shown position to be blended between
// steps.
struct Mover : Component {
    void onStart() override { object().interpolate(); }
    void onStep() override { object().transform.position.z += 1; }
};

TEST_F(Scenes, CallbacksComeInTheirOrderAndScenesChangeAfterTheFrame) {
    std::string log;
    engine.addScene("Menus/First", [&](Scene& scene) {
        scene.create("A").add<Recorder>(log, 'A');
        scene.create("B").add<Recorder>(log, 'B');
    });
    engine.addScene("Second", [](Scene&) {});
    // A scene is found by its full name after the folder, not by just any ending.
    EXPECT_FALSE(engine.loadScene("irst"));
    ASSERT_TRUE(engine.loadScene("First"));
    // loadScene only asks for the change; this carries it out. The new scene is created, started
    // and given one gui pass, with no step or frame yet.
    engine.changeScene();
    EXPECT_EQ(std::exchange(log, ""), "createA createB startA startB guiA guiB ");

    scene().find("B")->setActive(false);
    // The timer fires during the frame, yet A finishes that frame before the scene goes. B is
    // inactive and gets no calls but is still destroyed.
    scene().find("A")->components().front()->after(0.01F, [&] { engine.loadScene("Second"); });
    engine.runFrame(0.02);
    EXPECT_EQ(log, "stepA afterA frameA guiA destroyA destroyB ");
    EXPECT_EQ(scene().name(), "Second");
}

TEST_F(Scenes, MotionIsEvenAtEveryFrameRate) {
    for (const int rate : {30, 60, 120}) {
        Object& car = scene().create("Car");
        car.add<Mover>();
        // Lets a few steps pass first, so there are two positions to blend between.
        run(0.1);
        for (int frame = 0; frame < rate; ++frame) {
            const float before = car.shownTransform().position.z;
            engine.runFrame(1.0 / rate);
            // At 120 frames a second many frames contain no step, yet each must show 50 / 120 =
            // 0.417 of movement.
            ASSERT_NEAR(car.shownTransform().position.z - before, 50.0 / rate, 1e-3) << rate;
        }
    }
}

TEST_F(Scenes, APauseHoldsWhatMovesWhereItWasShown) {
    Object& car = scene().create("Car");
    car.add<Mover>();
    run(0.1);
    // Paused and resumed at every point between two steps, the car neither leaps nor steps back.
    for (int frame = 0; frame < 6; ++frame) {
        engine.runFrame(1.0 / 60);
        const float shown = car.shownTransform().position.z;
        scene().timeScale = 0;
        // Half a second would be 25 steps, but the shown position must stay exactly where it was,
        // even partway between two steps.
        run(0.5);
        ASSERT_FLOAT_EQ(car.shownTransform().position.z, shown) << frame;
        scene().timeScale = 1;
        engine.runFrame(1.0 / 60);
        // The first frame after the pause moves by one frame's worth, with none of the paused time
        // made up.
        ASSERT_NEAR(car.shownTransform().position.z - shown, 50.0 / 60, 1e-3) << frame;
    }
}

// A frame between two steps shows the particles as they stood then: one thrown at the last step is not out yet.
TEST_F(Scenes, ParticlesAreDrawnWhereTheyStoodWhenTheFrameFalls) {
    ParticleSystem sparks({.capacity = 1});
    sparks.emit({.position = {10, 10}, .velocity = {50, 0}, .size = 0.5F});
    // Draws into a fresh list and averages the corners to get the particle's centre, or nothing if
    // no corners were drawn. The division happens inside the loop, so an empty list never divides
    // by zero.
    const auto drawn = [&](float secondsAgo) {
        DrawList list;
        list.clear(100, 100, colors::black);
        Canvas canvas(list, engine.fonts(), 1);
        sparks.draw(canvas, secondsAgo);
        Vec2 centre{};
        for (const Vertex& corner : list.vertices) centre += corner.position / static_cast<float>(list.vertices.size());
        return list.vertices.empty() ? std::nullopt : std::optional(centre);
    };
    EXPECT_EQ(drawn(0.01F), std::nullopt);
    EXPECT_EQ(drawn(0), Vec2(10, 10));
    sparks.advance(stepSeconds);
    // The particle is 0.02 seconds old, so 0.01 ago it had flown 50 * 0.01 = 0.5. Looking back
    // 0.05 reaches a time before it was thrown.
    EXPECT_EQ(drawn(0.01F), Vec2(10.5F, 10));
    EXPECT_EQ(drawn(0.05F), std::nullopt);
}

TEST_F(Scenes, AStallIsNotCaughtUpWithAndTimeScaleZeroStopsOnlyTheSteps) {
    engine.runFrame(30);
    // However long the frame, at most five steps are run, a tenth of a second; the rest is
    // dropped.
    EXPECT_EQ(scene().steps(), 5);

    scene().timeScale = 0;
    int passes = 0;
    scene().create("Main").add<Component>().every(1, [&] { ++passes; });
    run(2.5);
    EXPECT_EQ(scene().steps(), 5);
    // Timers ignore the time scale. The first pass comes at once, so 2.5 seconds hold those at 0,
    // 1 and 2.
    EXPECT_EQ(passes, 3);
}

TEST_F(Scenes, NothingRunsForAnObjectThatIsGone) {
    Object& parent = scene().create("Parent");
    Object& child = parent.adopt(std::make_unique<Object>("Child"));
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // Leaves a timer, a tween and a guarded callback pending on the child, none of which may run
    // once it is gone.
    child.add<Component>().after(0.1F, count);
    scene().tweens().move(child, child.transform.yaw, 90.0F, {0.1F}, count);
    auto answer = child.lifetime().guard(count);
    const Ref<Object> ref = &child;

    // The parent is destroyed from within a callback of its own component, and takes the child
    // with it. From here on only the Ref may be asked about the child.
    parent.add<EachFrame>([&parent] { parent.destroy(); });
    run(1);
    answer();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(scene().find("Child"));
}

TEST(Resources, HandMadeContentGoesFirstAndBadNamesOrFilesAreNone) {
    const test::TempFolder folder;
    const std::string png = encodePng(Image(2, 1, colors::white));
    folder.write("generated/pictures/Icons/a.png", png);
    folder.write("generated/pictures/b.png", png);
    // The same name exists in both places with different widths, so 7 shows that the one under
    // content wins.
    folder.write("content/b.png", encodePng(Image(7, 1)));
    folder.write("content/cut.png", png.substr(0, png.size() / 2));
    folder.write("outside.png", png);

    Resources resources(folder.path());
    // Asking twice gives the same texture, not a second copy.
    EXPECT_EQ(resources.texture("Icons/a"), resources.texture("Icons/a"));
    EXPECT_EQ(resources.texture("Icons/a")->image().width, 2);
    EXPECT_EQ(resources.texture("b")->image().width, 7);
    const std::string absolute = folder.path() / "outside";
    // outside.png does exist beside the content folder, so the two names leading there fail
    // because of the name itself and not for want of a file.
    for (const char* name : {"missing", "cut", "../outside", "", absolute.c_str()}) {
        EXPECT_FALSE(resources.texture(name)) << name;
    }
}

}  // namespace
}  // namespace corvane
