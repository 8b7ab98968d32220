#include "vexlorengine/physics/BroadphaseGrid.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/ColliderShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A collider spanning more cells than this on an axis is checked against every query.
constexpr int kLargeCells = 8;
// A query covering more cells than this scans the bounds instead.
constexpr long kMaxQueryCells = 4096;
// Cell coordinates are clamped here so that far or broken positions stay
// integers; clamped colliders only share cells, the bounds still decide.
constexpr float kCellLimit = 1.0e6f;

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Half the extent of a shape's world volume on each world axis, never smaller
// than what the intersection tests can reach.
glm::vec3 HalfExtent(const ColliderShape& shape, const ShapeWorld& world) {
    switch (shape.mColType) {
        case AABB: return glm::abs(world.mSize) * 0.5f;
        case SPHERE: return glm::vec3(std::fabs(world.mRadius));
        // Half the box's diagonal reaches every corner however the box is turned. Size (2, 4, 4)
        // has length 6, so each axis gets 3; an axis vector longer than 1 stretches that, a
        // shorter one does not shrink it.
        default: {
            float longest = 1.0f;
            for (const glm::vec3& axis : world.mAxes) longest = std::max(longest, glm::length(axis));
            return glm::vec3(glm::length(world.mSize) * 0.5f * longest);
        }
    }
}

// The owner's placement as far as a shape's world volume depends on it. The
// rest of the pose (the world scale, the rotation matrix) only shapes the
// contacts, and leaving it out spares reading most of the transform.
OwnerPose VolumePose(const ColliderShape& shape) {
    OwnerPose pose;
    if (shape.mLevelShape || !shape.mCollider || !shape.mCollider->mOwner) return pose;
    const Transform& transform = shape.mCollider->mOwner->mTransform;
    pose.mWorldPosition = transform.mWorldPosition;
    pose.mLocalScale = transform.mScale;
    if (shape.mColType == OBB) {
        pose.mRight = transform.mRight;
        pose.mUp = transform.mUp;
        pose.mForward = transform.mForward;
    }
    return pose;
}

// Asks for the memory a collider's bounds read, a few colliders ahead of
// the one being read, one link of the chain per stage: the collider first,
// then (once it is there) its owner's pose stamp; for a collider whose
// stamps changed, its shape list and transform, then the shape itself. The
// helpers are inlined by force: a call that only prefetches counts as free
// of effects and is dropped.
[[gnu::always_inline]] inline void PrefetchCollider(const Collider* collider) {
    __builtin_prefetch(collider);
    __builtin_prefetch(&collider->mShapes);
}

[[gnu::always_inline]] inline void PrefetchStamp(const Collider* collider) {
    if (const GameObject* owner = collider->mOwner) __builtin_prefetch(&owner->mTransform.mPoseStamp);
}

[[gnu::always_inline]] inline void PrefetchShapesAndOwner(const Collider* collider) {
    __builtin_prefetch(collider->mShapes.data());
    if (const GameObject* owner = collider->mOwner) {
        __builtin_prefetch(&owner->mTransform.mScale);
        __builtin_prefetch(&owner->mTransform.mWorldPosition);
    }
}

[[gnu::always_inline]] inline void PrefetchShape(const Collider* collider) {
    if (!collider->mShapes.empty()) __builtin_prefetch(collider->mShapes.front().get());
}

}  // namespace

bool ColliderBounds::Overlaps(const ColliderBounds& other) const {
    if (mEmpty || other.mEmpty) return false;
    return mMin.x <= other.mMax.x && other.mMin.x <= mMax.x && mMin.y <= other.mMax.y &&
           other.mMin.y <= mMax.y && mMin.z <= other.mMax.z && other.mMin.z <= mMax.z;
}

