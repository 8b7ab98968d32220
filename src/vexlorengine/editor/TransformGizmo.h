#pragma once
/*
 * TransformGizmo: the editor's 3D manipulator. Interact draws translation
 * arrows and plane handles, rotation rings or scale handles for one object
 * matrix into the full-display "gizmo" window, finds the handle under the
 * mouse and, while the left button drags it, rewrites the matrix in place.
 * Callers read the result back with DecomposeMatrix.
 *
 * One drag lasts several frames, so the gizmo keeps a single state for the
 * whole program: a drag begun through one caller continues in whichever
 * call runs the gizmo next.
 *
 * Per frame: StartFrame (inside BeginEditorFrame), then for each caller
 * SetRect and Interact, all before the ImGui frame is rendered. Matrices
 * are 16 floats in glm's memory order (glm::value_ptr of a mat4).
 */
#include "vexlorengine/editor/GizmoTypes.h"

struct ImDrawList;

class TransformGizmo {
public:
    // What the mouse is over, and what a drag manipulates.
    enum MoveType : int {
        None = 0,
        MoveX = 1, MoveY = 2, MoveZ = 3,
        MoveYZ = 4, MoveZX = 5, MoveXY = 6,
        MoveScreen = 7,
        RotateX = 8, RotateY = 9, RotateZ = 10,
        RotateScreen = 11,
        ScaleX = 12, ScaleY = 13, ScaleZ = 14,
        ScaleXYZ = 15
    };

    // Opens the transparent full-display "gizmo" window and keeps its draw
    // list for the rest of the frame. Needs a begun ImGui frame.
    static void StartFrame();
    static void SetDrawList(ImDrawList* drawList);
    static void SetRect(float x, float y, float width, float height);

    // snap: null, or three floats (Translate: per axis; Rotate: the first,
    // in degrees; Scale: the first).
    static void Interact(const float* view, const float* projection, GizmoOperation operation, GizmoMode mode,
                         float* matrix, const float* snap = nullptr);

    // Scale per axis, rotation in degrees, translation from row 3.
    static void DecomposeMatrix(const float* matrix, float* translation, float* rotation, float* scale);

    static bool IsUsing();
    static bool IsOver();
    static int CurrentMoveType();
    // Ends any drag and forgets the draw list (a new ImGui context, tests).
    static void Reset();

    // v to the nearest multiple of step (a tie stays); steps below the float
    // epsilon leave v as it is.
    static float SnapValue(float v, float step);
    // The point at angle (radians) on the unit ring about model axis 0..2.
    static void RingPoint(int axis, float angle, float point[3]);
    // World units per handle length in the last Interact (the rings'
    // radius, the arrows' length).
    static float ScreenFactor();
};
