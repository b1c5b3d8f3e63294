#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/engine.h"

struct SDL_KeyboardEvent;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace corvane {

class Texture;
struct Image;

// A part of the desktop, in the coordinates that windows are placed in.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const DesktopRect&) const = default;
};

// Where the first window opens, given the part of the display that windows may take: the largest 16:9 size within
// nine tenths of it, but never below 640x360, centred and with its top left corner on the display. A display whose
// size cannot be read gets a 1280x720 window where the system centres it, which is no corner.
struct FirstWindow {
    Screen size;
    std::optional<std::pair<int, int>> corner;
};
FirstWindow firstWindowOn(std::optional<DesktopRect> usable);

// What a key does. F11 and Alt+Enter switch between a window and full screen, and no screen hears of them; the other
// keys that the game has a use for reach it.
struct KeyAction {
    bool switchesFullScreen = false;
    std::optional<KeyEvent> input;
};
KeyAction actionOf(const SDL_KeyboardEvent& key);

// The desktop window. It must outlive every texture that it has shown.
class Window {
public:
    // Null, with a console line, when there is no display. Without a size, the window fits the display.
    static std::unique_ptr<Window> open(const char* title, std::optional<Screen> size = std::nullopt);
    ~Window();

    Screen screen() const;
    void setIcon(const Image& image);

    // Hands the engine what has happened since the last call. False once the player has closed the window.
    bool pump(Engine& engine);
    void show(const DrawList& list);
    // Waits until everything shown has really been drawn, which benchmarks need.
    void finish();

    // Sleeps until the next frame is due at that rate. Answers the seconds since the last call.
    double awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    std::optional<InputEvent> translate(const SDL_Event& event) const;
    // Between a window and borderless full screen on the display that it is on.
    void switchFullScreen();
    Vec2 mousePixels(int x, int y) const;
    SDL_Texture* upload(const Texture& texture);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point frameDue_ = lastFrame_;
    void (*flushOpenGl_)() = nullptr;  // with SDL's OpenGL renderer
    DesktopRect windowed_;             // while in full screen
};

}  // namespace corvane
