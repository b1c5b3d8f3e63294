/*
 * Opens and shuts a section by tweening its height, its body's alpha and its arrow's roll. Opening
 * slides first and then fades the body in; closing fades it out and then slides. SetOpen() records
 * the new state, cancels the running tweens and either snaps to the end or starts new ones. During
 * a slide the section has an explicit height; finishing or snapping resets it, so that layout
 * decides the height again.
 */
#include "ui_kit/accordion_section.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"

namespace corvane {

Widget& AccordionSection::section() const {
    return static_cast<Widget&>(object());
}

void AccordionSection::onCreate() {
    section().clips = true;
    if (Button* header = options_.header) {
        // After what the header did already.
        header->onClick = [this, before = std::move(header->onClick)] {
            if (before) before();
            Toggle();
        };
    }
    SetOpen(options_.openOnStart, false);
}

void AccordionSection::SetOpen(bool open, bool animate) {
    // Set first, because arrowAngle() and Snap() work from the new state.
    isOpen_ = open;
    if (open && options_.closeOthersOnOpen) CloseSiblings(animate);
    // Otherwise a closing fade still under way would end in SlideShut() and shut a section that
    // was just reopened.
    CancelTweens();
    // Without a body there is no height to slide to, so the arrow snaps as well.
    if (!animate || !options_.body) return Snap();
    AnimateArrow();
    open ? AnimateOpen() : AnimateClose();
}

void AccordionSection::CloseSiblings(bool animate) {
    if (!object().parent()) return;
    for (const auto& sibling : object().parent()->children()) {
        auto* other = sibling->get<AccordionSection>();
        // Closing never leads back into CloseSiblings(), so this cannot recurse.
        if (other && other != this && other->isOpen_) other->SetOpen(false, animate);
    }
}

void AccordionSection::Snap() {
    if (Widget* body = options_.body) {
        body->setActive(isOpen_);
        body->alpha = isOpen_ ? 1 : 0;
        body->interactive = isOpen_;
    }
    section().editPlacement().height.reset();
    if (options_.arrow) options_.arrow->transform.roll = arrowAngle();
}

void AccordionSection::CancelTweens() {
    for (const Widget* part : {&section(), options_.body, options_.arrow}) {
        if (part) scene().tweens().cancel(*part);
    }
}

void AccordionSection::AnimateArrow() {
    if (!options_.arrow) return;
    float& angle = options_.arrow->transform.roll;
    // The short way, by at most half a turn; a half turn goes forwards.
    float shortWay = std::fmod(arrowAngle() - angle, 360.0F);
    // From -90 to -180 the difference is -90; it becomes 270 here and -90 again on the next line,
    // a quarter turn backwards.
    if (shortWay < 0) shortWay += 360;
    if (shortWay > 180) shortWay -= 360;
    scene().tweens().move(*options_.arrow, angle, angle + shortWay, {options_.slideTime, 0, options_.animEase});
}

void AccordionSection::AnimateOpen() {
    Widget& body = *options_.body;
    body.alpha = 0;
    body.interactive = false;
    TweenHeight(true, [this, &body] {
        scene().tweens().move(body, body.alpha, 1.0F, {options_.fadeTime, 0, options_.animEase},
                              [&body] { body.interactive = true; });
    });
}

void AccordionSection::AnimateClose() {
    Widget& body = *options_.body;
    body.interactive = false;
    // The body stays active during the fade, so the section keeps its room until the slide begins.
    scene().tweens().move(body, body.alpha, 0.0F, {options_.fadeTime, 0, options_.animEase}, [this] { SlideShut(); });
}

void AccordionSection::SlideShut() {
    TweenHeight(false, {});
}

void AccordionSection::TweenHeight(bool withBody, std::function<void()> onDone) {
    scene().ui().layOut();
    // Read after a fresh layout and before MeasuredHeight(), which drops the explicit height and
    // switches the body. An interrupted slide therefore starts from the height it had reached.
    const float from = section().rect().height;
    const float to = MeasuredHeight(withBody);
    const auto resize = [this, from, to](float t) { section().editPlacement().height = std::lerp(from, to, t); };
    const auto finish = [this, onDone = std::move(onDone)] {
        section().editPlacement().height.reset();
        if (onDone) onDone();
    };
    // MeasuredHeight() has just removed the explicit height; without this the section could appear
    // at its final size before the first step.
    resize(0);
    // Heights within 0.01 of each other get a slide of no duration, so the fade after it need not
    // wait for a movement nobody sees.
    const bool moves = std::abs(to - from) > 0.01F;
    scene().tweens().start(
        object(),
        {.timing = {moves ? options_.slideTime : 0, 0, options_.animEase}, .onStep = resize, .onDone = finish});
}

// Leaves the body active or not, as it was measured.
float AccordionSection::MeasuredHeight(bool withBody) {
    options_.body->setActive(withBody);
    section().editPlacement().height.reset();
    // The width comes from the layout that TweenHeight() has just run.
    return section().heightFor(section().rect().width);
}

}  // namespace corvane
