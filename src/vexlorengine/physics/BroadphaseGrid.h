#pragma once
/*
 * BroadphaseGrid: finds, for a box, the colliders of one group list whose
 * bounds overlap it, so the collision pass tests only pairs that can touch
 * instead of every pair.
 *
 * The grid is built from a list at the start of a pass and follows the
 * colliders the pass pushes (Refresh). Candidates come back in the list's
 * own order, so the pass visits them in the order a full scan would and its
 * pushes, contacts and events stay the same.
 *
 * Colliders much larger than a cell (floors, walls) are kept apart and
 * checked against every query; a query box that covers too many cells falls
 * back to a scan of the bounds.
 *
 * The cells live in flat arrays (an open-addressed table of cell keys and
 * one pool of entries, each cell a run of it with some room to grow), so a
 * query touches a few contiguous runs instead of a hash node and a heap
 * block per cell; the runs are packed again when moves have left too much
 * of the pool unused.
 */
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

class Collider;

// An axis-aligned box around every shape of a collider; empty when it has none.
struct ColliderBounds {
    glm::vec3 mMin{0.0f};
    glm::vec3 mMax{0.0f};
    bool mEmpty = true;

    bool Overlaps(const ColliderBounds& other) const;
    static ColliderBounds Of(const Collider& collider);
};

class BroadphaseGrid {
public:
    void Build(const std::deque<Collider*>& list);
    // Ready for a new pass over the list: rebuilt when the list changed,
    // otherwise only the colliders that moved to other cells move.
    void Prepare(const std::deque<Collider*>& list);
    // The positions in the list of the colliders whose bounds overlap box, ascending.
    void Query(const ColliderBounds& box, std::vector<uint32_t>& out);
    // The collider at that position moved: its bounds and cells follow it.
    void Refresh(uint32_t position);
    // The collider's position in the list, or -1.
    int PositionOf(const Collider* collider) const;
    // The bounds kept for the collider at that position: its current ones
    // when the list holds each collider once (a collider listed twice is
    // refreshed at one of its positions only).
    const ColliderBounds& BoundsAt(uint32_t position) const { return mBounds[position]; }
    bool ListsEachColliderOnce() const { return mUnique; }

private:
    using CellKey = uint64_t;
    struct Range {
        int mLow[3];
        int mHigh[3];
    };
    // Where a collider is kept: nowhere (no shapes), in the cells of its
    // range, or in the large list.
    enum class Kind : uint8_t { None, Cells, Large };
    struct Place {
        Range mRange;
        Kind mKind = Kind::None;
    };
    // One cell: its key and its run of the entry pool.
    struct Cell {
        CellKey mKey;
        uint32_t mBegin;
        uint32_t mCount;
        uint32_t mCapacity;
    };
    static constexpr uint32_t kNoCell = 0xffffffffu;

    void ChooseCellSize();
    bool CellRange(const ColliderBounds& box, Range& range) const;
    Place PlaceOf(const ColliderBounds& box) const;
    static bool SamePlace(const Place& a, const Place& b);
    static CellKey KeyOf(int x, int y, int z);
    bool SameList(const std::deque<Collider*>& list) const;
    void Move(uint32_t position, const ColliderBounds& now);
    void Insert(uint32_t position);
    void Remove(uint32_t position);
    void Emit(uint32_t position, const ColliderBounds& box, std::vector<uint32_t>& out);

    // The cell table.
    uint32_t FindCell(CellKey key) const;
    uint32_t FindOrAddCell(CellKey key);
    void GrowTable();
    void AddToCell(uint32_t cell, uint32_t position);
    void RemoveFromCell(uint32_t cell, uint32_t position);
    // Every collider placed again from its kept bounds, the runs packed.
    void Relayout();

    bool mBuilt = false;
    bool mUnique = true;
    float mCellSize = 1.0f;
    std::vector<Collider*> mColliders;
    std::vector<ColliderBounds> mBounds;
    std::vector<Place> mPlaces;
    std::vector<uint32_t> mLargeList;
    std::vector<uint32_t> mStamp;
    uint32_t mQuery = 0;
    // Open addressing: each slot holds an index into mCells or kNoCell.
    std::vector<uint32_t> mSlots;
    uint32_t mSlotMask = 0;
    std::vector<Cell> mCells;
    std::vector<uint32_t> mEntries;
    // Entries in the cells' runs, and the cells holding none.
    std::size_t mLiveEntries = 0;
    std::size_t mEmptyCells = 0;
    std::unordered_map<const Collider*, uint32_t> mPositions;
};
