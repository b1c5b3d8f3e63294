/*
 * Walks a ring of at least one slot, past null textures, until it is back at `current`.
 */
#include "menus/editors/stepping.h"

namespace corvane {

int nextFilledSlot(std::span<const TexturePtr> slots, int current, int step) {
    const int count = static_cast<int>(slots.size());
    int slot = current;
    do {
        slot = steppedRound(slot, step, count);
    } while (!slots[slot] && slot != current);
    return slot;
}

}  // namespace corvane
