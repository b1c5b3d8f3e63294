/*
 * Measures sizes from the contents upwards, then hands out rectangles from the parent downwards.
 * preferredWidth() and heightFor() remember their answers until invalidateLayout() clears them
 * here and in every widget above. setRect() arranges children through fitted(), and rows and
 * columns first divide their room with shareOut(). Measuring and placing both use widthIn(), so a
 * height is worked out for the width the child will really get.
 */
#include <numeric>

#include "engine/core/numbers.h"
#include "engine/ui/widget.h"

namespace corvane {
namespace {

// What one child asks for along a row or column, margins included.
struct Claim {
    // Not used by a claim that grows, which starts from `least`.
    float wanted = 0;
    float least = 0;
    float grow = 0;
};

// Growing claims start at their least size and split the spare room by weight: in a room of 300
// beside a fixed 100, weights 1 and 3 with no least size get 50 and 150. When room is short, the
// others shrink towards their least size in proportion to what they can give up.
std::vector<float> shareOut(std::span<const Claim> claims, float room) {
    float spare = room, growth = 0, slack = 0;
    for (const Claim& claim : claims) {
        spare -= claim.grow > 0 ? claim.least : claim.wanted;
        growth += claim.grow;
        if (claim.grow <= 0) slack += claim.wanted - claim.least;
    }
    // Two claims of 100 with least sizes 40 and 60 in a room of 150 lack 50 of a slack of 100, so
    // each gives up half its slack: 70 and 80. The limit of 1 keeps sizes from falling below the
    // least, even if the row then overflows.
    const float squeeze = spare < 0 && slack > 0 ? std::min(-spare / slack, 1.0F) : 0;

    std::vector<float> sizes;
    for (const Claim& claim : claims) {
        sizes.push_back(claim.grow > 0 ? claim.least + std::max(spare, 0.0F) * claim.grow / growth
                                       : claim.wanted - (claim.wanted - claim.least) * squeeze);
    }
    return sizes;
}

float sum(const std::vector<float>& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.0F);
}

float outerWidth(Widget& child) {
    return child.preferredWidth() + child.placement().margin.horizontal();
}

float outerHeight(Widget& child, float width) {
    return child.heightFor(width) + child.placement().margin.vertical();
}

}  // namespace

void Widget::invalidateLayout() {
    // Must reach the top: the sizes above depend on this one, and setRect() does not descend past
    // an unchanged widget that is not marked.
    for (Widget* widget = this; widget; widget = widget->parentWidget()) {
        widget->needsArranging_ = true;
        widget->knownWidth_.reset();
        widget->knownHeight_.reset();
    }
}

float Widget::preferredWidth() {
    // A fixed width overrides the minimum and maximum.
    if (placement_.width) return *placement_.width;
    if (!knownWidth_) {
        knownWidth_ =
            std::clamp(contentWidth() + arrangement_.padding.horizontal(), placement_.minWidth, placement_.maxWidth);
    }
    return *knownWidth_;
}

float Widget::heightFor(float width) {
    if (placement_.height) return *placement_.height;
    // Only the latest width's height is remembered; asking for another width replaces it.
    if (!knownHeight_ || knownHeight_->x != width) {
        const Insets& padding = arrangement_.padding;
        const float height = contentHeight(std::max(width - padding.horizontal(), 0.0F)) + padding.vertical();
        knownHeight_ = {width, std::max(height, placement_.minHeight)};
    }
    return knownHeight_->y;
}

float Widget::contentWidth() {
    const auto children = activeWidgets();
    if (flow_ == Flow::Grid) {
        // Without a set number of columns, a grid asks for room to put all its children in one
        // row.
        const std::size_t columns = arrangement_.columns > 0 ? arrangement_.columns : children.size();
        return arrangement_.cell.x * static_cast<float>(columns) + gaps(columns);
    }
    float width = flow_ == Flow::Row ? gaps(children.size()) : 0;
    for (Widget* child : children) {
        width = flow_ == Flow::Row ? width + outerWidth(*child) : std::max(width, outerWidth(*child));
    }
    return width;
}

float Widget::contentHeight(float width) {
    const auto children = activeWidgets();
    if (flow_ == Flow::Grid) {
        const std::size_t columns = gridColumns(width);
        // Rounds up: 7 children in 3 columns make 9 / 3 = 3 rows, and no children make none.
        const std::size_t rows = (children.size() + columns - 1) / columns;
        return arrangement_.cell.y * static_cast<float>(rows) + gaps(rows);
    }
    const auto widths = flow_ == Flow::Row ? rowWidths(children, width) : std::vector<float>();
    float height = flow_ == Flow::Column ? gaps(children.size()) : 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        Widget& child = *children[index];
        const float own = outerHeight(child, flow_ == Flow::Row ? widthIn(child, widths[index], Align::Stretch)
                                                                : widthIn(child, width, arrangement_.align));
        height = flow_ == Flow::Column ? height + own : std::max(height, own);
    }
    return height;
}

