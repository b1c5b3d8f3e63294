/*
 * Turns each call into a tween in the scene's tween set, through the helpers scaleTo, turnBy and
 * shake. Since tweens are not cancelled, calls on the same object can overlap, and the caller sees
 * to their order.
 */
#include "ui_kit/ui_animate.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace corvane {
namespace {

constexpr float moveSeconds = 0.5F;
constexpr float shakeSeconds = 0.1F;
constexpr float entranceStagger = 0.01F;
constexpr float cardStagger = 0.1F;

}  // namespace

void UIAnimate::onCreate() {
    // Hiding comes first, so that with both options set the entrance grows from nothing.
    if (options_.startHidden) hide();
    if (options_.fadeInStart) scaleIn();
}

void UIAnimate::show() {
    scaleTo(1, {});
}

void UIAnimate::hide() {
    scaleTo(0, {});
}

void UIAnimate::scaleIn() {
    scaleTo(1, {moveSeconds, delay(entranceStagger), Ease::InOutCubic});
}

void UIAnimate::scaleOut() {
    scaleTo(0, {moveSeconds, delay(entranceStagger), Ease::InOutCubic});
}

void UIAnimate::flipCardXStart() {
    turnBy(90, {moveSeconds, delay(cardStagger), Ease::InOutCubic});
}

void UIAnimate::flipCardBacking() {
    // Waits until flipCardXStart has ended: with an animOffset of 3, both reach 0.5 + 0.3 = 0.8
    // seconds.
    scaleTo(0, {.delay = moveSeconds + delay(cardStagger)});
}

// Has no stagger of its own, so it should be called once the first half is over.
void UIAnimate::flipCardXEnd() {
    turnBy(90, {.seconds = moveSeconds, .ease = Ease::InOutCubic});
}

void UIAnimate::setCardDown() {
    turnBy(180, {});
}

void UIAnimate::shakeCamX(Vec3 startPos, float strength) {
    shake(object().transform.position.x, startPos, strength);
}

void UIAnimate::shakeCamZ(Vec3 startPos, float strength) {
    shake(object().transform.position.z, startPos, strength);
}

void UIAnimate::resetCam() {
    scene().tweens().move(object(), object().transform.position, shakeStartPos_, {shakeSeconds});
    logLine("Shake Strength: {}", shakeStrength_);
}

void UIAnimate::scaleTo(float scale, const Timing& timing) {
    scene().tweens().move(object(), object().transform.scale, Vec3(scale), timing);
}

void UIAnimate::turnBy(float degrees, const Timing& timing) {
    const auto turn = [&yaw = object().transform.yaw, degrees, done = 0.0F](float progress) mutable {
        // Adds only the progress made since the last step, so overlapping turns add up. For 90
        // degrees, progress 0.25 and then 0.6 adds 22.5 and then 31.5.
        yaw += degrees * (progress - std::exchange(done, progress));
    };
    scene().tweens().start(object(), {.timing = timing, .onStep = turn});
}

void UIAnimate::shake(float& coordinate, Vec3 startPos, float strength) {
    // Stored before the tween starts, because resetCam reads both when it ends.
    shakeStrength_ = strength;
    shakeStartPos_ = startPos;
    scene().tweens().move(object(), coordinate, strength, {shakeSeconds}, [this] { resetCam(); });
}

}  // namespace corvane
