#pragma once
/*
 * The camera set-ups that go with the engine modes.
 *
 * SetupEditorCamera (a level loaded in Pause or Edit): makes the editor's
 * camera from the "EditorCamera" archetype, puts it where the editor left
 * it (or, in Pause, where the game camera is) and enables it.
 *
 * SetupGameCameras (a level loaded in Play, and every entry into Play):
 * drops the editor's camera and switches the level's own cameras back on.
 */

class Transform;

void SetupEditorCamera();
void SetupGameCameras();

// Puts transform where the editor left its camera ("editorCam" in the
// settings file), when that placement is complete and readable.
void ApplySavedEditorPlacement(Transform& transform);