void Widget::setRect(const Rect& rect) {
    const bool resized = rect.size() != rect_.size();
    rect_ = rect;
    // The exchange comes first so that the mark is cleared even after a resize, and before
    // arranging, so that an invalidation during it is kept. A mere move needs no arranging, as
    // children's rectangles are relative to this widget.
    if (std::exchange(needsArranging_, false) || resized) arrangeChildren(innerRect());
}

void Widget::arrangeChildren(const Rect& inner) {
    const auto children = activeWidgets();
    const Align align = arrangement_.align;
    const float gap = arrangement_.gap;
    switch (flow_) {
        case Flow::Stack:
            for (Widget* child : children) child->setRect(fitted(*child, inner, align, align));
            break;
        case Flow::Row: {
            const auto widths = rowWidths(children, inner.width);
            float x = inner.x + alignedStart(arrangement_.justify, inner.width, sum(widths) + gaps(widths.size()));
            for (std::size_t index = 0; index < children.size(); x += widths[index++] + gap) {
                Widget& child = *children[index];
                // Along the row a child fills its share unless its own placement says otherwise;
                // `align` applies across it.
                child.setRect(fitted(child, {x, inner.y, widths[index], inner.height}, Align::Stretch, align));
            }
            break;
        }
        case Flow::Column: {
            std::vector<Claim> claims;
            for (Widget* child : children) {
                const Placement& place = child->placement_;
                claims.push_back({outerHeight(*child, widthIn(*child, inner.width, align)),
                                  place.height.value_or(place.minHeight) + place.margin.vertical(), place.grow});
            }
            const auto heights = shareOut(claims, inner.height - gaps(claims.size()));
            float y = inner.y + alignedStart(arrangement_.justify, inner.height, sum(heights) + gaps(heights.size()));
            for (std::size_t index = 0; index < children.size(); y += heights[index++] + gap) {
                Widget& child = *children[index];
                child.setRect(fitted(child, {inner.x, y, inner.width, heights[index]}, align, Align::Stretch));
            }
            break;
        }
        case Flow::Grid: {
            const int columns = gridColumns(inner.width);
            // Cells widen beyond their least width until the columns fill the row.
            const Vec2 cell{(inner.width - gaps(columns)) / static_cast<float>(columns), arrangement_.cell.y};
            for (int index = 0; Widget * child : children) {
                // In 3 columns, index 4 gives column 1 and row 1, counted from 0.
                const Vec2 corner = inner.position() + Vec2{index % columns, index / columns} * (cell + gap);
                child->setRect(fitted(*child, {corner.x, corner.y, cell.x, cell.y}, align, align));
                ++index;
            }
            break;
        }
    }
}

std::vector<Widget*> Widget::activeWidgets() const {
    std::vector<Widget*> children(widgets_);
    // Inactive children take no room, whereas faded or shrunken ones keep theirs.
    std::erase_if(children, [](const Widget* child) { return !child->activeSelf(); });
    return children;
}

std::vector<float> Widget::rowWidths(std::span<Widget* const> children, float room) const {
    std::vector<Claim> claims;
    for (Widget* child : children) {
        const Placement& place = child->placement_;
        // A fixed width is both the wanted and the least size, so it has no slack and never
        // shrinks.
        claims.push_back({place.grow > 0 ? 0 : outerWidth(*child),
                          place.width.value_or(place.minWidth) + place.margin.horizontal(), place.grow});
    }
    return shareOut(claims, room - gaps(claims.size()));
}

int Widget::gridColumns(float room) const {
    if (arrangement_.columns > 0) return arrangement_.columns;
    // The added gap makes up for the last column having none after it: a room of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The result is at least 1, as callers divide by it.
    return std::max(truncateToInt((room + arrangement_.gap) / std::max(arrangement_.cell.x + arrangement_.gap, 1.0F)),
                    1);
}

float Widget::widthIn(Widget& child, float room, Align fallback) const {
    const Placement& place = child.placement_;
    // A fixed width is returned even when it exceeds the room.
    if (place.width) return *place.width;
    room = std::clamp(room - place.margin.horizontal(), 0.0F, place.maxWidth);
    return place.horizontal.value_or(fallback) == Align::Stretch ? room : std::min(child.preferredWidth(), room);
}

Rect Widget::fitted(Widget& child, const Rect& slot, Align horizontal, Align vertical) const {
    const Placement& place = child.placement_;
    const Rect room = place.margin.within(slot);
    // Takes the whole slot's width, because widthIn() subtracts the margin itself.
    const float width = widthIn(child, slot.width, horizontal);
    vertical = place.vertical.value_or(vertical);
    const float height = place.height                 ? *place.height
                         : vertical == Align::Stretch ? room.height
                                                      : std::min(child.heightFor(width), room.height);
    return {room.x + alignedStart(place.horizontal.value_or(horizontal), room.width, width),
            room.y + alignedStart(vertical, room.height, height), width, height};
}

float Widget::gaps(std::size_t count) const {
    // The test also keeps the unsigned `count - 1` from wrapping round at 0.
    return count > 1 ? arrangement_.gap * static_cast<float>(count - 1) : 0;
}

}  // namespace corvane
