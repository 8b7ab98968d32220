#pragma once
/*
 * BroadphaseGridCells: the cells of a BroadphaseGrid in flat arrays: an
 * open-addressed table from a cell's key to the cell, and one pool of
 * entries in which each cell owns a run with some room to grow. A query
 * then reads a few contiguous runs instead of a hash node and a heap block
 * per cell. A run that fills up moves to the end of the pool; Wasteful says
 * when moves have left enough unused room for a packing pass to pay.
 */
#include <cstdint>
#include <vector>

class BroadphaseGridCells {
public:
    using Key = uint64_t;
    static constexpr uint32_t kNoCell = 0xffffffffu;

    void Clear();
    // The cell with that key, or kNoCell.
    uint32_t Find(Key key) const;
    uint32_t FindOrAdd(Key key);
    void Add(uint32_t cell, uint32_t position);
    void Remove(uint32_t cell, uint32_t position);
    const uint32_t* Begin(uint32_t cell) const { return mEntries.data() + mCells[cell].mBegin; }
    uint32_t Count(uint32_t cell) const { return mCells[cell].mCount; }
    // A count kept beside each cell for the owner's use (how many of its
    // entries are marked); emptied by Clear and LayOut.
    void Mark(uint32_t cell, int delta) { mCells[cell].mMarked += static_cast<uint32_t>(delta); }
    uint32_t Marked(uint32_t cell) const { return mCells[cell].mMarked; }

    // Packing in two steps: Reserve once for each entry to come (in any
    // order), then Lay out the runs, then Add each entry.
    uint32_t Reserve(Key key);
    void LayOut();

    bool Wasteful() const;

private:
    struct Cell {
        Key mKey;
        uint32_t mBegin;
        uint32_t mCount;
        uint32_t mCapacity;
        uint32_t mMarked;
    };

    uint32_t SlotOf(Key key) const;
    void GrowTable();

    // Each slot holds an index into mCells or kNoCell.
    std::vector<uint32_t> mSlots;
    uint32_t mSlotMask = 0;
    std::vector<Cell> mCells;
    std::vector<uint32_t> mEntries;
    std::size_t mLiveEntries = 0;
    std::size_t mEmptyCells = 0;
};
