/*
 * Edits one segment of a path and keeps the rest of the path in step with it. Edit draws the name,
 * points, duration and commands each frame; the commands come last because they can change the
 * segment list that the segment lives in. Segments refer to points by index into the path's shared
 * point list, so erased points keep their slot and other indices stay valid. SetTime and Erase
 * shift the start times of the segments that follow, so that these move with the change.
 */
#include "vexlorengine/editor/SegmentEditor.h"

#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/TransformGizmo.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/physics/Path3D.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <string>

namespace {

bool ValidIndex(const Path3D& path, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < path.mPoints.size();
}

// The segment's place in its path's list, or the list's size when it is not
// (yet) in it.
std::size_t PositionOf(const Path3D& path, const PathSegment& segment) {
    for (std::size_t i = 0; i < path.mSegments.size(); ++i)
        if (&path.mSegments[i] == &segment) return i;
    return path.mSegments.size();
}

// The number comes from a counter on the path that only counts up here, so a reused point slot
// still gets a fresh name.
std::string NextPointName(Path3D& path) {
    return "Point" + std::to_string(path.mPointNumber++);
}

std::string NextSegmentName(Path3D& path) {
    return "Segment" + std::to_string(path.mSegmentNumber++);
}

} // namespace

void SegmentEditor::Edit(Editor& editor, PathSegment& segment) {
    Path3D* path = segment.mPath;
    if (!path) return;
    ImGui::Text("Name");
    ImGui::SameLine();
    ImGui::InputText("##SegmentName", &segment.mName);

    DrawPoints(editor, segment);

    ImGui::Separator();
    ImGui::InputFloat("Segment time", &segment.mEditedTime);
    // The typed value is held apart from mSegmentTime, since SetTime needs the old duration to
    // work out how far the later segments move.
    if (segment.mEditedTime != segment.mSegmentTime) SetTime(segment, segment.mEditedTime);
    ImGui::Text("Segment time: %f", segment.mSegmentTime);
    ImGui::Text("Segment Starts at time: %f", segment.mSegmentTimeStarts);

    ImGui::Separator();
    // Nothing may use the segment after this call: appending can move the list's elements and
    // erasing removes this one.
    DrawCommands(editor, segment);
}

void SegmentEditor::DrawPoints(Editor& editor, PathSegment& segment) {
    Path3D& path = *segment.mPath;
    // Erasing waits until the loop is done, so the remaining sections are still drawn from an
    // unchanged list. If the button is pressed, this holds an index into mPoints, not a place in
    // the segment's list.
    int marked = -1;
    const std::vector<int> indices = segment.mPointIndices;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const int index = indices[k];
        if (!ValidIndex(path, index)) continue;
        PathPoint& point = path.mPoints[index];
        // While one point is selected the other headers are folded before they are drawn. A click
        // on a folded one still opens it and makes it the selected point, so the earlier one folds
        // in its turn.
        if (segment.mSelectedPoint != index && segment.mSelectedPoint != PathSegment::kNoSelection)
            ImGui::SetNextItemOpen(false);
        const std::string header = point.mName + "##PathPoint" + std::to_string(k);
        if (ImGui::CollapsingHeader(header.c_str())) {
            // The open point has a gizmo of its own, so the object's gizmo is switched off while
            // this section shows.
            path.mAllowObjectGizmo = false;
            segment.mSelectedPoint = index;
            ImGui::InputFloat3(("Position##" + point.mName).c_str(), &point.mPoint.x);
            if (point.mType != PathPointType::Control) ImGui::InputFloat(("Time##" + point.mName).c_str(), &point.mTime);
            ManipulatePoint(editor, point);
            if (ImGui::Button(("Erase Point##" + point.mName).c_str())) marked = index;
        } else if (segment.mSelectedPoint == index) {
            path.mAllowObjectGizmo = true;
            segment.mSelectedPoint = PathSegment::kNoSelection;
        }
    }
    if (marked < 0) return;
    std::vector<int>& list = segment.mPointIndices;
    auto first = std::find(list.begin(), list.end(), marked);
    if (first != list.end()) list.erase(first);
    // The slot stays in mPoints: with indices 4, 5, 6, erasing 5 leaves 4, 6 in the segment, and
    // slot 5 waits for AddPoint to take it.
    path.mPoints[marked].mType = PathPointType::Erased;
    // The erased point's section is gone: the object's gizmo comes back.
    if (segment.mSelectedPoint == marked) {
        segment.mSelectedPoint = PathSegment::kNoSelection;
        path.mAllowObjectGizmo = true;
    }
}

