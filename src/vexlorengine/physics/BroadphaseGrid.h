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
 * The grid also knows the colliders pushed since a given push of the pass,
 * and each cell how many of them it holds (QueryMoved), so that a collider
 * that neither moved nor touched anything in the previous round looks only
 * at those, mostly by finding none in its cells. A collider of the list
 * asking about its own bounds (the Around queries) reaches its cells
 * without a table look-up.
 *
 * Between passes a collider's bounds are worked out again only when what
 * they come from changed: its owner's transform stamp, its shape stamp or
 * its shape list (see Transform::mPoseStamp, Collider::ShapesChanged). A
 * still collider therefore costs two reads a pass, not its whole shape.
 */
#include "vexlorengine/physics/BroadphaseGridCells.h"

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
    // pass and pushedAfter: the pass's number and the push count after
    // which a collider counts as moved (see Collider::mPushedAt); pass 0
    // takes no collider as moved. pushed, when given, holds every collider
    // pushed in the pass so far, so that only those are asked.
    void Build(const std::deque<Collider*>& list, uint64_t pass = 0, uint64_t pushedAfter = 0,
               const std::vector<Collider*>* pushed = nullptr);
    // Ready for a new pass over the list: rebuilt when the list changed,
    // otherwise only the colliders that moved to other cells move.
    void Prepare(const std::deque<Collider*>& list, uint64_t pass = 0, uint64_t pushedAfter = 0,
                 const std::vector<Collider*>* pushed = nullptr);
    // The positions in the list of the colliders whose bounds overlap box, ascending.
    void Query(const ColliderBounds& box, std::vector<uint32_t>& out);
    // The same among the colliders pushed after the last ForgetPushesUpTo.
    void QueryMoved(const ColliderBounds& box, std::vector<uint32_t>& out);
    // Query and QueryMoved for the bounds kept for the collider at that position.
    void QueryAround(uint32_t position, std::vector<uint32_t>& out);
    void QueryMovedAround(uint32_t position, std::vector<uint32_t>& out);
    // The collider at that position moved: its bounds and cells follow it.
    void Refresh(uint32_t position);
    // The same for a push, the pass's push count then being stamp.
    void NotePush(uint32_t position, uint64_t stamp);
    // Pushes up to stamp no longer count as moves.
    void ForgetPushesUpTo(uint64_t stamp);
    // The collider's position in the list, or -1.
    int PositionOf(const Collider* collider) const;
    // The bounds kept for the collider at that position: its current ones
    // when the list holds each collider once (a collider listed twice is
    // followed at one of its positions only, and so are its pushes).
    const ColliderBounds& BoundsAt(uint32_t position) const { return mBounds[position]; }
    bool ListsEachColliderOnce() const { return mUnique; }

private:
    using CellKey = BroadphaseGridCells::Key;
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
    // What a collider's bounds were worked out from.
    struct Source {
        const void* mOwner = nullptr;
        const void* mShapes = nullptr;
        std::size_t mShapeCount = 0;
        uint64_t mShapeStamp = 0;
        uint64_t mPoseStamp = 0;
    };
    // Up to this many cells of a collider are remembered with it.
    static constexpr int kKeptCells = 8;

    static Source SourceOf(const Collider& collider);
    static bool SameSource(const Source& a, const Source& b);
    // The collider at that position moved since its bounds were worked out.
    bool SourceChanged(uint32_t position) const;
    void ReadBounds(uint32_t position);
    // The prefetching of Prepare at that position, for lists where most
    // colliders move and for lists where most stand still.
    void PrefetchMoving(uint32_t position) const;
    void PrefetchStill(uint32_t position) const;
    void ChooseCellSize();
    bool CellRange(const ColliderBounds& box, Range& range) const;
    Place PlaceOf(const ColliderBounds& box) const;
    static bool SamePlace(const Place& a, const Place& b);
    static bool SameBounds(const ColliderBounds& a, const ColliderBounds& b);
    static CellKey KeyOf(int x, int y, int z);
    bool SameList(const std::deque<Collider*>& list) const;
    void GatherPushes(uint64_t pass, uint64_t pushedAfter, const std::vector<Collider*>* pushed);
    void GatherPush(uint32_t position, uint64_t pass, uint64_t pushedAfter);
    void Move(uint32_t position, const ColliderBounds& now);
    void Insert(uint32_t position);
    void Remove(uint32_t position);
    // Adds delta to the moved count of each cell of the collider.
    void MarkCells(uint32_t position, int delta);
    static std::size_t CellCount(const Range& range);
    bool KeepsCells(uint32_t position) const;
    bool StartQuery(std::vector<uint32_t>& out);
    void QueryBox(const ColliderBounds& box, bool onlyMoved, std::vector<uint32_t>& out);
    void QueryKeptCells(uint32_t position, bool onlyMoved, std::vector<uint32_t>& out);
    void EmitLarge(const ColliderBounds& box, bool onlyMoved, std::vector<uint32_t>& out);
    void EmitCell(uint32_t cell, const ColliderBounds& box, bool onlyMoved, std::vector<uint32_t>& out);
    void Emit(uint32_t position, const ColliderBounds& box, std::vector<uint32_t>& out);
    // Every collider placed again from its kept bounds, the runs packed.
    void Relayout();

    bool mBuilt = false;
    bool mUnique = true;
    float mCellSize = 1.0f;
    std::vector<Collider*> mColliders;
    std::vector<ColliderBounds> mBounds;
    std::vector<Source> mSources;
    uint32_t mMovedInLastPrepare = 0;
    std::vector<Place> mPlaces;
    std::vector<uint32_t> mStamp;
    uint32_t mQuery = 0;
    BroadphaseGridCells mCells;
    std::vector<uint32_t> mLarge;
    // kKeptCells cell indices for each collider, filled for those covering no more.
    std::vector<uint32_t> mCellIds;
    // The latest push of each collider pushed since the last
    // ForgetPushesUpTo (0: none), and those colliders.
    std::vector<uint64_t> mPushStamp;
    std::vector<uint32_t> mMovedList;
    std::unordered_map<const Collider*, uint32_t> mPositions;
};
