#pragma once
/*
 * The editor's Dear ImGui frame. Start-up calls InitEditorGui once the
 * window and the OpenGL context exist (before the first level load) and
 * InstallEditorHooks; the frame update begins an editor frame before
 * Editor::Update and the main loop renders it after the cameras; shutdown
 * calls ShutdownEditorGui (which also ends the editor) before the OpenGL
 * context is deleted.
 *
 * At most one frame is begun and one rendered per program frame: a second
 * BeginEditorFrame in the same frame, or a render or end without a begun
 * frame, does nothing.
 */
#include <SDL2/SDL.h>

void InitEditorGui(SDL_Window* window, SDL_GLContext context);
void BeginEditorFrame();
void RenderEditorGui();
// Closes a begun frame without drawing it (entering Play).
void EndEditorFrame();
void ShutdownEditorGui();
bool EditorFrameBegun();

// The engine's editor seams: frame begin, update, render and end, the
// editor's destruction and its level-load reset, and the GUI's share of
// the SDL events.
void InstallEditorHooks();
