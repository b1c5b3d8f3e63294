#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace corvane {

// A seeded random stream (PCG32) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed + increment) { next(); }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * multiplier + increment;
        const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto turn = static_cast<std::uint32_t>(old >> 59);
        return (mixed >> turn) | (mixed << (-turn & 31));
    }

    // From `from` up to but not including `to`; `from` when that range is empty.
    int range(int from, int to) {
        if (to <= from) return from;
        const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
        return static_cast<int>(from + static_cast<std::int64_t>((next() * span) >> 32));
    }

    // From `from` to `to`, both included.
    float range(float from, float to) { return from + (to - from) * value(); }

    // From 0 to 1, both included.
    float value() { return static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF); }

    // One of `items`, which must not be empty.
    template <class Items>
    const auto& pick(const Items& items) {
        return items[range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
            std::swap(items[left - 1], items[range(0, left)]);
        }
    }

private:
    static constexpr std::uint64_t multiplier = 6364136223846793005U;
    static constexpr std::uint64_t increment = 1442695040888963407U;

    std::uint64_t state_;
};

}  // namespace corvane
