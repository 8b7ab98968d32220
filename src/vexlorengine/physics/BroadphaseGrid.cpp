#include "vexlorengine/physics/BroadphaseGrid.h"

#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/ColliderShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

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
        default: {
            float longest = 1.0f;
            for (const glm::vec3& axis : world.mAxes) longest = std::max(longest, glm::length(axis));
            return glm::vec3(glm::length(world.mSize) * 0.5f * longest);
        }
    }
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
        const ShapeWorld world = shape->GetWorld();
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

void BroadphaseGrid::Build(const std::deque<Collider*>& list) {
    mColliders.assign(list.begin(), list.end());
    const std::size_t count = mColliders.size();
    mBounds.resize(count);
    mStamp.assign(count, 0);
    mQuery = 0;
    mPositions.clear();
    mPositions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mBounds[i] = ColliderBounds::Of(*mColliders[i]);
        mPositions[mColliders[i]] = static_cast<uint32_t>(i);
    }
    mUnique = mPositions.size() == count;
    ChooseCellSize();
    Relayout();
    mBuilt = true;
}

void BroadphaseGrid::Prepare(const std::deque<Collider*>& list) {
    if (!mBuilt || !SameList(list)) {
        Build(list);
        return;
    }
    for (uint32_t i = 0; i < mColliders.size(); ++i) Move(i, ColliderBounds::Of(*mColliders[i]));
    // Moves leave unused runs and empty cells behind; past a point they cost
    // more memory to step over than a packing pass costs.
    if (mEntries.size() > 2 * mLiveEntries + 1024 || mEmptyCells > mCells.size() / 2 + 1024) Relayout();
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
    std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
    mCellSize = std::clamp(2.0f * extents[extents.size() / 2], 0.25f, 1000.0f);
}

BroadphaseGrid::CellKey BroadphaseGrid::KeyOf(int x, int y, int z) {
    const uint64_t mask = (uint64_t(1) << 21) - 1;
    return ((uint64_t(uint32_t(x)) & mask) << 42) | ((uint64_t(uint32_t(y)) & mask) << 21) |
           (uint64_t(uint32_t(z)) & mask);
}

bool BroadphaseGrid::CellRange(const ColliderBounds& box, Range& range) const {
    if (box.mEmpty || !IsFinite(box.mMin) || !IsFinite(box.mMax)) return false;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = std::clamp(box.mMin[axis] / mCellSize, -kCellLimit, kCellLimit);
        const float high = std::clamp(box.mMax[axis] / mCellSize, -kCellLimit, kCellLimit);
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

// Places that cover the same cells (or are both in the large list) need no move.
bool BroadphaseGrid::SamePlace(const Place& a, const Place& b) {
    if (a.mKind != b.mKind) return false;
    if (a.mKind != Kind::Cells) return true;
    for (int axis = 0; axis < 3; ++axis) {
        if (a.mRange.mLow[axis] != b.mRange.mLow[axis] || a.mRange.mHigh[axis] != b.mRange.mHigh[axis]) return false;
    }
    return true;
}

uint32_t BroadphaseGrid::FindCell(CellKey key) const {
    if (mSlots.empty()) return kNoCell;
    uint32_t slot = static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mSlotMask;
    while (true) {
        const uint32_t cell = mSlots[slot];
        if (cell == kNoCell || mCells[cell].mKey == key) return cell;
        slot = (slot + 1) & mSlotMask;
    }
}

uint32_t BroadphaseGrid::FindOrAddCell(CellKey key) {
    if ((mCells.size() + 1) * 2 > mSlots.size()) GrowTable();
    uint32_t slot = static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mSlotMask;
    while (true) {
        const uint32_t cell = mSlots[slot];
        if (cell == kNoCell) break;
        if (mCells[cell].mKey == key) return cell;
        slot = (slot + 1) & mSlotMask;
    }
    const uint32_t cell = static_cast<uint32_t>(mCells.size());
    mSlots[slot] = cell;
    mCells.push_back(Cell{key, static_cast<uint32_t>(mEntries.size()), 0, 0});
    ++mEmptyCells;
    return cell;
}

void BroadphaseGrid::GrowTable() {
    const std::size_t size = std::max<std::size_t>(64, mSlots.size() * 2);
    mSlots.assign(size, kNoCell);
    mSlotMask = static_cast<uint32_t>(size - 1);
    for (uint32_t cell = 0; cell < mCells.size(); ++cell) {
        uint32_t slot = static_cast<uint32_t>((mCells[cell].mKey * 0x9E3779B97F4A7C15ull) >> 32) & mSlotMask;
        while (mSlots[slot] != kNoCell) slot = (slot + 1) & mSlotMask;
        mSlots[slot] = cell;
    }
}

// A full run moves to the end of the pool with twice the room.
void BroadphaseGrid::AddToCell(uint32_t cell, uint32_t position) {
    Cell& c = mCells[cell];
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

void BroadphaseGrid::RemoveFromCell(uint32_t cell, uint32_t position) {
    Cell& c = mCells[cell];
    const auto begin = mEntries.begin() + c.mBegin;
    const auto end = begin + c.mCount;
    const auto found = std::find(begin, end, position);
    if (found == end) return;
    *found = *(end - 1);
    if (--c.mCount == 0) ++mEmptyCells;
    --mLiveEntries;
}

void BroadphaseGrid::Relayout() {
    const std::size_t count = mBounds.size();
    mPlaces.assign(count, Place());
    mLargeList.clear();
    mCells.clear();
    mEntries.clear();
    mSlots.clear();
    mSlotMask = 0;
    mLiveEntries = 0;
    mEmptyCells = 0;
    // First the cells and their sizes, then each run filled in list order,
    // so that every cell starts out ascending and without a gap.
    std::vector<uint32_t> cellOf;
    for (uint32_t i = 0; i < count; ++i) {
        const Place place = PlaceOf(mBounds[i]);
        mPlaces[i] = place;
        if (place.mKind == Kind::Large) mLargeList.push_back(i);
        if (place.mKind != Kind::Cells) continue;
        const Range& r = place.mRange;
        for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
            for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
                for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) {
                    const uint32_t cell = FindOrAddCell(KeyOf(x, y, z));
                    ++mCells[cell].mCapacity;
                    cellOf.push_back(cell);
                }
            }
        }
    }
    uint32_t total = 0;
    for (Cell& cell : mCells) {
        cell.mBegin = total;
        // A little room, so that a collider stepping into a cell seldom moves its run.
        cell.mCapacity += 2;
        total += cell.mCapacity;
    }
    mEntries.resize(total);
    std::size_t next = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (mPlaces[i].mKind != Kind::Cells) continue;
        const Range& r = mPlaces[i].mRange;
        const std::size_t cells = static_cast<std::size_t>(r.mHigh[0] - r.mLow[0] + 1) *
                                  static_cast<std::size_t>(r.mHigh[1] - r.mLow[1] + 1) *
                                  static_cast<std::size_t>(r.mHigh[2] - r.mLow[2] + 1);
        for (std::size_t k = 0; k < cells; ++k) AddToCell(cellOf[next++], i);
    }
}

