#pragma once

#include "engine/gfx/fonts.h"
#include "engine/ui/widget.h"

namespace corvane {

class Label : public Widget {
public:
    Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(Color color) { style_.color = color; }

    // How the text is set in the label's present rectangle.
    const TextLayout& typeset();

    std::string shownText() const override { return text_; }

    // When above 0, the text is first drawn four times in black, this far off towards each corner, so that it stands
    // out on any ground.
    float shadow = 0;

private:
    void changed();
    TextLayout measure(float width) const;
    float contentWidth() override;
    float contentHeight(float width) override;
    void drawContent(Canvas& canvas) override;

    std::string text_;
    TextStyle style_;
    TextLayout typeset_;
    std::optional<Vec2> typesetFor_;
};

}  // namespace corvane
