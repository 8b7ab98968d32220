#pragma once
/*
 * SelectionManipulator: the gizmo on the editor's selection. A single
 * object under the root turns directly; everything else goes through the
 * editor's pivot, placed at the selection's centroid every frame, whose
 * change is applied to every selected object. Shift held when a move starts
 * moves copies and leaves the originals in place.
 */
#include <glm/vec3.hpp>
#include <vector>

class Editor;

class SelectionManipulator {
public:
    static void Manipulate(Editor& editor);
    // The flag that tells the first moving frame of a drag from the rest;
    // kept for the whole run, not per editor.
    static bool sMoving;
    // The members' world scales when the running scale drag began (empty
    // when none runs): the drag's factor applies to these, once.
    static std::vector<glm::vec3> sScaleStart;

private:
    static void RotateSingle(Editor& editor, const float* view, const float* projection, const float* snap);
    static void ThroughPivot(Editor& editor, const float* view, const float* projection, const float* snap);
};
