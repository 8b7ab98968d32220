/*
 * Keeps grid cells in a growing array and finds them through a hash table that probes one slot
 * after the next. Each cell's entries sit together in a shared pool, and Add copies a full run to
 * the pool's end, leaving its old places unused. Cells are not dropped one by one: an emptied cell
 * keeps its slot until Clear, so probe chains never break. Packing relies on the order Clear,
 * Reserve, LayOut, Add, because Reserve counts in the same field that later holds the capacity.
 */
#include "vexlorengine/physics/BroadphaseGridCells.h"

#include <algorithm>

void BroadphaseGridCells::Clear() {
    mSlots.clear();
    mSlotMask = 0;
    mCells.clear();
    mEntries.clear();
    mLiveEntries = 0;
    mEmptyCells = 0;
}

// Fibonacci hashing: neighbouring keys spread over the whole table.
uint32_t BroadphaseGridCells::SlotOf(Key key) const {
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mSlotMask;
}

// The probe ends at the key or at a free slot. A free slot always exists because FindOrAdd keeps
// the table at most half full.
uint32_t BroadphaseGridCells::Find(Key key) const {
    if (mSlots.empty()) return kNoCell;
    for (uint32_t slot = SlotOf(key);; slot = (slot + 1) & mSlotMask) {
        const uint32_t cell = mSlots[slot];
        if (cell == kNoCell || mCells[cell].mKey == key) return cell;
    }
}

uint32_t BroadphaseGridCells::FindOrAdd(Key key) {
    // Growing comes before the slot is chosen, since a new mask changes every slot. With 64 slots
    // the 33rd cell triggers it: 33 * 2 = 66 > 64.
    if ((mCells.size() + 1) * 2 > mSlots.size()) GrowTable();
    uint32_t slot = SlotOf(key);
    for (;; slot = (slot + 1) & mSlotMask) {
        const uint32_t cell = mSlots[slot];
        if (cell == kNoCell) break;
        if (mCells[cell].mKey == key) return cell;
    }
    const uint32_t cell = static_cast<uint32_t>(mCells.size());
    mSlots[slot] = cell;
    mCells.push_back(Cell{key, static_cast<uint32_t>(mEntries.size()), 0, 0, 0});
    ++mEmptyCells;
    return cell;
}

// The size starts at 64 and doubles, so it stays a power of two, as masking with size - 1
// requires. Cell indices survive; only slots are filled again.
void BroadphaseGridCells::GrowTable() {
    const std::size_t size = std::max<std::size_t>(64, mSlots.size() * 2);
    mSlots.assign(size, kNoCell);
    mSlotMask = static_cast<uint32_t>(size - 1);
    for (uint32_t cell = 0; cell < mCells.size(); ++cell) {
        uint32_t slot = SlotOf(mCells[cell].mKey);
        while (mSlots[slot] != kNoCell) slot = (slot + 1) & mSlotMask;
        mSlots[slot] = cell;
    }
}

void BroadphaseGridCells::Add(uint32_t cell, uint32_t position) {
    Cell& c = mCells[cell];
    // A new cell has capacity 0, so its first entry takes a run of 4, and the fifth moves it to a
    // run of 8. Pointers from Begin do not survive the resize.
    if (c.mCount == c.mCapacity) {
        const uint32_t capacity = std::max<uint32_t>(4, c.mCapacity * 2);
        const uint32_t begin = static_cast<uint32_t>(mEntries.size());
        mEntries.resize(mEntries.size() + capacity);
        std::copy(mEntries.begin() + c.mBegin, mEntries.begin() + c.mBegin + c.mCount, mEntries.begin() + begin);
        c.mBegin = begin;
        c.mCapacity = capacity;
    }
    if (c.mCount == 0) --mEmptyCells;
    mEntries[c.mBegin + c.mCount++] = position;
    ++mLiveEntries;
}

// The last entry fills the gap, so the order within a cell is not kept. A position that is not in
// the cell changes nothing.
void BroadphaseGridCells::Remove(uint32_t cell, uint32_t position) {
    Cell& c = mCells[cell];
    const auto begin = mEntries.begin() + c.mBegin;
    const auto end = begin + c.mCount;
    const auto found = std::find(begin, end, position);
    if (found == end) return;
    *found = *(end - 1);
    if (--c.mCount == 0) ++mEmptyCells;
    --mLiveEntries;
}

uint32_t BroadphaseGridCells::Reserve(Key key) {
    const uint32_t cell = FindOrAdd(key);
    ++mCells[cell].mCapacity;
    return cell;
}

// A cell reserved 3 times gets 5 places. Counts restart at zero, so every cell is empty until Add
// fills it again.
void BroadphaseGridCells::LayOut() {
    uint32_t total = 0;
    for (Cell& cell : mCells) {
        cell.mBegin = total;
        cell.mCount = 0;
        cell.mMarked = 0;
        // A little room, so that a collider stepping into a cell seldom moves its run.
        cell.mCapacity += 2;
        total += cell.mCapacity;
    }
    mEntries.assign(total, 0);
    mLiveEntries = 0;
    mEmptyCells = mCells.size();
}

// With 1000 live entries the pool may reach 3024 places before this turns true; the constant
// spares small grids from frequent packing.
bool BroadphaseGridCells::Wasteful() const {
    return mEntries.size() > 2 * mLiveEntries + 1024 || mEmptyCells > mCells.size() / 2 + 1024;
}