bool SegmentEditor::DrawCommands(Editor& editor, PathSegment& segment) {
    if (ImGui::Button("NewPoint")) AddPoint(segment);
    Path3D* path = segment.mPath;
    // The path pointer is copied into the lambda beforehand, because segment may no longer be
    // valid when this runs. The editor's selected segment is a pointer into the same list and is
    // cleared for the same reason.
    auto leave = [&editor, path] {
        // No point section stays open once the segment is gone from view.
        path->mAllowObjectGizmo = true;
        editor.mSelectedSegment = nullptr;
        return false;
    };
    if (ImGui::Button("New Linear Segment")) {
        AppendSegment(segment, PathSegmentType::Linear);
        return leave();
    }
    if (ImGui::Button("New Bezier Segment")) {
        AppendSegment(segment, PathSegmentType::Bezier);
        return leave();
    }
    if (ImGui::Button("Erase Segment")) {
        Erase(segment);
        return leave();
    }
    return true;
}

void SegmentEditor::AddPoint(PathSegment& segment) {
    Path3D* path = segment.mPath;
    if (!path) return;
    const PathPointType type =
        segment.mType == PathSegmentType::Linear ? PathPointType::Timed : PathPointType::Control;
    // The new point sits at the segment's end: a start of 2 and a duration of 3 give 5.
    const float time = segment.mSegmentTimeStarts + segment.mSegmentTime;
    // The first erased slot is taken before the list is allowed to grow.
    for (std::size_t i = 0; i < path->mPoints.size(); ++i) {
        PathPoint& point = path->mPoints[i];
        if (point.mType != PathPointType::Erased) continue;
        segment.mPointIndices.push_back(static_cast<int>(i));
        point.mType = type;
        point.mTime = time;
        point.mName = NextPointName(*path);
        return;
    }
    PathPoint point;
    point.mName = NextPointName(*path);
    point.mType = type;
    point.mTime = time;
    // A point in a new slot starts on the segment's last point, if there is one, and otherwise
    // keeps its default position.
    if (!segment.mPointIndices.empty() && ValidIndex(*path, segment.mPointIndices.back()))
        point.mPoint = path->mPoints[segment.mPointIndices.back()].mPoint;
    path->mPoints.push_back(point);
    segment.mPointIndices.push_back(static_cast<int>(path->mPoints.size() - 1));
}

// The segment passed in only supplies the path. The call does nothing when the path has no points,
// or when a Bezier segment has no valid last point to start from.
void SegmentEditor::AppendSegment(PathSegment& segment, PathSegmentType type) {
    Path3D* path = segment.mPath;
    if (!path || path->mPoints.empty()) return;
    int firstPoint = 0;
    if (type == PathSegmentType::Bezier) {
        // The new curve starts on the last point of the path's last segment.
        if (path->mSegments.empty() || path->mSegments.back().mPointIndices.empty()) return;
        firstPoint = path->mSegments.back().mPointIndices.back();
        if (!ValidIndex(*path, firstPoint)) return;
    } else {
        // A linear segment gets a point of its own, placed on the last entry of mPoints and one
        // time unit after it.
        const PathPoint last = path->mPoints.back();
        PathPoint point;
        point.mName = NextPointName(*path);
        point.mTime = last.mTime + 1.0f;
        point.mPoint = last.mPoint;
        point.mType = PathPointType::Timed;
        path->mPoints.push_back(point);
        firstPoint = static_cast<int>(path->mPoints.size() - 1);
    }
    PathSegment added(firstPoint, type, path);
    added.mName = NextSegmentName(*path);
    // The segment is not in the list yet, so PositionOf returns the list's size and SetTime finds
    // no later segments to shift.
    SetTime(added, 1.0f);
    // Without this the next Edit could see a difference between the two values and retime the
    // segment.
    added.mEditedTime = added.mSegmentTime;
    path->mSegments.push_back(added);
}

