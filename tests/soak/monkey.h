#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "playtest/reach.h"

namespace corvane::playtest {
class Driver;
}

namespace corvane::test {

// The whole number in an environment variable, by which a soak test is made long.
int fromEnvironment(const char* name, int fallback);

// Plays at random, and the same way for the same seed and save: mostly taps, and now and then typing, keys, drags,
// time away and a lost network. It is hasty, and seldom waits for an animation to end.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // Taps one control, whatever else it does first. False at a dead end, where no control answers even after a wait.
    [[nodiscard]] bool play(playtest::Driver& game);
    // The tap alone.
    [[nodiscard]] bool tapAnything(playtest::Driver& game);

private:
    std::optional<playtest::Reach> chooseControl(playtest::Driver& game);
    void tap(playtest::Driver& game, const playtest::Reach& reach);
    void type(playtest::Driver& game);
    void fidget(playtest::Driver& game);
    void drag(playtest::Driver& game);
    void runFrames(playtest::Driver& game);

    Random random_;
    int eagerTurns_ = 0;  // left, in which it heads for a race
};

}  // namespace corvane::test
