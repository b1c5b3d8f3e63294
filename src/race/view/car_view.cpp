/*
 * Draws a car twice from one picture, first as a dark shadow and then as the livery, with the
 * number decal on top. An undented car is a single quad; a dented one is a mesh whose vertices
 * come from CarDamage and whose triangles come from bodyMesh. Both passes fill the same buffers
 * from the start, one after the other.
 */
#include "race/view/car_view.h"

#include <array>

#include "catalogue/livery_layout.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "race/effects/car_damage.h"
#include "race/state/car_state.h"
#include "race/track_geometry.h"
#include "race/view/body_mesh.h"
#include "ui_kit/car_picture.h"

namespace corvane {
namespace {

constexpr Rect picture{-1, -0.5F, 2, 1};
constexpr Vec2 shadowOffset{-0.1F, -0.08F};
constexpr int columns = CarDamage::vertsX;
constexpr int rows = CarDamage::vertsY;

// A shadow shows no crease, so it takes every other vertex of the body's grid: a quarter of the triangles. A software
// renderer sets triangles up one at a time, and in a pile-up the dented cars' take it longer than all the scenery.
constexpr int shadowStep = 2;
// With a step of 2, 17 columns leave 9, an odd count as bodyMesh requires; 15 would leave 8.
static_assert((columns - 1) % (2 * shadowStep) == 0 && (rows - 1) % (2 * shadowStep) == 0,
              "either grid must be made of whole blocks of 2 by 2 cells");

// The header knows CarDamage only by name, so it spells the size out. With a larger grid, bodyMesh
// could write past the end of meshIndices_.
static_assert(CarView::meshIndexCount == (columns - 1) * (rows - 1) * 6);

// How far, in pixels, a dented body may be drawn from its true shape where that saves triangles: too little to see.
constexpr float bodyTolerance = 0.5F;

void drawFlat(Canvas& canvas, const Texture* texture, const Affine& map, const Rect& rect, Color tint) {
    const Vertex corners[] = {{map * rect.position(), tint, {0, 0}},
                              {map * Vec2{rect.right(), rect.y}, tint, {1, 0}},
                              {map * Vec2{rect.right(), rect.bottom()}, tint, {1, 1}},
                              {map * Vec2{rect.x, rect.bottom()}, tint, {0, 1}}};
    canvas.quad(texture, corners);
}

// The ratio is the number of texels that fall on one pixel: 512 texels over 2 units at 64 pixels a
// unit give 4.
const Texture* sizedFor(const TexturePtr& texture, const Canvas& canvas, float worldLength) {
    return texture ? &texture->reducedFor(texture->size().x / (worldLength * canvas.toPixels().scale())) : nullptr;
}

Affine shownPose(const Object& object) {
    const Transform shown = object.shownTransform();
    return Affine::translation({shown.position.x, shown.position.z}) * Affine::rotation(-shown.yaw);
}

}  // namespace

// The CarDamage is looked up once, so it must be on the object before the view is made.
CarView::CarView(const Object& object, const CarState& car, const DriverNames& cars)
    : object_(object), car_(car), damage_(object.get<CarDamage>()), mesh_(columns * rows) {
    const PictureLoader load = pictureLoader(object.scene().engine());
    livery_ = liveryPicture(cars, car.look, load);
    if (car.look.showsDecal) decal_ = load(numberDecalName(car.look.number));
}

// The picture's left end is the car's nose, and its negative y is the wall side: (-1, -0.5) goes
// to (0.49, 0.995) before the pose is applied.
Affine CarView::pictureToWorld() const {
    return shownPose(object_) * Affine{.xAxis = {0, -carHalfSize.y}, .yAxis = {-2 * carHalfSize.x, 0}};
}

void CarView::draw(Canvas& canvas) {
    drawLivery(canvas, shadowOffset, colors::black.faded(0.42F), shadowStep);
    drawLivery(canvas, {0, 0}, colors::white, 1);
    if (decal_) drawDecal(canvas);
}

void CarView::drawLivery(Canvas& canvas, Vec2 offset, Color tint, int step) {
    // The offset is applied last, in world axes, so the shadow falls to the same side however the
    // car is turned.
    const Affine toWorld = Affine::translation(offset) * pictureToWorld();
    if (!canvas.sees(toWorld.bounds(picture))) return;
    const Texture* texture = sizedFor(livery_, canvas, picture.width);
    if (!damage_ || damage_->body.DentAmount() == 0) return drawFlat(canvas, texture, toWorld, picture, tint);

    // Read from the right: a vertex goes from the body to the world, back into the car's own
    // frame, and out again by the shown pose, so that the dents stay on the car as it is drawn.
    const Affine bodyToWorld =
        Affine::translation(offset) * shownPose(object_) * car_.toWorld().inverse() * damage_->body.toWorld();
    std::size_t used = 0;
    for (int row = 0; row < rows; row += step) {
        for (int column = 0; column < columns; column += step) {
            const Vec2 uv = Vec2{column, row} / Vec2{columns - 1, rows - 1};
            mesh_[used++] = {bodyToWorld * damage_->body.vertices()[row * columns + column], tint, uv};
        }
    }
    const std::span<Vertex> vertices(mesh_.data(), used);
    const int across = (columns - 1) / step + 1;
    const int down = (rows - 1) / step + 1;
    // The tolerance turns from pixels into world units here: at 50 pixels a unit, half a pixel is
    // 0.01.
    canvas.mesh(texture, vertices,
                bodyMesh(vertices, across, down, bodyTolerance / canvas.toPixels().scale(), meshIndices_));
}

void CarView::drawDecal(Canvas& canvas) const {
    const DecalSpot spot = decalSpot(car_.look.decal, picture);
    if (spot.square.empty()) return;
    // The decal goes by the undented picture, even on a dented body. Its square is drawn about the
    // origin, so that it turns about its own middle.
    const Affine toWorld =
        pictureToWorld() * Affine::translation(spot.square.centre()) * Affine::rotation(spot.clockwiseDegrees);
    drawFlat(canvas, sizedFor(decal_, canvas, spot.square.width), toWorld, Rect::around({0, 0}, spot.square.size()),
             colors::white);
}

}  // namespace corvane