void SegmentEditor::Erase(PathSegment& segment) {
    Path3D* path = segment.mPath;
    if (!path) return;
    const std::size_t k = PositionOf(*path, segment);
    if (k >= path->mSegments.size()) return;
    for (int index : segment.mPointIndices)
        if (ValidIndex(*path, index)) path->mPoints[index].mType = PathPointType::Erased;
    if (k + 1 < path->mSegments.size()) {
        PathSegment& next = path->mSegments[k + 1];
        if (next.mType == PathSegmentType::Bezier && !next.mPointIndices.empty() &&
            ValidIndex(*path, next.mPointIndices.back()))
            path->mPoints[next.mPointIndices.back()].mType = PathPointType::Control;
    }
    const float duration = segment.mSegmentTime;
    // With durations 1, 2 and 3 the segments start at 0, 1 and 3; erasing the second moves the
    // third's start from 3 to 1 and lowers its index by one.
    for (std::size_t i = k + 1; i < path->mSegments.size(); ++i) {
        PathSegment& later = path->mSegments[i];
        later.mSegmentIndex -= 1;
        later.mSegmentTimeStarts -= duration;
        if (later.mType != PathSegmentType::Linear) continue;
        for (int index : later.mPointIndices)
            if (ValidIndex(*path, index)) path->mPoints[index].mTime -= duration;
    }
    // Removal comes last, since segment refers to an element of this list and its points and
    // duration are read above.
    path->mSegments.erase(path->mSegments.begin() + static_cast<std::ptrdiff_t>(k));
}

void SegmentEditor::SetTime(PathSegment& segment, float time) {
    Path3D* path = segment.mPath;
    // Taken before the old duration is overwritten. Going from 2 to 5 gives 3, so a later segment
    // that started at 4 now starts at 7; a shorter duration gives a negative shift.
    const float delta = time - segment.mSegmentTime;
    segment.mSegmentTime = time;
    if (!path) return;
    for (std::size_t i = PositionOf(*path, segment) + 1; i < path->mSegments.size(); ++i) {
        PathSegment& later = path->mSegments[i];
        later.mSegmentTimeStarts += delta;
        for (int index : later.mPointIndices)
            if (ValidIndex(*path, index)) path->mPoints[index].mTime += delta;
    }
    // A Bezier segment's own last point moves along with its end, while a linear segment's own
    // points keep their times here.
    if (segment.mType == PathSegmentType::Bezier && !segment.mPointIndices.empty() &&
        ValidIndex(*path, segment.mPointIndices.back()))
        path->mPoints[segment.mPointIndices.back()].mTime += delta;
}

void SegmentEditor::ManipulatePoint(Editor& editor, PathPoint& point) {
    if (!editor.mCamera) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    TransformGizmo::SetRect(0.0f, 0.0f, display.x, display.y);
    editor.mMode = GizmoMode::World;
    static const float kUnitSnap[3] = {1.0f, 1.0f, 1.0f};
    // The gizmo works on a matrix, so the point is wrapped in a pure translation, and only the
    // translation is read back afterwards; a turn or scale made with the gizmo has no effect on
    // the point.
    glm::mat4 model = glm::translate(glm::mat4(1.0f), point.mPoint);
    TransformGizmo::Interact(glm::value_ptr(editor.mCamera->mWorldToCamera),
                             glm::value_ptr(editor.mCamera->mCameraToWindow), editor.mOperation, editor.mMode,
                             glm::value_ptr(model), editor.mUseSnap ? kUnitSnap : nullptr);
    float translation[3], rotation[3], scale[3];
    TransformGizmo::DecomposeMatrix(glm::value_ptr(model), translation, rotation, scale);
    point.mPoint = glm::vec3(translation[0], translation[1], translation[2]);
}
