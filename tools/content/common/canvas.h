#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "common/path.h"
#include "engine/core/color.h"

struct _cairo;          // NOLINT(bugprone-reserved-identifier)
struct _cairo_pattern;  // NOLINT(bugprone-reserved-identifier)

namespace corvane::content {

class Generator;

// What a shape is filled with: a colour or a gradient.
class Paint {
public:
    struct Stop {
        float at = 0;
        Color color;
    };

    Paint(Color color);  // NOLINT(google-explicit-constructor): a colour is a paint.
    static Paint linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops);
    static Paint linear(Vec2 from, Vec2 to, Color first, Color last) {
        return linear(from, to, {{0, first}, {1, last}});
    }
    static Paint radial(Vec2 centre, float radius, std::initializer_list<Stop> stops);

private:
    friend class Canvas;
    Paint(_cairo_pattern* pattern, std::initializer_list<Stop> stops);

    std::shared_ptr<_cairo_pattern> pattern_;
};

enum class Ends { Round, Square };

// A picture being drawn with Cairo, transparent at first; x runs to the right and y down. For one thread at a time.
class Canvas {
public:
    // Undoes a transform or a clip when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(_cairo* context) : context_(context) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        _cairo* context_;
    };

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect area() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

    Scope transformed(const Affine& map);
    Scope clipped(const Path& shape);
    // Meanwhile drawing wipes the picture clear instead of adding to it.
    Scope erasing();
    // Meanwhile drawing lands only on what is drawn already.
    Scope overlaying();

    // Covers everything inside the clip.
    void cover(const Paint& paint);
    void fill(const Path& shape, const Paint& paint);
    void stroke(const Path& shape, const Paint& paint, float width, Ends ends = Ends::Round);
    void dash(const Path& shape, const Paint& paint, float width, float on, float off);
    // Fills `shape` inside a border `width` wide that lies wholly outside it.
    void fillOutlined(const Path& shape, const Paint& paint, const Paint& border, float width);
    // Draws `other` with its top left corner at the origin.
    void draw(const Canvas& other, float opacity = 1);

    // What has been drawn at a point, where that is opaque; transparent outside the picture.
    Color colorAt(Vec2 point) const;

    // Throws when the drawing or the writing failed.
    void save(const std::filesystem::path& file) const;

private:
    void trace(const Path& shape);

    int width_;
    int height_;
    std::unique_ptr<_cairo, void (*)(_cairo*)> context_;
};

// Has `generator` write the picture resource `name` ("Icons/gear"). What `draw` refers to must outlive the run.
void addPicture(Generator& generator, std::string_view name, int width, int height, std::function<void(Canvas&)> draw);

}  // namespace corvane::content
