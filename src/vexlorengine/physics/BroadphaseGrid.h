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

private:
    using CellKey = uint64_t;
    struct Range {
        int mLow[3];
        int mHigh[3];
    };

    void ChooseCellSize();
    bool CellRange(const ColliderBounds& box, Range& range) const;
    static CellKey KeyOf(int x, int y, int z);
    bool SameList(const std::deque<Collider*>& list) const;
    bool SameCells(const ColliderBounds& a, const ColliderBounds& b) const;
    void Insert(uint32_t position);
    void Remove(uint32_t position);
    void Emit(uint32_t position, const ColliderBounds& box, std::vector<uint32_t>& out);

    bool mBuilt = false;
    float mCellSize = 1.0f;
    std::vector<Collider*> mColliders;
    std::vector<ColliderBounds> mBounds;
    // Whether the collider sits in the large list instead of the cells.
    std::vector<uint8_t> mLarge;
    std::vector<uint32_t> mLargeList;
    std::vector<uint32_t> mStamp;
    uint32_t mQuery = 0;
    std::unordered_map<CellKey, std::vector<uint32_t>> mCells;
    std::unordered_map<const Collider*, uint32_t> mPositions;
};
