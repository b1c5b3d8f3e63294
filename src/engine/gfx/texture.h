#pragma once

#include <memory>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/gfx/image.h"

namespace corvane {

enum class Filter { Smooth, Point };

// An image that can be drawn. It needs no window: the window uploads it the first time it shows it.
class Texture {
public:
    explicit Texture(Image image, Filter filter = Filter::Smooth) : image_(std::move(image)), filter_(filter) {}

    const Image& image() const { return image_; }
    Vec2 size() const { return {image_.width, image_.height}; }
    Filter filter() const { return filter_; }

    // The pixels, for changing them.
    Image& edit() {
        ++version_;
        half_.reset();
        return image_;
    }

    // This texture or a halved copy, whichever looks best with `texelsPerPixel` of its texels to a screen pixel.
    const Texture& reducedFor(float texelsPerPixel) const {
        if (texelsPerPixel < 2 || image_.width < 2 || image_.height < 2) return *this;
        if (!half_) half_ = std::make_unique<Texture>(image_.halved());
        return half_->reducedFor(texelsPerPixel / 2);
    }

private:
    friend class Window;

    Image image_;
    Filter filter_;
    int version_ = 0;
    mutable std::unique_ptr<Texture> half_;
    mutable std::shared_ptr<void> upload_;
    mutable int uploadedVersion_ = -1;
};

// Null stands for "no picture" everywhere.
using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace corvane
