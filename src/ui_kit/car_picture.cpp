/*
 * Draws a car's livery over its own darkened shadow, with a turned number decal on top. show()
 * only stores the look; the next drawContent() loads the textures, which then serve until show()
 * is called again.
 */
#include "ui_kit/car_picture.h"

#include "catalogue/livery_layout.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"

namespace corvane {

void CarPicture::show(const CarLook& look) {
    look_ = look;
    loaded_ = false;
}

void CarPicture::drawContent(Canvas& canvas) {
    // The flag is set before loading, so a picture that cannot be found is not asked for again on
    // every frame.
    if (look_ && !std::exchange(loaded_, true)) {
        const PictureLoader load = pictureLoader(scene().engine());
        setTexture(liveryPicture(cars_, *look_, load));
        decal_ = look_->showsDecal ? load(numberDecalName(look_->number)) : nullptr;
    }
    if (!texture()) return;

    const Rect body = imageRect();
    // The offset grows with the car: a body 200 high has its shadow moved by 4 and 10.
    const Rect shadow = Rect::around(body.centre() + Vec2{0.02F, 0.05F} * body.height, body.size());
    canvas.image(*texture(), shadow, {.tint = colors::black.faded(0.4F)});
    Picture::drawContent(canvas);
    if (!decal_) return;

    const DecalSpot spot = decalSpot(look_->decal, body);
    canvas.clip(body);
    // Moves the origin to the middle of the spot and then turns, so the decal drawn around {0, 0}
    // rotates about its own centre. The clip is set before this, in the body's own coordinates.
    canvas.animate(Affine::translation(spot.square.centre()) * Affine::rotation(spot.clockwiseDegrees));
    canvas.image(*decal_, Rect::around({0, 0}, spot.square.size()), {.tint = tint});
}

PictureLoader pictureLoader(Engine& engine) {
    // Holds a reference to the engine's resources, so the loader must not outlive them.
    return [&resources = engine.resources()](std::string_view name) { return resources.texture(name); };
}

ui::Node<CarPicture> ui::carPicture(const DriverNames& cars, const CarLook& look) {
    auto node = make<CarPicture>(cars);
    node->show(look);
    return node;
}

}  // namespace corvane
