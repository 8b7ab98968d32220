#pragma once
// The gizmo's requested handle set and its space; shared by the editor's
// selection, the path points and any component that shows its own gizmo.
enum class GizmoOperation : int { Translate = 0, Rotate = 1, Scale = 2 };
enum class GizmoMode : int { Local = 0, World = 1 };