ColliderBounds ColliderBounds::Of(const Collider& collider) {
    ColliderBounds bounds;
    for (const std::unique_ptr<ColliderShape>& shape : collider.mShapes) {
        const ShapeWorld world = shape->GetWorld(VolumePose(*shape));
        const glm::vec3 half = HalfExtent(*shape, world);
        // A little slack, so that rounding never decides a touching pair.
        const glm::vec3 slack = 1.0e-4f * (glm::vec3(1.0f) + glm::abs(world.mCentre) + half);
        const glm::vec3 low = world.mCentre - half - slack;
        const glm::vec3 high = world.mCentre + half + slack;
        if (bounds.mEmpty) {
            bounds.mMin = low;
            bounds.mMax = high;
            bounds.mEmpty = false;
        } else {
            bounds.mMin = glm::min(bounds.mMin, low);
            bounds.mMax = glm::max(bounds.mMax, high);
        }
    }
    if (!bounds.mEmpty && (!IsFinite(bounds.mMin) || !IsFinite(bounds.mMax))) {
        // Broken numbers: such a collider overlaps every box, as a full scan would test it.
        bounds.mMin = glm::vec3(-INFINITY);
        bounds.mMax = glm::vec3(INFINITY);
    }
    return bounds;
}

void BroadphaseGrid::Build(const std::deque<Collider*>& list, uint64_t pass, uint64_t pushedAfter,
                           const std::vector<Collider*>* pushed) {
    mColliders.assign(list.begin(), list.end());
    const std::size_t count = mColliders.size();
    mBounds.resize(count);
    mStamp.assign(count, 0);
    mQuery = 0;
    mPositions.clear();
    mPositions.reserve(count);
    mSources.resize(count);
    mMovedInLastPrepare = static_cast<uint32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        mBounds[i] = ColliderBounds::Of(*mColliders[i]);
        mSources[i] = SourceOf(*mColliders[i]);
        mPositions[mColliders[i]] = static_cast<uint32_t>(i);
    }
    mUnique = mPositions.size() == count;
    ChooseCellSize();
    Relayout();
    mBuilt = true;
    GatherPushes(pass, pushedAfter, pushed);
}

void BroadphaseGrid::Prepare(const std::deque<Collider*>& list, uint64_t pass, uint64_t pushedAfter,
                             const std::vector<Collider*>* pushed) {
    if (!mBuilt || !SameList(list)) {
        Build(list, pass, pushedAfter, pushed);
        return;
    }
    for (uint32_t position : mMovedList) {
        MarkCells(position, -1);
        mPushStamp[position] = 0;
    }
    mMovedList.clear();
    // What costs is reaching the colliders' data. When most moved last
    // time, their shapes and transforms are asked for without waiting to
    // see their stamps; otherwise only those whose stamps changed are.
    const uint32_t count = static_cast<uint32_t>(mColliders.size());
    const bool mostMoved = 2 * static_cast<std::size_t>(mMovedInLastPrepare) > count;
    uint32_t moved = 0;
    for (uint32_t i = 0; i < count; ++i) {
        mostMoved ? PrefetchMoving(i) : PrefetchStill(i);
        const Source now = SourceOf(*mColliders[i]);
        if (SameSource(now, mSources[i])) continue;
        mSources[i] = now;
        Move(i, ColliderBounds::Of(*mColliders[i]));
        ++moved;
    }
    mMovedInLastPrepare = moved;
    // Moves leave unused runs and empty cells behind; past a point they cost
    // more memory to step over than a packing pass costs.
    if (mCells.Wasteful()) Relayout();
    GatherPushes(pass, pushedAfter, pushed);
}

// A grid made in the middle of a pass: the pushes made before it count too.
// A list of still colliders mostly has none of the few pushed so far, so
// those few are looked up rather than every collider read.
void BroadphaseGrid::GatherPushes(uint64_t pass, uint64_t pushedAfter, const std::vector<Collider*>* pushed) {
    mPushStamp.assign(mColliders.size(), 0);
    mMovedList.clear();
    if (pass == 0 || !mUnique) return;
    if (pushed && pushed->size() < mColliders.size()) {
        for (const Collider* collider : *pushed) {
            const int position = PositionOf(collider);
            if (position >= 0) GatherPush(static_cast<uint32_t>(position), pass, pushedAfter);
        }
        return;
    }
    for (uint32_t i = 0; i < mColliders.size(); ++i) GatherPush(i, pass, pushedAfter);
}

