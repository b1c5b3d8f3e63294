#include "engine/ui/warm_up.h"

#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace corvane {

WarmUp::WarmUp() {
    interactive = false;
    add<EachFrame>([this] {
        if (done_) destroy();
    });
}

void WarmUp::draw(Canvas& canvas) {
    if (std::exchange(done_, true)) return;
    Engine& engine = scene().engine();
    const Screen& screen = engine.screen();
    DrawList unseen;
    unseen.clear(screen.width, screen.height, {});
    Canvas scratch(unseen, engine.fonts(), screen.pixelsPerUnit());
    scratch.transform(scratch.toPixels().inverse() * canvas.toPixels());
    Widget::draw(scratch);
}

void WarmUp::forgetNames(Widget& widget) {
    widget.name.clear();
    for (Widget* child : widget.widgets()) forgetNames(*child);
}

}  // namespace corvane
