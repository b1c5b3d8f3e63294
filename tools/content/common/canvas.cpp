/*
 * Draws vector shapes into an ARGB image in memory through Cairo and writes the result as a PNG.
 * Shapes are traced into the context's current path, which the fill, stroke or clip that follows
 * uses up. Transforms, clips and drawing modes save the context's state and hand back a Scope that
 * restores it, so scopes must end in the reverse of the order they began and before their canvas
 * does. Cairo remembers the first error on a context, and it comes to light on saving.
 */
#include "common/canvas.h"

#include <cairo.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "common/generator.h"

namespace corvane::content {
namespace {

constexpr double fullChannel = 255;

cairo_t* createContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface. Dropping this one leaves the context as
    // sole owner, so destroying the context frees the image too.
    cairo_surface_destroy(surface);
    return context;
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

Paint::Paint(Color color)
    : Paint(cairo_pattern_create_rgba(color.r / fullChannel, color.g / fullChannel, color.b / fullChannel,
                                      color.a / fullChannel),
            {}) {}

// Takes ownership of the pattern, and copies of a Paint share it. Stops are only for gradients:
// Cairo puts a solid pattern into an error state if given one, which is why the colour constructor
// passes none.
Paint::Paint(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, color] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r / fullChannel, color.g / fullChannel,
                                          color.b / fullChannel, color.a / fullChannel);
    }
}

Paint Paint::linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(Vec2 centre, float radius, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

Canvas::Scope::~Scope() {
    cairo_restore(context_);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), context_(createContext(width, height), cairo_destroy) {}

// The map applies to coordinates before whatever transform is already in force. With axes (2, 0)
// and (0, 2) and origin (10, 0), the point (3, 1) lands at (16, 2) in the surrounding space.
Canvas::Scope Canvas::transformed(const Affine& map) {
    const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    cairo_save(context_.get());
    cairo_transform(context_.get(), &matrix);
    return Scope(context_.get());
}

Canvas::Scope Canvas::clipped(const Path& shape) {
    cairo_save(context_.get());
    trace(shape);
    // Narrows the clip already in force rather than replacing it, so nested clips leave only their
    // overlap.
    cairo_clip(context_.get());
    return Scope(context_.get());
}

Canvas::Scope Canvas::erasing() {
    cairo_save(context_.get());
    // Only the paint's opacity counts here, not its colour: a half-opaque paint leaves half of
    // what was there.
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_DEST_OUT);
    return Scope(context_.get());
}

Canvas::Scope Canvas::overlaying() {
    cairo_save(context_.get());
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_ATOP);
    return Scope(context_.get());
}

void Canvas::cover(const Paint& paint) {
    cairo_set_source(context_.get(), paint.pattern_.get());
    cairo_paint(context_.get());
}

void Canvas::fill(const Path& shape, const Paint& paint) {
    trace(shape);
    cairo_set_source(context_.get(), paint.pattern_.get());
    cairo_fill(context_.get());
}

void Canvas::stroke(const Path& shape, const Paint& paint, float width, Ends ends) {
    cairo_t* context = context_.get();
    trace(shape);
    cairo_set_source(context, paint.pattern_.get());
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, ends == Ends::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context, ends == Ends::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(context);
}

void Canvas::dash(const Path& shape, const Paint& paint, float width, float on, float off) {
    const double lengths[] = {on, off};
    cairo_set_dash(context_.get(), lengths, 2, 0);
    stroke(shape, paint, width, Ends::Square);
    // The dash pattern stays on the context until changed, so without this later strokes would
    // come out dashed.
    cairo_set_dash(context_.get(), nullptr, 0, 0);
}

void Canvas::fillOutlined(const Path& shape, const Paint& paint, const Paint& border, float width) {
    // A stroke is centred on the outline, so a border of 3 needs a stroke of 6, whose inner half
    // the fill then covers. The fill has to come second, and a translucent one lets that inner
    // half show through.
    stroke(shape, border, width * 2);
    fill(shape, paint);
}

void Canvas::draw(const Canvas& other, float opacity) {
    cairo_set_source_surface(context_.get(), cairo_get_target(other.context_.get()), 0, 0);
    cairo_paint_with_alpha(context_.get(), opacity);
}

Color Canvas::colorAt(Vec2 point) const {
    double x = point.x;
    double y = point.y;
    cairo_user_to_device(context_.get(), &x, &y);
    // Tested after the current transform is applied and before the casts, which would turn -0.5
    // into 0 and so into a pixel of the picture.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    cairo_surface_t* surface = cairo_get_target(context_.get());
    cairo_surface_flush(surface);
    // Rows are a stride apart, which may be more than four bytes per pixel. With a stride of 400,
    // the point (3.7, 2.2) reads from 2 * 400 + 3 * 4 = 812.
    const int offset = static_cast<int>(y) * cairo_image_surface_get_stride(surface) + static_cast<int>(x) * 4;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, cairo_image_surface_get_data(surface) + offset, sizeof pixel);
    return Color::rgb(pixel);
}

void Canvas::save(const std::filesystem::path& file) const {
    // After an error Cairo ignores further drawing on the context, so this one check covers every
    // call made since the canvas was created.
    check(cairo_status(context_.get()));
    check(cairo_surface_write_to_png(cairo_get_target(context_.get()), file.c_str()));
}

// Adds to the current path without clearing it first, so each caller must finish with a Cairo call
// that consumes the path.
void Canvas::trace(const Path& shape) {
    cairo_t* context = context_.get();
    for (const auto& [verb, to, control1, control2] : shape.segments()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(context, to.x, to.y); break;
            case Path::Verb::Line: cairo_line_to(context, to.x, to.y); break;
            case Path::Verb::Curve:
                cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
                break;
            case Path::Verb::Close: cairo_close_path(context); break;
        }
    }
}

void addPicture(Generator& generator, std::string_view name, int width, int height, std::function<void(Canvas&)> draw) {
    // The canvas is created inside the job, so each worker thread draws on its own. An exception
    // from saving passes to the generator, which reports it.
    generator.add(std::string(name) + ".png", [=, draw = std::move(draw)](const std::filesystem::path& file) {
        Canvas canvas(width, height);
        draw(canvas);
        canvas.save(file);
    });
}

}  // namespace corvane::content
