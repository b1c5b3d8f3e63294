/*
 * Gives tests a whole engine on a scripted platform, with helpers that add widgets, let time pass
 * and send input. Positions are in screen units throughout, as onScreen() answers them and touch()
 * takes them.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "playtest/scripted_platform.h"
#include "support/temp_folder.h"

namespace corvane::test {

// A test of the engine or the UI kit alone, in an empty scene at 1280 by 720.
class Stage : public testing::Test {
protected:
    using Phase = PointerEvent::Phase;

    Scene& scene() { return engine.scene(); }

    template <class Node>
    auto& put(Node&& node) {
        // Laid out at once, so the widget has its bounds before any frame runs.
        auto& widget = scene().ui().screen().append(node);
        scene().ui().layOut();
        return widget;
    }

    void run(double seconds) {
        // Time passes in whole frames of a sixtieth: 0.25 seconds is 15 frames, and less than half
        // a frame is none.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) engine.runFrame(1.0 / 60);
    }

    Rect onScreen(const Widget& widget) {
        scene().ui().layOut();
        return widget.toScreen().bounds(widget.localRect());
    }

    void touch(Phase phase, Vec2 at, int finger = 0) {
        // The engine takes pixels, so units are scaled here.
        engine.handle(PointerEvent{phase, at * engine.screen().pixelsPerUnit(), finger});
    }
    void tap(Vec2 at) {
        touch(Phase::Down, at);
        touch(Phase::Up, at);
    }
    void tap(const Widget& widget) { tap(onScreen(widget).centre()); }
    void press(KeyCode key) {
        engine.handle(KeyEvent{key, true});
        engine.handle(KeyEvent{key, false});
    }

    // Declared before the engine, which is built on it and so must be destroyed first.
    playtest::ScriptedPlatform platform;
    Engine engine{platform, {.programFolder = buildFolder()}};
};

}  // namespace corvane::test