void BroadphaseGrid::GatherPush(uint32_t position, uint64_t pass, uint64_t pushedAfter) {
    const Collider* collider = mColliders[position];
    if (collider->mPushedInPass == pass && collider->mPushedAt > pushedAfter) NotePush(position, collider->mPushedAt);
}

BroadphaseGrid::Source BroadphaseGrid::SourceOf(const Collider& collider) {
    Source source;
    source.mOwner = collider.mOwner;
    source.mShapes = collider.mShapes.data();
    source.mShapeCount = collider.mShapes.size();
    source.mShapeStamp = collider.ShapeStamp();
    source.mPoseStamp = collider.mOwner ? collider.mOwner->mTransform.mPoseStamp : 0;
    return source;
}

bool BroadphaseGrid::SameSource(const Source& a, const Source& b) {
    return a.mOwner == b.mOwner && a.mShapes == b.mShapes && a.mShapeCount == b.mShapeCount &&
           a.mShapeStamp == b.mShapeStamp && a.mPoseStamp == b.mPoseStamp;
}

bool BroadphaseGrid::SourceChanged(uint32_t position) const {
    return !SameSource(SourceOf(*mColliders[position]), mSources[position]);
}

void BroadphaseGrid::ReadBounds(uint32_t position) {
    const Collider& collider = *mColliders[position];
    mSources[position] = SourceOf(collider);
    Move(position, ColliderBounds::Of(collider));
}

void BroadphaseGrid::PrefetchMoving(uint32_t position) const {
    const std::size_t count = mColliders.size();
    if (position + 12 < count) PrefetchCollider(mColliders[position + 12]);
    if (position + 8 < count) {
        PrefetchStamp(mColliders[position + 8]);
        PrefetchShapesAndOwner(mColliders[position + 8]);
    }
    if (position + 4 < count) PrefetchShape(mColliders[position + 4]);
}

void BroadphaseGrid::PrefetchStill(uint32_t position) const {
    const std::size_t count = mColliders.size();
    if (position + 12 < count) PrefetchCollider(mColliders[position + 12]);
    if (position + 8 < count) PrefetchStamp(mColliders[position + 8]);
    if (position + 4 < count && SourceChanged(position + 4)) PrefetchShapesAndOwner(mColliders[position + 4]);
    if (position + 2 < count && SourceChanged(position + 2)) PrefetchShape(mColliders[position + 2]);
}

bool BroadphaseGrid::SameList(const std::deque<Collider*>& list) const {
    return list.size() == mColliders.size() && std::equal(list.begin(), list.end(), mColliders.begin());
}

// About twice the typical collider, so most colliders sit in a few cells.
void BroadphaseGrid::ChooseCellSize() {
    std::vector<float> extents;
    extents.reserve(mBounds.size());
    for (const ColliderBounds& b : mBounds) {
        if (b.mEmpty || !IsFinite(b.mMin) || !IsFinite(b.mMax)) continue;
        const glm::vec3 size = b.mMax - b.mMin;
        extents.push_back(std::max(size.x, std::max(size.y, size.z)));
    }
    if (extents.empty()) {
        mCellSize = 1.0f;
        return;
    }
    // The median keeps a few huge floors from inflating the cells. Extents 1, 1, 2 and 40 give 2,
    // so cells of 4, and the 40 one spans more than eight cells and becomes large.
    std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
    mCellSize = std::clamp(2.0f * extents[extents.size() / 2], 0.25f, 1000.0f);
}

BroadphaseGrid::CellKey BroadphaseGrid::KeyOf(int x, int y, int z) {
    // Each coordinate gets 21 bits. The clamp to a million stays below 2^20, so no two cells share
    // a key: -1 becomes 2097151, while 1 stays 1.
    const uint64_t mask = (uint64_t(1) << 21) - 1;
    return ((uint64_t(uint32_t(x)) & mask) << 42) | ((uint64_t(uint32_t(y)) & mask) << 21) |
           (uint64_t(uint32_t(z)) & mask);
}

