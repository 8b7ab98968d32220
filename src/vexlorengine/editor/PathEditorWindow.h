#pragma once
/*
 * PathEditorWindow: the "PathEditor" window that takes the place of the
 * object windows in path mode. It tests the edited path on its owner,
 * draws it, lists its segments (one of which the "Selected Point" window
 * then edits) and moves all points to the owner.
 */
class Editor;

class PathEditorWindow {
public:
    static void Draw(Editor& editor);
    // "TestPath" switched: on keeps the owner's place, off puts it back.
    static void SetTestPath(Editor& editor, bool on);

private:
    static void DrawSegmentList(Editor& editor);
};
