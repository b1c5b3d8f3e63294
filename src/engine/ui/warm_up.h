#pragma once

#include "engine/ui/widget.h"

namespace corvane {

// Draws what it holds once, as its scene opens, into a picture that nobody sees, and leaves. Each letter of it is then
// in the atlas, and each picture decoded, before the frame that first shows it: drawing a few dozen new letters or
// decoding a few pictures at once makes a frame twice as long as the others. What it holds keeps no names, so that
// nothing finds it instead of the real thing.
class WarmUp : public Widget {
public:
    WarmUp();

    template <class Node>
    auto& hold(Node&& node) {
        auto& held = append(std::forward<Node>(node));
        forgetNames(held);
        return held;
    }

protected:
    void draw(Canvas&) override {}

private:
    static void forgetNames(Widget& widget);
    void drawUnseen();
};

}  // namespace corvane
