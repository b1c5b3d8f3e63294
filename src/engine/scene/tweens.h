#pragma once

#include <functional>
#include <list>

#include "engine/core/lifetime.h"

namespace corvane {

class Object;

enum class Ease { Linear, InOutCubic, OutCubic };

struct Timing {
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
};

struct Tween {
    Timing timing;
    std::function<void()> onBegin;      // when the delay is over
    std::function<void(float)> onStep;  // with the eased progress, which ends at exactly 1
    std::function<void()> onDone;
};

// Runs tweens in real time, in the order in which they were started. A tween ends, unfinished, with its owner.
// One without delay or duration is carried out on the spot.
class Tweens {
public:
    void start(Object& owner, Tween tween);

    // Moves `value`, which must live as long as `owner`, from where it is when the delay is over.
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved
    void move(Object& owner, T& value, T target, Timing timing, std::function<void()> onDone = {}) {
        const auto from = std::make_shared<T>();
        start(owner, {.timing = timing,
                      .onBegin = [from, &value] { *from = value; },
                      .onStep = [from, &value, target](float t) { value = *from * (1 - t) + target * t; },
                      .onDone = std::move(onDone)});
    }

    void cancel(const Object& owner);
    void reset();
    void advance(float seconds);

private:
    struct Running {
        Ref<Object> owner;  // null once the tween is over
        Tween tween;
        float elapsed = 0;
    };

    static void advance(Running& running, float seconds);

    std::list<Running> running_;  // a list, because callbacks start tweens while theirs is being run
};

}  // namespace corvane
