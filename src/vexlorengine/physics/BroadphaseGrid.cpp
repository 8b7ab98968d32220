/*
 * Sorts colliders into a hash map of cubic cells by their bounding boxes and answers which boxes
 * overlap a given one. Build measures the boxes, picks a cell size from them and inserts the
 * non-empty ones; Prepare and Refresh then move what changed, and Query collects candidates from
 * the cells and the large list. Colliders are known by their position in the list, so mBounds,
 * mLarge and mStamp run parallel to mColliders. The stored box and mCellSize tell which cells hold
 * a collider, so it must be removed before a change that moves it to others.
 */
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
        // The slack grows with the numbers: a centre at 10 with half extent 1 gets 0.0012.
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
    // NaN fails every comparison in Overlaps, so bounds holding one would never be found. The
    // infinite box set here is refused by CellRange, and Insert therefore puts it in the large
    // list.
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
    mLarge.assign(count, 0);
    mStamp.assign(count, 0);
    mQuery = 0;
    mLargeList.clear();
    mCells.clear();
    mPositions.clear();
    mPositions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mBounds[i] = ColliderBounds::Of(*mColliders[i]);
        mPositions[mColliders[i]] = static_cast<uint32_t>(i);
    }
    // Needs all bounds, and must come before the first Insert, whose cells depend on the size. The
    // size then stays until the next Build.
    ChooseCellSize();
    for (std::size_t i = 0; i < count; ++i) Insert(static_cast<uint32_t>(i));
    mBuilt = true;
}

void BroadphaseGrid::Prepare(const std::deque<Collider*>& list) {
    if (!mBuilt || !SameList(list)) {
        Build(list);
        return;
    }
    for (uint32_t i = 0; i < mColliders.size(); ++i) {
        const ColliderBounds now = ColliderBounds::Of(*mColliders[i]);
        if (SameCells(now, mBounds[i])) {
            // The exact box is still stored, since Emit tests it and not the cells.
            mBounds[i] = now;
            continue;
        }
        // Remove works out the old cells from mBounds[i], so the new box may be written only
        // afterwards.
        Remove(i);
        mBounds[i] = now;
        Insert(i);
    }
}

bool BroadphaseGrid::SameList(const std::deque<Collider*>& list) const {
    return list.size() == mColliders.size() && std::equal(list.begin(), list.end(), mColliders.begin());
}

// Bounds that cover the same cells (or are both in the large list) need no move.
bool BroadphaseGrid::SameCells(const ColliderBounds& a, const ColliderBounds& b) const {
    if (a.mEmpty != b.mEmpty) return false;
    if (a.mEmpty) return true;
    Range ra;
    Range rb;
    const bool finiteA = CellRange(a, ra);
    const bool finiteB = CellRange(b, rb);
    if (finiteA != finiteB) return false;
    // Neither box has a cell range, so both belong in the large list.
    if (!finiteA) return true;
    for (int axis = 0; axis < 3; ++axis) {
        if (ra.mLow[axis] != rb.mLow[axis] || ra.mHigh[axis] != rb.mHigh[axis]) return false;
    }
    return true;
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

void BroadphaseGrid::Insert(uint32_t position) {
    const ColliderBounds& box = mBounds[position];
    if (box.mEmpty) return;
    Range range;
    bool large = !CellRange(box, range);
    for (int axis = 0; !large && axis < 3; ++axis) {
        // A difference of 7 is eight cells and still goes in the grid, so a collider fills at most
        // 512 of them.
        large = range.mHigh[axis] - range.mLow[axis] >= kLargeCells;
    }
    if (large) {
        mLarge[position] = 1;
        // Kept sorted, because Remove finds the position by binary search.
        mLargeList.insert(std::lower_bound(mLargeList.begin(), mLargeList.end(), position), position);
        return;
    }
    for (int x = range.mLow[0]; x <= range.mHigh[0]; ++x) {
        for (int y = range.mLow[1]; y <= range.mHigh[1]; ++y) {
            for (int z = range.mLow[2]; z <= range.mHigh[2]; ++z) mCells[KeyOf(x, y, z)].push_back(position);
        }
    }
}

void BroadphaseGrid::Remove(uint32_t position) {
    const ColliderBounds& box = mBounds[position];
    if (box.mEmpty) return;
    if (mLarge[position]) {
        mLarge[position] = 0;
        auto found = std::lower_bound(mLargeList.begin(), mLargeList.end(), position);
        if (found != mLargeList.end() && *found == position) mLargeList.erase(found);
        return;
    }
    Range range;
    if (!CellRange(box, range)) return;
    for (int x = range.mLow[0]; x <= range.mHigh[0]; ++x) {
        for (int y = range.mLow[1]; y <= range.mHigh[1]; ++y) {
            for (int z = range.mLow[2]; z <= range.mHigh[2]; ++z) {
                auto cell = mCells.find(KeyOf(x, y, z));
                if (cell == mCells.end()) continue;
                std::vector<uint32_t>& entries = cell->second;
                auto found = std::find(entries.begin(), entries.end(), position);
                if (found == entries.end()) continue;
                *found = entries.back();
                // Overwriting the entry with the last one avoids shifting; the order inside a cell
                // is free because Query sorts its result.
                entries.pop_back();
            }
        }
    }
}

void BroadphaseGrid::Refresh(uint32_t position) {
    if (!mBuilt || position >= mColliders.size()) return;
    const ColliderBounds now = ColliderBounds::Of(*mColliders[position]);
    if (SameCells(now, mBounds[position])) {
        mBounds[position] = now;
        return;
    }
    Remove(position);
    mBounds[position] = now;
    Insert(position);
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

void BroadphaseGrid::Query(const ColliderBounds& box, std::vector<uint32_t>& out) {
    out.clear();
    if (box.mEmpty) return;
    // When the counter wraps to 0, old stamps could equal new query numbers, so they are cleared
    // and counting restarts at 1.
    if (++mQuery == 0) {
        std::fill(mStamp.begin(), mStamp.end(), 0);
        mQuery = 1;
    }
    Range range;
    const bool ranged = CellRange(box, range);
    long cells = 1;
    for (int axis = 0; ranged && axis < 3; ++axis) {
        // A box of 16 by 16 by 16 cells gives 4096 and is still walked; 17 each way gives 4913 and
        // is scanned.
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
                auto cell = mCells.find(KeyOf(x, y, z));
                if (cell == mCells.end()) continue;
                for (uint32_t position : cell->second) Emit(position, box, out);
            }
        }
    }
    // The large list and the cells deliver positions in mixed order; the scan above yields them in
    // order and needs no sort.
    std::sort(out.begin(), out.end());
}
