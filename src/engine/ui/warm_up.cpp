/*
 * Waits for its EachFrame callback, lays out the scene so that its contents have rectangles, draws
 * them into a temporary draw list and destroys itself.
 */
#include "engine/ui/warm_up.h"

#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace corvane {

WarmUp::WarmUp() {
    interactive = false;
    add<EachFrame>([this] { drawUnseen(); });
}

void WarmUp::drawUnseen() {
    Engine& engine = scene().engine();
    scene().ui().layOut();
    const Screen& screen = engine.screen();
    DrawList unseen;
    unseen.clear(screen.width, screen.height, {});
    Canvas canvas(unseen, engine.fonts(), screen.pixelsPerUnit());
    canvas.transform(toScreen());
    // Calls the base class by name, because the draw() of this class is empty.
    Widget::draw(canvas);
    destroy();
}

void WarmUp::forgetNames(Widget& widget) {
    widget.name.clear();
    for (Widget* child : widget.widgets()) forgetNames(*child);
}

}  // namespace corvane
