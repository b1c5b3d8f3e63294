/*
 * Shows a texture that is either given directly or loaded by name when texture() is first asked
 * for it. Setting one source clears the other. Layout derives a missing side from the texture's
 * shape, and drawing fits the image into the rectangle.
 */
#include "engine/ui/picture.h"

#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"

namespace corvane {

void Picture::setResource(std::string resource) {
    // Has to come first, because setTexture() clears the name.
    setTexture(nullptr);
    resource_ = std::move(resource);
}

void Picture::setTexture(TexturePtr texture) {
    resource_.clear();
    texture_ = std::move(texture);
    // The texture affects the size only when exactly one side is given.
    if (placement().width.has_value() != placement().height.has_value()) invalidateLayout();
}

const TexturePtr& Picture::texture() {
    // The name is emptied as it is used, so the load is asked for once, whatever it returns.
    if (!resource_.empty()) texture_ = scene().engine().resources().texture(std::exchange(resource_, {}));
    return texture_;
}

Rect Picture::imageRect() {
    const Rect inner = innerRect();
    if (fit != Fit::Contain || !texture()) return inner;
    // The smaller ratio fits both sides: a 200 by 100 texture in a 100 by 100 box is drawn 100 by
    // 50.
    const Vec2 ratio = inner.size() / texture_->size();
    return Rect::around(inner.centre(), texture_->size() * std::min(ratio.x, ratio.y));
}

float Picture::contentWidth() {
    return placement().height && texture() ? *placement().height * texture_->size().x / texture_->size().y : 0;
}

float Picture::contentHeight(float width) {
    return placement().width && texture() ? width * texture_->size().y / texture_->size().x : 0;
}

void Picture::drawContent(Canvas& canvas) {
    const Rect rect = imageRect();
    if (!texture() || rect.empty()) return;
    Canvas::ImageStyle style{.tint = tint, .radius = radius};
    if (fit == Fit::Cover) {
        const Vec2 ratio = rect.size() / texture_->size();
        // The opposite case: the same texture and box show the middle half of its width and all of
        // its height.
        style.uv = Rect::around(Vec2(0.5F), ratio / std::max(ratio.x, ratio.y));
    }
    canvas.image(*texture_, rect, style);
}

}  // namespace corvane
