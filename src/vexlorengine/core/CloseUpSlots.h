#pragma once

#include <cstddef>
#include <vector>

// A list whose items know their own slot leaves a removed item's slot empty,
// so a removal costs nothing; this drops the empty slots, keeping the order
// the items were added in, and tells each item its new slot.
template <class T, class Slot>
void CloseUpSlots(std::vector<T*>& items, std::size_t& emptySlots, Slot T::*slot) {
    if (emptySlots == 0) return;
    std::size_t kept = 0;
    for (T* item : items) {
        if (!item) continue;
        item->*slot = kept;
        items[kept++] = item;
    }
    items.resize(kept);
    emptySlots = 0;
}
