/*
 * Runs the path mode window once per frame, then the work that depends on its switches. Draw first
 * lets the widgets change the editor and its path, and after the window is closed off it advances
 * the test run and queues the debug lines. SetTestPath brackets a test run by saving and restoring
 * the owner's position, and DrawSegmentList sets the editor's selected segment.
 */
#include "vexlorengine/editor/PathEditorWindow.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/EditorLayout.h"
#include "vexlorengine/editor/PathDebugDraw.h"
#include "vexlorengine/physics/Path3D.h"

#include <imgui.h>
#include <string>

void PathEditorWindow::Draw(Editor& editor) {
    bool left = false;
    EditorLayout::Place(EditorLayout::Left);
    if (ImGui::Begin("PathEditor")) {
        if (ImGui::Button("PathEditor")) {
            editor.LeavePathMode();
            // Remembered so that nothing below touches the path in the frame that leaves path
            // mode.
            left = true;
        } else if (!editor.mPath) {
            ImGui::Text("No path");
        } else {
            Path3D& path = *editor.mPath;
            ImGui::Spacing();
            ImGui::Separator();
            // The checkbox works on a copy, because SetTestPath compares the new value with
            // mTestPath to notice a change.
            bool testPath = editor.mTestPath;
            if (ImGui::Checkbox("TestPath", &testPath)) SetTestPath(editor, testPath);
            ImGui::Checkbox("ChangeDirection", &path.mChangeOrientation);
            ImGui::Checkbox("DebugLines", &editor.mDebugLines);
            ImGui::Spacing();
            ImGui::Separator();
            ImGui::Spacing();
            DrawSegmentList(editor);
            ImGui::Spacing();
            ImGui::Separator();
            if (ImGui::Button("Move all points")) path.AnchorToOwner();
        }
    }
    ImGui::End();
    if (left || !editor.mPath) return;
    // The test run and the lines go on while the window is folded.
    if (editor.mTestPath) editor.mPath->FollowLoop();
    if (editor.mDebugLines) PathDebugDraw::Draw(*editor.mPath);
}

void PathEditorWindow::SetTestPath(Editor& editor, bool on) {
    Path3D* path = editor.mPath;
    // Switching on twice must not save again: the second save would replace the original position
    // with one from the middle of the run.
    if (!path || !path->mOwner || on == editor.mTestPath) return;
    editor.mTestPath = on;
    Transform& owner = path->mOwner->mTransform;
    if (on) {
        path->mSavedOwnerPosition = owner.mPosition;
        return;
    }
    owner.mPosition = path->mSavedOwnerPosition;
    owner.Update();
}

void PathEditorWindow::DrawSegmentList(Editor& editor) {
    Path3D& path = *editor.mPath;
    static ImGuiTextFilter filter;
    ImGui::BeginChild("PathSegments", ImVec2(ImGui::GetWindowWidth() - 20.0f, 235.0f));
    filter.Draw("##SegmentFilter");
    if (ImGui::BeginListBox("##Segments", ImVec2(ImGui::GetContentRegionAvail().x - 19.0f, 200.0f))) {
        for (std::size_t i = 0; i < path.mSegments.size(); ++i) {
            PathSegment& segment = path.mSegments[i];
            if (!filter.PassFilter(segment.mName.c_str())) continue;
            // ImGui hides the text after ## but counts it in the widget's ID, so segments with
            // equal names stay separate entries.
            const std::string label = segment.mName + "##Segment" + std::to_string(i);
            if (ImGui::Selectable(label.c_str(), editor.mSelectedSegment == &segment))
                editor.mSelectedSegment = &segment;
        }
        ImGui::EndListBox();
    }
    ImGui::EndChild();
}