void BroadphaseGrid::Insert(uint32_t position) {
    const Place& place = mPlaces[position];
    if (place.mKind == Kind::Large) {
        mLargeList.insert(std::lower_bound(mLargeList.begin(), mLargeList.end(), position), position);
        return;
    }
    if (place.mKind != Kind::Cells) return;
    const Range& r = place.mRange;
    for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
        for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
            for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) AddToCell(FindOrAddCell(KeyOf(x, y, z)), position);
        }
    }
}

void BroadphaseGrid::Remove(uint32_t position) {
    const Place& place = mPlaces[position];
    if (place.mKind == Kind::Large) {
        auto found = std::lower_bound(mLargeList.begin(), mLargeList.end(), position);
        if (found != mLargeList.end() && *found == position) mLargeList.erase(found);
        return;
    }
    if (place.mKind != Kind::Cells) return;
    const Range& r = place.mRange;
    for (int x = r.mLow[0]; x <= r.mHigh[0]; ++x) {
        for (int y = r.mLow[1]; y <= r.mHigh[1]; ++y) {
            for (int z = r.mLow[2]; z <= r.mHigh[2]; ++z) {
                const uint32_t cell = FindCell(KeyOf(x, y, z));
                if (cell != kNoCell) RemoveFromCell(cell, position);
            }
        }
    }
}

void BroadphaseGrid::Move(uint32_t position, const ColliderBounds& now) {
    mBounds[position] = now;
    const Place place = PlaceOf(now);
    if (SamePlace(place, mPlaces[position])) return;
    Remove(position);
    mPlaces[position] = place;
    Insert(position);
}

void BroadphaseGrid::Refresh(uint32_t position) {
    if (!mBuilt || position >= mColliders.size()) return;
    Move(position, ColliderBounds::Of(*mColliders[position]));
}

int BroadphaseGrid::PositionOf(const Collider* collider) const {
    auto found = mPositions.find(collider);
    return found == mPositions.end() ? -1 : static_cast<int>(found->second);
}

void BroadphaseGrid::Emit(uint32_t position, const ColliderBounds& box, std::vector<uint32_t>& out) {
    if (mStamp[position] == mQuery) return;
    mStamp[position] = mQuery;
    if (mBounds[position].Overlaps(box)) out.push_back(position);
}

void BroadphaseGrid::Query(const ColliderBounds& box, std::vector<uint32_t>& out) {
    out.clear();
    if (box.mEmpty) return;
    if (++mQuery == 0) {
        std::fill(mStamp.begin(), mStamp.end(), 0);
        mQuery = 1;
    }
    Range range;
    const bool ranged = CellRange(box, range);
    long cells = 1;
    for (int axis = 0; ranged && axis < 3; ++axis) {
        cells *= static_cast<long>(range.mHigh[axis]) - range.mLow[axis] + 1;
        if (cells > kMaxQueryCells) break;
    }
    if (!ranged || cells > kMaxQueryCells) {
        for (uint32_t i = 0; i < mBounds.size(); ++i) {
            if (mBounds[i].Overlaps(box)) out.push_back(i);
        }
        return;
    }
    for (uint32_t position : mLargeList) Emit(position, box, out);
    for (int x = range.mLow[0]; x <= range.mHigh[0]; ++x) {
        for (int y = range.mLow[1]; y <= range.mHigh[1]; ++y) {
            for (int z = range.mLow[2]; z <= range.mHigh[2]; ++z) {
                const uint32_t cell = FindCell(KeyOf(x, y, z));
                if (cell == kNoCell) continue;
                const Cell& c = mCells[cell];
                for (uint32_t k = c.mBegin; k < c.mBegin + c.mCount; ++k) Emit(mEntries[k], box, out);
            }
        }
    }
    std::sort(out.begin(), out.end());
}
