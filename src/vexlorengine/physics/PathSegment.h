#pragma once
#include <string>
#include <vector>

class Path3D;

// Stored as "mEnum".
enum class PathSegmentType : int { Linear = 0, Bezier = 1 };

// One linear or Bezier piece of a path: indices into the path's point list,
// in path order, and the time span the piece covers.
struct PathSegment {
    static constexpr int kNoSelection = -2;

    PathSegment() = default;
    // A segment holding firstPoint that starts where path's last one ends.
    PathSegment(int firstPoint, PathSegmentType type, Path3D* path);

    float EndTime() const { return mSegmentTimeStarts + mSegmentTime; }

    std::vector<int> mPointIndices;
    std::string mName;
    PathSegmentType mType = PathSegmentType::Linear;
    Path3D* mPath = nullptr;
    float mSegmentTime = 0.0f;
    float mSegmentTimeStarts = 0.0f;
    int mSegmentIndex = 0;
    // The segment editor's copy of mSegmentTime.
    float mEditedTime = 0.0f;
    int mSelectedPoint = kNoSelection;
};
