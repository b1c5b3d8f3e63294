/*
 * Runs delayed and eased callbacks, moved on by the time passed to each advance. A null owner
 * marks an entry as over: finishing, cancelling and resetting just clear it. The sweep after each
 * pass removes such entries, so callbacks may cancel or reset while the list is being walked.
 */
#include "engine/scene/tweens.h"

#include <utility>

#include "engine/scene/object.h"

namespace corvane {
namespace {

// Frame times add up with rounding errors, which must not make a tween one frame late.
constexpr float timeTolerance = 1e-4F;

float eased(Ease ease, float t) {
    const auto cube = [](float x) { return x * x * x; };
    switch (ease) {
        // For t = 0.75 this gives 1 - 4 * 0.015625 = 0.9375.
        case Ease::InOutCubic: return t < 0.5F ? 4 * cube(t) : 1 - 4 * cube(1 - t);
        case Ease::OutCubic: return 1 - cube(1 - t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace

void Tweens::start(Object& owner, Tween tween) {
    Running running{.owner = &owner, .tween = std::move(tween)};
    if (running.tween.timing.seconds <= 0 && running.tween.timing.delay <= 0) {
        advance(running, 0);
    } else {
        running_.push_back(std::move(running));
    }
}

void Tweens::cancel(const Object& owner) {
    for (Running& running : running_) {
        if (running.owner.get() == &owner) running.owner = {};
    }
}

void Tweens::reset() {
    for (Running& running : running_) running.owner = {};
}

void Tweens::advance(float seconds) {
    auto next = running_.begin();
    // The count is taken beforehand, so tweens that callbacks add to the list wait for the next
    // call.
    for (auto left = running_.size(); left > 0; --left) advance(*next++, seconds);
    running_.remove_if([](const Running& running) { return !running.owner; });
}

void Tweens::advance(Running& running, float seconds) {
    Tween& tween = running.tween;
    running.elapsed += seconds;
    const float time = running.elapsed - tween.timing.delay;
    if (!running.owner || time < -timeTolerance) return;

    const bool over = time >= tween.timing.seconds - timeTolerance;
    if (tween.onBegin) std::exchange(tween.onBegin, nullptr)();
    // A tween without duration is over as soon as its delay is, so the division by zero is not
    // reached.
    if (tween.onStep) tween.onStep(over ? 1 : eased(tween.timing.ease, std::max(time, 0.0F) / tween.timing.seconds));
    // A callback above may have cancelled the tween, and then onDone must not run.
    if (!over || !running.owner) return;
    running.owner = {};
    if (tween.onDone) tween.onDone();
}

}  // namespace corvane