bool BroadphaseGrid::CellRange(const ColliderBounds& box, Range& range) const {
    if (box.mEmpty || !IsFinite(box.mMin) || !IsFinite(box.mMax)) return false;
    for (int axis = 0; axis < 3; ++axis) {
        // Clamping comes before the cast, because converting a float outside int's range is
        // undefined.
        const float low = std::clamp(box.mMin[axis] / mCellSize, -kCellLimit, kCellLimit);
        const float high = std::clamp(box.mMax[axis] / mCellSize, -kCellLimit, kCellLimit);
        // Floor, not truncation, keeps negative cells apart from cell 0: with cells of 2, a box
        // from -0.5 to 3 covers cells -1 to 1.
        range.mLow[axis] = static_cast<int>(std::floor(low));
        range.mHigh[axis] = static_cast<int>(std::floor(high));
    }
    return true;
}

BroadphaseGrid::Place BroadphaseGrid::PlaceOf(const ColliderBounds& box) const {
    Place place;
    if (box.mEmpty) return place;
    place.mKind = Kind::Large;
    if (!CellRange(box, place.mRange)) return place;
    for (int axis = 0; axis < 3; ++axis) {
        if (place.mRange.mHigh[axis] - place.mRange.mLow[axis] >= kLargeCells) return place;
    }
    place.mKind = Kind::Cells;
    return place;
}

// Bit for bit, so that a NaN bound never counts as unchanged by accident.
bool BroadphaseGrid::SameBounds(const ColliderBounds& a, const ColliderBounds& b) {
    if (a.mEmpty != b.mEmpty) return false;
    return std::memcmp(&a.mMin, &b.mMin, sizeof(glm::vec3)) == 0 &&
           std::memcmp(&a.mMax, &b.mMax, sizeof(glm::vec3)) == 0;
}

// Places that cover the same cells (or are both in the large list) need no move.
bool BroadphaseGrid::SamePlace(const Place& a, const Place& b) {
    if (a.mKind != b.mKind) return false;
    if (a.mKind != Kind::Cells) return true;
    for (int axis = 0; axis < 3; ++axis) {
        if (a.mRange.mLow[axis] != b.mRange.mLow[axis] || a.mRange.mHigh[axis] != b.mRange.mHigh[axis]) return false;
    }
    return true;
}

// First the cells and their sizes, then each run filled in list order, so
// that every cell starts out ascending and without a gap.
void BroadphaseGrid::Relayout() {
    const std::size_t count = mBounds.size();
    mPlaces.assign(count, Place());
    mCellIds.assign(count * kKeptCells, BroadphaseGridCells::kNoCell);
    mLarge.clear();
    mCells.Clear();
    std::vector<uint32_t> cellOf;
    for (uint32_t i = 0; i < count; ++i) {
        const Place place = PlaceOf(mBounds[i]);
        mPlaces[i] = place;
        if (place.mKind == Kind::Large) mLarge.push_back(i);
        if (place.mKind != Kind::Cells) continue;
        const Range& r = place.mRange;
        for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
            for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
                for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) cellOf.push_back(mCells.Reserve(KeyOf(x, y, z)));
            }
        }
    }
    mCells.LayOut();
    std::size_t next = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (mPlaces[i].mKind != Kind::Cells) continue;
        const std::size_t covered = CellCount(mPlaces[i].mRange);
        const bool keep = KeepsCells(i);
        for (std::size_t k = 0; k < covered; ++k) {
            const uint32_t cell = cellOf[next++];
            mCells.Add(cell, i);
            if (keep) mCellIds[i * kKeptCells + k] = cell;
        }
    }
}

std::size_t BroadphaseGrid::CellCount(const Range& r) {
    return static_cast<std::size_t>(r.mHigh[0] - r.mLow[0] + 1) * static_cast<std::size_t>(r.mHigh[1] - r.mLow[1] + 1) *
           static_cast<std::size_t>(r.mHigh[2] - r.mLow[2] + 1);
}

bool BroadphaseGrid::KeepsCells(uint32_t position) const {
    const Place& place = mPlaces[position];
    return place.mKind == Kind::Cells && CellCount(place.mRange) <= kKeptCells;
}

