#pragma once
/*
 * SelectionManipulator: the gizmo on the editor's selection. A single
 * object under the root turns directly; everything else goes through the
 * editor's pivot, placed at the selection's centroid every frame, whose
 * change is applied to every selected object. Shift held when a move starts
 * moves copies and leaves the originals in place.
 */
class Editor;

class SelectionManipulator {
public:
    static void Manipulate(Editor& editor);
    // The flag that tells the first moving frame of a drag from the rest;
    // kept for the whole run, not per editor.
    static bool sMoving;

private:
    static void RotateSingle(Editor& editor, const float* view, const float* projection, const float* snap);
    static void ThroughPivot(Editor& editor, const float* view, const float* projection, const float* snap);
};
