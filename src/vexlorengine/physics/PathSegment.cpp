/*
 * Places a new one-point segment after a path's existing ones; without a path, time and index stay
 * 0.
 */
#include "vexlorengine/physics/PathSegment.h"

#include "vexlorengine/physics/Path3D.h"

PathSegment::PathSegment(int firstPoint, PathSegmentType type, Path3D* path)
    : mPointIndices{firstPoint}, mType(type), mPath(path) {
    if (path) {
        mSegmentTimeStarts = path->EndTime();
        mSegmentIndex = static_cast<int>(path->mSegments.size());
    }
}