void BroadphaseGrid::Insert(uint32_t position) {
    const Place& place = mPlaces[position];
    if (place.mKind == Kind::Large) {
        mLarge.insert(std::lower_bound(mLarge.begin(), mLarge.end(), position), position);
        return;
    }
    if (place.mKind != Kind::Cells) return;
    const bool keep = KeepsCells(position);
    uint32_t* kept = &mCellIds[position * kKeptCells];
    const Range& r = place.mRange;
    for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
        for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
            for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) {
                const uint32_t cell = mCells.FindOrAdd(KeyOf(x, y, z));
                mCells.Add(cell, position);
                if (keep) *kept++ = cell;
            }
        }
    }
}

void BroadphaseGrid::Remove(uint32_t position) {
    const Place& place = mPlaces[position];
    if (place.mKind == Kind::Large) {
        auto found = std::lower_bound(mLarge.begin(), mLarge.end(), position);
        if (found != mLarge.end() && *found == position) mLarge.erase(found);
        return;
    }
    if (place.mKind != Kind::Cells) return;
    const Range& r = place.mRange;
    for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
        for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
            for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) {
                const uint32_t cell = mCells.Find(KeyOf(x, y, z));
                if (cell != BroadphaseGridCells::kNoCell) mCells.Remove(cell, position);
            }
        }
    }
}

void BroadphaseGrid::MarkCells(uint32_t position, int delta) {
    const Place& place = mPlaces[position];
    if (place.mKind != Kind::Cells) return;
    if (KeepsCells(position)) {
        const std::size_t covered = CellCount(place.mRange);
        for (std::size_t k = 0; k < covered; ++k) mCells.Mark(mCellIds[position * kKeptCells + k], delta);
        return;
    }
    const Range& r = place.mRange;
    for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
        for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
            for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) {
                const uint32_t cell = mCells.Find(KeyOf(x, y, z));
                if (cell != BroadphaseGridCells::kNoCell) mCells.Mark(cell, delta);
            }
        }
    }
}

void BroadphaseGrid::Move(uint32_t position, const ColliderBounds& now) {
    // Most colliders stand still: the same bounds keep the same cells.
    if (SameBounds(now, mBounds[position])) return;
    mBounds[position] = now;
    const Place place = PlaceOf(now);
    if (SamePlace(place, mPlaces[position])) return;
    const bool moved = !mPushStamp.empty() && mPushStamp[position] != 0;
    if (moved) MarkCells(position, -1);
    Remove(position);
    mPlaces[position] = place;
    Insert(position);
    if (moved) MarkCells(position, 1);
}

void BroadphaseGrid::Refresh(uint32_t position) {
    if (!mBuilt || position >= mColliders.size()) return;
    ReadBounds(position);
}

void BroadphaseGrid::NotePush(uint32_t position, uint64_t stamp) {
    if (!mBuilt || position >= mColliders.size()) return;
    Refresh(position);
    if (mPushStamp.size() != mColliders.size()) mPushStamp.assign(mColliders.size(), 0);
    if (mPushStamp[position] == 0) {
        MarkCells(position, 1);
        mMovedList.push_back(position);
    }
    mPushStamp[position] = std::max<uint64_t>(stamp, 1);
}

void BroadphaseGrid::ForgetPushesUpTo(uint64_t stamp) {
    std::size_t kept = 0;
    for (uint32_t position : mMovedList) {
        if (mPushStamp[position] > stamp) {
            mMovedList[kept++] = position;
            continue;
        }
        MarkCells(position, -1);
        mPushStamp[position] = 0;
    }
    mMovedList.resize(kept);
}

int BroadphaseGrid::PositionOf(const Collider* collider) const {
    auto found = mPositions.find(collider);
    return found == mPositions.end() ? -1 : static_cast<int>(found->second);
}

void BroadphaseGrid::Emit(uint32_t position, const ColliderBounds& box, std::vector<uint32_t>& out) {
    // A collider can sit in several cells but is tested once per query; the stamp holds the number
    // of the query that last saw it.
    if (mStamp[position] == mQuery) return;
    mStamp[position] = mQuery;
    if (mBounds[position].Overlaps(box)) out.push_back(position);
}

