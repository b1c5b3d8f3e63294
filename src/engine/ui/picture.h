#pragma once

#include <functional>

#include "engine/gfx/texture.h"
#include "engine/ui/widget.h"

namespace corvane {

enum class Fit {
    Contain,  // all of the picture, centred
    Cover,    // all of the rectangle, cutting the picture
    Stretch,
};

// A picture has no size of its own: give it one, or a place in which it stretches. With only a width or only a height,
// the other follows its shape. Without a texture it is blank.
class Picture : public Widget {
public:
    explicit Picture(std::string resource = {}, Fit fit = Fit::Contain) : fit(fit), resource_(std::move(resource)) {}
    explicit Picture(TexturePtr texture, Fit fit = Fit::Contain) : fit(fit), texture_(std::move(texture)) {}

    // Loaded when it is first needed, so a long list pays only for what is scrolled into view.
    void setResource(std::string resource);
    void setTexture(TexturePtr texture);
    const TexturePtr& texture();

    // Where the picture lies, in the widget's own coordinates.
    Rect imageRect();

    Fit fit;
    Color tint = colors::white;
    float radius = 0;

protected:
    void drawContent(Canvas& canvas) override;

private:
    float contentWidth() override;
    float contentHeight(float width) override;

    std::string resource_;  // not yet loaded
    TexturePtr texture_;
};

// A widget that draws itself by a function, which is given the widget's rectangle.
class Drawing : public Widget {
public:
    using Painter = std::function<void(Canvas&, const Rect&)>;

    explicit Drawing(Painter paint) : paint_(std::move(paint)) {}

private:
    void drawContent(Canvas& canvas) override { paint_(canvas, innerRect()); }

    Painter paint_;
};

}  // namespace corvane
