/*
 * Runs a Game on a ScriptedPlatform and feeds it pointer, key and text events as a player's device
 * would. Time passes only through runFrame(), by a fixed step, while settle() completes pending
 * work without advancing it. Input methods first find their target with reach(), then send events,
 * and all but hold() and release() run frames before they settle.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "online/play_fab_manager.h"
#include "playtest/reach.h"
#include "rules/track_data.h"
#include "ui_kit/services.h"

namespace corvane::playtest {
namespace {

using Phase = PointerEvent::Phase;

// An upper limit, since runAfterTap() stops sooner when a race opens.
constexpr int framesAfterTap = 2 * ScriptedPlatform::framesPerSecond;

// Also true for types derived from T. It serves as the filter that reach() applies to its
// candidates.
template <class T>
bool isA(const Widget& widget) {
    return dynamic_cast<const T*>(&widget) != nullptr;
}

}  // namespace

// The lock is the first member, so it is tried before a game exists and let go only after the game
// is destroyed. Inverting the seed gives the pilot another one than the game gets.
Driver::Driver(const Options& options) : lock_(options.dataFolder), pilotRandom_(~options.seed) {
    if (lock_.heldByAnother()) {
        throw Failure(fmt::format("Corvane is already running with the save in {}", options.dataFolder.string()));
    }
    // Set before the game is built, because its constructor is already given the platform.
    platform_.wallClock = options.now;
    game_ = std::make_unique<Game>(platform_, GameConfig{.engine = {.programFolder = options.programFolder,
                                                                    .dataFolder = options.dataFolder,
                                                                    .seed = options.seed,
                                                                    .screen = options.screen,
                                                                    .audio = options.audio},
                                                         .installationFile = options.installationFile});
    wait(1);
}

Settings& Driver::settings() const {
    return game_->services().settings;
}

std::string Driver::scene() const {
    return engine().scene().name();
}

// A scene counts as a race when there is track data under its name.
bool Driver::inRace() const {
    return TrackData::find(engine().scene().name()) != nullptr;
}

void Driver::open(std::string_view scene) {
    if (!engine().loadScene(scene)) throw Failure(fmt::format("there is no scene \"{}\"", scene));
    runAfterTap();
}

void Driver::runFrame() {
    // Every answer takes exactly one frame, however long it really takes, so that a run can be repeated.
    game_->services().online.awaitAnswers();
    ++platform_.frames;
    game_->runFrame(1.0 / ScriptedPlatform::framesPerSecond);
}

// Zero seconds run no frame but still settle.
void Driver::wait(double seconds) {
    for (int frames = roundHalfEven(seconds * ScriptedPlatform::framesPerSecond); frames > 0; --frames) runFrame();
    settle();
}

void Driver::settle() {
    game_->finishFrame();
    PlayFabManager& online = game_->services().online;
    // Handling an answer can lead to another request, so this goes on until none is left,
    // finishing the frame after each round.
    while (online.isBusy()) {
        online.awaitAnswers();
        online.poll();
        game_->finishFrame();
    }
}

void Driver::runAfterTap() {
    // This reference turns null once the old scene's root is gone, which is how the loop below
    // notices a change of scene. A tap inside a running race leaves the root alive and so gets the
    // full two seconds.
    const Ref<Object> sceneBefore = &engine().scene().root();
    for (int frame = 0; frame < framesAfterTap; ++frame) {
        runFrame();
        if (!sceneBefore && inRace() && engine().scene().steps() > 0) break;
    }
    settle();
}

std::vector<std::string> Driver::texts(std::string_view within) const {
    Scene& scene = engine().scene();
    // Throws so that a misspelt name is not taken for an object without text.
    if (!within.empty() && !scene.find(within)) throw Failure(fmt::format("there is no object \"{}\"", within));
    std::vector<std::string> texts;
    forEachVisible(scene.ui().root(), [&](const Widget& widget) {
        if (std::string text = widget.shownText(); !text.empty() && liesIn(widget, within)) {
            texts.push_back(std::move(text));
        }
    });
    return texts;
}

std::vector<Control> Driver::controls() const {
    Ui& ui = engine().scene().ui();
    std::vector<Control> controls;
    forEachVisible(ui.root(), [&](Widget& widget) {
        if (widget.isControl() && isReachable(ui, widget)) controls.push_back({widget.name, widget.caption()});
    });
    return controls;
}

// Callers work in the units of the interface; the engine takes pixels.
void Driver::pointer(Phase phase, Vec2 units) {
    // A finger, so that nothing is left looking hovered.
    engine().handle(PointerEvent{phase, units * engine().screen().pixelsPerUnit(), 0});
}

void Driver::tap(std::string_view target, std::string_view within) {
    const Vec2 point = reach(engine().scene().ui(), target, within).point;
    pointer(Phase::Down, point);
    pointer(Phase::Up, point);
    // The Up above ends an earlier hold too, so a later release() must not send another.
    held_.reset();
    runAfterTap();
}

// Runs no frame, so the press lasts for as long as the caller then waits. The point is kept for
// release() to lift at the same place.
void Driver::hold(std::string_view target, std::string_view within) {
    held_ = reach(engine().scene().ui(), target, within).point;
    pointer(Phase::Down, *held_);
    settle();
}

void Driver::release() {
    // The exchange empties held_, so a second release, or one without a hold, only settles.
    if (const auto point = std::exchange(held_, std::nullopt)) pointer(Phase::Up, *point);
    settle();
}

void Driver::type(std::string_view target, std::string_view text) {
    const Vec2 point = reach(engine().scene().ui(), target, {}, isA<InputField>).point;
    pointer(Phase::Down, point);
    pointer(Phase::Up, point);
    // Selects what the field holds, so that the new text replaces it and is not added to it.
    engine().handle(KeyEvent{KeyCode::SelectAll});
    engine().handle(TextEvent{std::string(text)});
    runFrame();
    settle();
}

void Driver::slide(std::string_view target, int value) {
    // The isA<Slider> filter is what makes this static_cast valid.
    const auto& slider = static_cast<Slider&>(*reach(engine().scene().ui(), target, {}, isA<Slider>).control);
    const Vec2 to = slider.toScreen() * slider.knobAt(value);
    // The drag starts on the knob where it stands now and ends where it would stand at the new
    // value.
    pointer(Phase::Down, slider.toScreen() * slider.knobAt(slider.value()));
    pointer(Phase::Move, to);
    pointer(Phase::Up, to);
    runFrame();
    settle();
}

void Driver::press(KeyCode key) {
    engine().handle(KeyEvent{key, true});
    engine().handle(KeyEvent{key, false});
    runAfterTap();
}

// Draws the present state without running a frame, so a picture does not disturb the run.
Image Driver::shot() const {
    return rasterize(engine().draw());
}

}  // namespace corvane::playtest
