#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/style.h"

namespace corvane {

class Fonts;
struct TextLayout;

// Records one frame's drawing. Coordinates start as layout units from the top left corner of the screen. Textures
// must live until the frame has been shown. Consecutive calls with one texture, blend and clip cost one draw call.
class Canvas {
    struct State {
        Affine toPixels;
        Rect clip;
        float alpha = 1;
        float pixelsPerUnit = 1;  // toPixels' scale, but for animations
    };

public:
    // Undoes transform(), clip() and fade() when it goes out of scope.
    class Saved {
    public:
        explicit Saved(Canvas& canvas) : canvas_(canvas), state_(canvas.state_) {}
        ~Saved() { canvas_.state_ = state_; }
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;

    private:
        Canvas& canvas_;
        State state_;
    };

    Canvas(DrawList& list, Fonts& fonts, float pixelsPerUnit);

    // Enters a space of its own, such as a camera's.
    void transform(const Affine& local);
    // Likewise, for a passing effect: text and pictures keep their resolution.
    void animate(const Affine& local);
    void clip(const Rect& rect);
    void fade(float opacity) { state_.alpha *= opacity; }

    const Affine& toPixels() const { return state_.toPixels; }
    bool sees(const Rect& rect) const { return !state_.toPixels.bounds(rect).intersection(state_.clip).empty(); }

    // Shapes have smooth edges.
    void fill(const Rect& rect, Color color, float radius = 0) { box(rect, {.fill = color, .radius = radius}); }
    void box(const Rect& rect, const BoxStyle& style);
    void circle(Vec2 centre, float radius, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);
    void convexPolygon(std::span<const Vec2> corners, Color color);

    struct ImageStyle {
        Color tint = colors::white;
        Rect uv{0, 0, 1, 1};
        float radius = 0;
        Blend blend = Blend::Alpha;
    };
    void image(const Texture& texture, const Rect& rect) { image(texture, rect, ImageStyle()); }
    void image(const Texture& texture, const Rect& rect, const ImageStyle& style);

    // Raw triangles. The texture may be null.
    void mesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend = Blend::Alpha);
    // Four corners in order.
    void quad(const Texture* texture, std::span<const Vertex, 4> corners, Blend blend = Blend::Alpha);

    void text(std::string_view text, const Rect& rect, const TextStyle& style);
    void text(const TextLayout& layout, const Rect& rect, const TextStyle& style);

private:
    // Returns the index that the next vertex will have.
    int beginBatch(const Texture* texture, Blend blend);
    void addVertex(Vec2 pixel, Color color, Vec2 uv = {});
    void addTriangle(int a, int b, int c);
    void addRing(int inner, int outer, int count);

    Rect snappedToPixels(const Rect& rect) const;
    void traceBox(const Rect& rect, float radius, float slant);
    void fillPath(const Texture* texture, Blend blend);
    void strokePath(Color color, float width);
    void addPathLoop(float outset, float opacity);

    DrawList& list_;
    Fonts& fonts_;
    State state_;
    std::vector<Vertex> path_;  // a convex outline, in local coordinates
};

}  // namespace corvane
