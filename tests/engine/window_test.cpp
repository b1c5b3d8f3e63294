/*
 * Checks the two decisions of the window code that need no window. One is where the first window
 * goes on a display, worked out from the display's usable rectangle. The other is what a key event
 * of SDL means: a switch of full screen, input for the game, or neither. Both are plain calls on
 * values made up here, so no display is opened.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(FirstWindow, IsTheLargest16By9WithinNineTenthsOfTheDisplayCentred) {
    struct Case {
        DesktopRect usable;
        Screen size;
        std::pair<int, int> corner;
    };
    // For 1024 by 768, nine tenths are 921.6 by 691.2. The largest whole multiple of 16 by 9
    // inside is 57 times, 912 by 513, and halving what is left over gives the corner 56, 127,
    // rounded down. On the second display the corner starts from that display's own 1920: 1920 +
    // (1920 - 1664) / 2 = 2048.
    const Case cases[] = {
        {{0, 0, 1024, 768}, {912, 513}, {56, 127}},
        {{0, 0, 1920, 1080}, {1728, 972}, {96, 54}},
        {{0, 0, 1366, 768}, {1216, 684}, {75, 42}},
        {{0, 0, 2560, 1440}, {2304, 1296}, {128, 72}},
        {{0, 0, 1080, 1920}, {960, 540}, {60, 690}},
        // A second display, less its task bar.
        {{1920, 0, 1920, 1040}, {1664, 936}, {2048, 52}},
        // Never below the smallest window, and never with its title bar off the display.
        {{0, 0, 600, 400}, {640, 360}, {0, 20}},
    };
    for (const auto& [usable, size, corner] : cases) {
        const FirstWindow first = firstWindowOn(usable);
        EXPECT_EQ(first.size.width, size.width) << usable.width << "x" << usable.height;
        EXPECT_EQ(first.size.height, size.height) << usable.width << "x" << usable.height;
        EXPECT_EQ(first.corner, corner) << usable.width << "x" << usable.height;
    }

    // No rectangle and an empty one are treated alike: a fixed size and no corner.
    for (const auto unreadable : {std::optional<DesktopRect>{}, std::optional<DesktopRect>{DesktopRect{}}}) {
        const FirstWindow first = firstWindowOn(unreadable);
        EXPECT_EQ(first.size.width, 1280);
        EXPECT_EQ(first.size.height, 720);
        EXPECT_FALSE(first.corner) << "the system centres it";
    }
}

// Fills in an event as SDL would report it. The state has to agree with the type, and the fields
// not named here stay zero.
SDL_KeyboardEvent keyEvent(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_KeyboardEvent event{};
    event.type = type;
    event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.repeat = repeat ? 1 : 0;
    event.keysym.sym = code;
    event.keysym.scancode = SDL_GetScancodeFromKey(code);
    event.keysym.mod = mod;
    return event;
}

TEST(WindowKeys, F11AndAltEnterSwitchFullScreenOnceAndNoScreenHearsThem) {
    struct Case {
        const char* what;
        SDL_KeyboardEvent event;
        bool switches;
        std::optional<KeyEvent> input;
    };
    // Keys that switch full screen are kept from the game, also while held or let go, so each case
    // expects a switch, an input or neither, but not both. Num Lock beside Alt makes no
    // difference. An Enter let go is passed on even with Alt down, since Alt may have been pressed
    // after Enter.
    const Case cases[] = {
        {"F11", keyEvent(SDL_KEYDOWN, SDLK_F11), true, {}},
        {"F11 held", keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, true), false, {}},
        {"F11 let go", keyEvent(SDL_KEYUP, SDLK_F11), false, {}},
        {"left Alt+Enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true, {}},
        {"right Alt+Enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT | KMOD_NUM), true, {}},
        {"Alt+keypad Enter", keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT), true, {}},
        {"Alt+Enter held", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, true), false, {}},
        {"Alt alone", keyEvent(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT), false, {}},
        // Enter works wherever the game has a use for it.
        {"Enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN), false, KeyEvent{KeyCode::Enter}},
        {"Shift+Enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LSHIFT), false, KeyEvent{KeyCode::Enter}},
        {"Enter held", keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_NONE, true), false,
         KeyEvent{KeyCode::Enter, true, true}},
        // Whatever a button held by Enter is, a release lets it go.
        {"Enter let go with Alt", keyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), false, KeyEvent{KeyCode::Enter, false}},
        {"Alt+Escape", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_LALT), false, KeyEvent{KeyCode::Escape}},
    };
    for (const auto& [what, event, switches, input] : cases) {
        const KeyAction action = actionOf(event);
        EXPECT_EQ(action.switchesFullScreen, switches) << what;
        EXPECT_EQ(action.input.has_value(), input.has_value()) << what;
        // A failed EXPECT does not end the test, so both must be known to hold a value before they
        // are read.
        if (action.input && input) {
            EXPECT_EQ(action.input->key, input->key) << what;
            EXPECT_EQ(action.input->down, input->down) << what;
            EXPECT_EQ(action.input->repeat, input->repeat) << what;
        }
    }
}

}  // namespace
}  // namespace corvane
