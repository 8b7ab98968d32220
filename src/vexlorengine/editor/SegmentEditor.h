#pragma once
/*
 * SegmentEditor: editing one segment of a Path3D in the editor's "Selected
 * Point" window: its name, each point's position and time (with the
 * translation gizmo on the open point), its segment time, and the commands
 * that add, append, erase and retime points and segments.
 *
 * Points are never removed from a path's point list: a point taken out of
 * a segment is marked erased, and the next new point reuses the first
 * erased slot.
 */
#include "vexlorengine/physics/PathSegment.h"

class Editor;
struct PathPoint;

class SegmentEditor {
public:
    static void Edit(Editor& editor, PathSegment& segment);

    // "NewPoint": a point at this segment's end time.
    static void AddPoint(PathSegment& segment);
    // A new segment at the end of the path, whichever segment it is called
    // on. Invalidates references into the path's segment list.
    static void AppendSegment(PathSegment& segment, PathSegmentType type);
    // Removes the segment from its path. Invalidates the reference.
    static void Erase(PathSegment& segment);
    // A new duration; every later segment and its points move with it.
    static void SetTime(PathSegment& segment, float time);
    // The translation gizmo on one point (world axes).
    static void ManipulatePoint(Editor& editor, PathPoint& point);

private:
    // False when the segment no longer exists (appended or erased).
    static bool DrawCommands(Editor& editor, PathSegment& segment);
    static void DrawPoints(Editor& editor, PathSegment& segment);
};
