#pragma once

#include <span>

#include "engine/gfx/texture.h"

namespace corvane {

// The index beside `index` in a ring of `count`; `step` is 1 or -1.
constexpr int steppedRound(int index, int step, int count) {
    return (index + step + count) % count;
}

// The nearest slot with a livery, going round from `current` by `step` (1 or -1); `current` when all are empty.
int nextFilledSlot(std::span<const TexturePtr> slots, int current, int step);

}  // namespace corvane