void BroadphaseGrid::EmitLarge(const ColliderBounds& box, bool onlyMoved, std::vector<uint32_t>& out) {
    for (uint32_t position : mLarge) {
        if (!onlyMoved || mPushStamp[position] != 0) Emit(position, box, out);
    }
}

void BroadphaseGrid::EmitCell(uint32_t cell, const ColliderBounds& box, bool onlyMoved, std::vector<uint32_t>& out) {
    if (onlyMoved && mCells.Marked(cell) == 0) return;
    const uint32_t* entries = mCells.Begin(cell);
    for (uint32_t k = 0, n = mCells.Count(cell); k < n; ++k) {
        if (!onlyMoved || mPushStamp[entries[k]] != 0) Emit(entries[k], box, out);
    }
}

// False when nothing can be found; otherwise a new query stamp is taken.
bool BroadphaseGrid::StartQuery(std::vector<uint32_t>& out) {
    out.clear();
    if (mBounds.empty()) return false;
    if (mPushStamp.size() != mColliders.size()) mPushStamp.assign(mColliders.size(), 0);
    if (++mQuery == 0) {
        std::fill(mStamp.begin(), mStamp.end(), 0);
        mQuery = 1;
    }
    return true;
}

void BroadphaseGrid::Query(const ColliderBounds& box, std::vector<uint32_t>& out) { QueryBox(box, false, out); }

void BroadphaseGrid::QueryMoved(const ColliderBounds& box, std::vector<uint32_t>& out) {
    if (mMovedList.empty()) {
        out.clear();
        return;
    }
    QueryBox(box, true, out);
}

void BroadphaseGrid::QueryAround(uint32_t position, std::vector<uint32_t>& out) {
    QueryKeptCells(position, false, out);
}

void BroadphaseGrid::QueryMovedAround(uint32_t position, std::vector<uint32_t>& out) {
    if (mMovedList.empty()) {
        out.clear();
        return;
    }
    QueryKeptCells(position, true, out);
}

void BroadphaseGrid::QueryKeptCells(uint32_t position, bool onlyMoved, std::vector<uint32_t>& out) {
    if (!KeepsCells(position)) {
        QueryBox(mBounds[position], onlyMoved, out);
        return;
    }
    if (!StartQuery(out)) return;
    const ColliderBounds& box = mBounds[position];
    EmitLarge(box, onlyMoved, out);
    const std::size_t covered = CellCount(mPlaces[position].mRange);
    for (std::size_t k = 0; k < covered; ++k) EmitCell(mCellIds[position * kKeptCells + k], box, onlyMoved, out);
    std::sort(out.begin(), out.end());
}

void BroadphaseGrid::QueryBox(const ColliderBounds& box, bool onlyMoved, std::vector<uint32_t>& out) {
    if (box.mEmpty || !StartQuery(out)) {
        out.clear();
        return;
    }
    Range range;
    const bool ranged = CellRange(box, range);
    long cells = 1;
    for (int axis = 0; ranged && axis < 3; ++axis) {
        cells *= static_cast<long>(range.mHigh[axis]) - range.mLow[axis] + 1;
        if (cells > kMaxQueryCells) break;
    }
    if (!ranged || cells > kMaxQueryCells) {
        if (onlyMoved) {
            for (uint32_t position : mMovedList) Emit(position, box, out);
            std::sort(out.begin(), out.end());
            return;
        }
        for (uint32_t i = 0; i < mBounds.size(); ++i) {
            if (mBounds[i].Overlaps(box)) out.push_back(i);
        }
        return;
    }
    EmitLarge(box, onlyMoved, out);
    for (int x = range.mLow[0]; x <= range.mHigh[0]; ++x) {
        for (int y = range.mLow[1]; y <= range.mHigh[1]; ++y) {
            for (int z = range.mLow[2]; z <= range.mHigh[2]; ++z) {
                const uint32_t cell = mCells.Find(KeyOf(x, y, z));
                if (cell != BroadphaseGridCells::kNoCell) EmitCell(cell, box, onlyMoved, out);
            }
        }
    }
    std::sort(out.begin(), out.end());
}
