#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

constexpr Screen smallestWindow{640, 360};
constexpr int heapKeptFree = 8 << 20;

std::optional<KeyCode> keyOf(const SDL_Keysym& key) {
    if (key.mod & KMOD_CTRL) {
        if (key.sym == SDLK_v) return KeyCode::Paste;
        if (key.sym == SDLK_a) return KeyCode::SelectAll;
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_a: return KeyCode::A;
        case SDLK_d: return KeyCode::D;
        case SDLK_s: return KeyCode::S;
        default: return std::nullopt;
    }
}

std::optional<DesktopRect> usableDisplay() {
    SDL_Rect bounds;
    // Without a window manager nothing is set aside, and the usable part may not be told.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        if (SDL_GetDisplayBounds(0, &bounds) != 0) return std::nullopt;
    }
    return DesktopRect{bounds.x, bounds.y, bounds.w, bounds.h};
}

PointerEvent::Phase phaseOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return PointerEvent::Phase::Down;
    return type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP ? PointerEvent::Phase::Up : PointerEvent::Phase::Move;
}

// Software OpenGL sets each triangle up on this thread, but fills none before it is flushed. Handing over the opaque
// ground, which is most of the pixels, as soon as it is sent, and then every so many triangles, lets its filling
// threads work while this one sets up the rest: in a pile-up most of a frame is spent here.
constexpr int trianglesBetweenFlushes = 1500;

SDL_BlendMode blendModeOf(Blend blend) {
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : blend == Blend::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

FirstWindow firstWindowOn(std::optional<DesktopRect> usable) {
    if (!usable || usable->width <= 0 || usable->height <= 0) return {};
    // In whole steps of 16 by 9, so that the window is 16:9 to the pixel.
    const int steps =
        std::max(std::min(usable->width * 9 / 10 / 16, usable->height * 9 / 10 / 9), smallestWindow.width / 16);
    const Screen size{steps * 16, steps * 9};
    // One larger than the display keeps its title bar within reach.
    return {size, std::pair{usable->x + std::max((usable->width - size.width) / 2, 0),
                            usable->y + std::max((usable->height - size.height) / 2, 0)}};
}

KeyAction actionOf(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    const bool down = key.type == SDL_KEYDOWN;
    if (code == SDLK_F11 || (enter && down && (key.keysym.mod & KMOD_ALT))) {
        // Held, it switches once.
        return {.switchesFullScreen = down && key.repeat == 0};
    }
    if (const auto game = keyOf(key.keysym)) return {.input = KeyEvent{*game, down, key.repeat != 0}};
    return {};
}

std::unique_ptr<Window> Window::open(const char* title, std::optional<Screen> size) {
    // Software OpenGL takes and frees megabytes in every frame, and getting them back from the system each time costs
    // more than the drawing does.
    mallopt(M_TRIM_THRESHOLD, heapKeptFree);
    // Its threads would each keep a heap of their own besides.
    mallopt(M_ARENA_MAX, 1);

    // Fingers and the mouse each come once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without this, SDL's OpenGL renderer compiles a dozen shader programs at start, most of them for video formats
    // that the game never shows. The fixed pipeline draws the very same pixels, and software OpenGL then holds 10 MB
    // less.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    // Software OpenGL fills with a thread for each core, and a frame is done when the last of them is. This thread
    // sets the next triangles up meanwhile and the sound mixes on another, so with every core taken now and then a
    // filling thread loses its core in the middle of a frame, which then takes twice as long. A player's own count
    // stands.
    if (const unsigned cores = std::thread::hardware_concurrency(); cores > 2 && !SDL_getenv("LP_NUM_THREADS"))
        SDL_setenv("LP_NUM_THREADS", std::to_string(cores - 2).c_str(), 0);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        // With no display SDL falls back on a window that nobody can see or close.
        if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_SetError("there is no display");
        } else {
            const FirstWindow first = size ? FirstWindow{*size} : firstWindowOn(usableDisplay());
            const auto [x, y] =
                first.corner.value_or(std::pair<int, int>(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED));
            window = SDL_CreateWindow(title, x, y, first.size.width, first.size.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        }
    }
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        logLine("Cannot open a window: {}", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, smallestWindow.width, smallestWindow.height);
    SDL_ShowWindow(window);
    auto made = std::unique_ptr<Window>(new Window(window, renderer));
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name == std::string_view("opengl"))
        made->flushOpenGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    return made;
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Screen Window::screen() const {
    Screen size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void Window::setIcon(const Image& image) {
    auto pixels = image.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

bool Window::pump(Engine& engine) {
    const bool typing = engine.scene().ui().focus() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) engine.resize(screen());
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && actionOf(event.key).switchesFullScreen) {
            switchFullScreen();
            engine.resize(screen());
        }
        if (const auto input = translate(event)) engine.handle(*input);
    }
    return true;
}

