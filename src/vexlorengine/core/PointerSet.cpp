#include "vexlorengine/core/PointerSet.h"

#include <algorithm>
#include <cstdint>

bool PointerSet::Insert(const void* address) {
    if (!address) return false;
    // At most half full, so runs stay short.
    if (2 * (mCount + 1) > mSlots.size()) Grow();
    const std::size_t slot = FindSlot(address);
    if (mSlots[slot]) return false;
    mSlots[slot] = address;
    ++mCount;
    return true;
}

bool PointerSet::Erase(const void* address) {
    if (!address || mCount == 0) return false;
    std::size_t hole = FindSlot(address);
    if (!mSlots[hole]) return false;
    // Entries after the hole that would no longer be found past it move
    // back into it, so no marker of a removed entry is ever needed.
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t next = (hole + 1) & mask; mSlots[next]; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(mSlots[next]);
        // The entry may move when its home is not in (hole, next] going round.
        const bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (staysPut) continue;
        mSlots[hole] = mSlots[next];
        hole = next;
    }
    mSlots[hole] = nullptr;
    --mCount;
    return true;
}

bool PointerSet::Contains(const void* address) const {
    if (!address || mCount == 0) return false;
    return mSlots[FindSlot(address)] != nullptr;
}

void PointerSet::Clear() {
    if (mCount == 0) return;
    std::fill(mSlots.begin(), mSlots.end(), nullptr);
    mCount = 0;
}

std::size_t PointerSet::HomeOf(const void* address) const {
    // Heap addresses share their low and high bits; mixing spreads them.
    uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return static_cast<std::size_t>(x) & (mSlots.size() - 1);
}

std::size_t PointerSet::FindSlot(const void* address) const {
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = HomeOf(address);
    while (mSlots[slot] && mSlots[slot] != address) slot = (slot + 1) & mask;
    return slot;
}

void PointerSet::Grow() {
    std::vector<const void*> old(mSlots.empty() ? kFirstCapacity : 2 * mSlots.size(), nullptr);
    old.swap(mSlots);
    for (const void* address : old) {
        if (address) mSlots[FindSlot(address)] = address;
    }
}
