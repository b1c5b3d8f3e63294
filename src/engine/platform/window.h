#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/engine.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace corvane {

class Texture;
struct Image;

// The desktop window. It must outlive every texture that it has shown.
class Window {
public:
    // Null, with a console line, when there is no display.
    static std::unique_ptr<Window> open(const char* title, Screen size = {});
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
    Vec2 mousePixels(int x, int y) const;
    SDL_Texture* upload(const Texture& texture);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point frameDue_ = lastFrame_;
    void (*flushOpenGl_)() = nullptr;  // with SDL's OpenGL renderer
};

}  // namespace corvane