void Window::switchFullScreen() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
        if (SDL_SetWindowFullscreen(window_, 0) != 0) logLine("Cannot leave full screen: {}", SDL_GetError());
        // Put back where it was, which nothing else does without a window manager.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    // Without a window manager nobody answers the request for full screen, so the window covers the display itself
    // first.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    }
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logLine("Cannot switch to full screen: {}", SDL_GetError());
    }
}

std::optional<InputEvent> Window::translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION: return PointerEvent{phaseOf(event.type), mousePixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return PointerEvent{phaseOf(event.type), mousePixels(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return WheelEvent{mousePixels(event.wheel.mouseX, event.wheel.mouseY),
                              event.wheel.preciseX - event.wheel.preciseY};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touchpad reports fingers too, but they are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            const Vec2 size{screen().width, screen().height};
            return PointerEvent{phaseOf(event.type), Vec2{event.tfinger.x, event.tfinger.y} * size,
                                event.tfinger.fingerId};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = actionOf(event.key).input) return *key;
            break;
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            break;
        default: break;
    }
    return std::nullopt;
}

// On a high-density display the mouse moves in points, which are larger than pixels.
Vec2 Window::mousePixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return Vec2{x, y} * Vec2{screen().width, screen().height} / Vec2{std::max(width, 1), std::max(height, 1)};
}

SDL_Texture* Window::upload(const Texture& texture) {
    const Image& image = texture.image();
    if (!texture.upload_) {
        SDL_Texture* made =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!made) return nullptr;
        SDL_SetTextureScaleMode(made, texture.filter() == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        texture.upload_ = std::shared_ptr<SDL_Texture>(made, SDL_DestroyTexture);
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.upload_.get());
    if (std::exchange(texture.uploadedVersion_, texture.version_) != texture.version_) {
        SDL_UpdateTexture(uploaded, nullptr, image.pixels.data(), image.width * 4);
    }
    return uploaded;
}

void Window::show(const DrawList& list) {
    static_assert(sizeof(Color) == sizeof(SDL_Color));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g, list.background.b, 255);
    SDL_RenderClear(renderer_);

    bool ground = true;
    int unflushed = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (flushOpenGl_ &&
            ((ground && batch.blend != Blend::Opaque && unflushed > 0) || unflushed >= trianglesBetweenFlushes)) {
            SDL_RenderFlush(renderer_);
            flushOpenGl_();
            unflushed = 0;
        }
        ground = ground && batch.blend == Blend::Opaque;
        if (batch.indexCount == 0 || batch.clip.empty()) continue;
        unflushed += batch.indexCount / 3;
        const SDL_Rect clip{static_cast<int>(batch.clip.x), static_cast<int>(batch.clip.y),
                            static_cast<int>(batch.clip.width), static_cast<int>(batch.clip.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture, blendModeOf(batch.blend));
        SDL_SetRenderDrawBlendMode(renderer_, blendModeOf(batch.blend));
        const Vertex& first = list.vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }
    SDL_RenderPresent(renderer_);
}

void Window::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

double Window::awaitFrame(int framesPerSecond) {
    // A little early, so that a display of the same rate sets the pace and no refresh is missed.
    constexpr double margin = 0.98;
    frameDue_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(margin / framesPerSecond));
    frameDue_ = std::max(frameDue_, Clock::now());
    std::this_thread::sleep_until(frameDue_);
    const auto now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace corvane
