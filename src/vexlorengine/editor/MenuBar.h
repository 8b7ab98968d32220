#pragma once
/*
 * MenuBar: the editor's main menu bar (File, the gizmo menu, Play,
 * Resources, Settings, Audio, Collision Groups, New) and the gizmo panel.
 * The settings panels it opens belong to the subsystems that own them.
 */
#include <string>

class Editor;
class IRenderable;
class GameObject;

class MenuBar {
public:
    static void Draw(Editor& editor);
    static void DrawGizmoPanel(Editor& editor);

    // A level-list entry named name with both file paths below
    // "assets/Levels/", then a change to it. Names that cannot be a file
    // name of their own are refused with a message.
    static bool CreateNewLevel(const std::string& name, const std::string& description);
    // "New" > "Object": a new object under the root, selected, with a model
    // renderer, 10 units in front of the editor camera.
    static GameObject* CreateObjectInFront(Editor& editor, const std::string& name);
    // A renderable made in the editor (not a Text) is kept out of the
    // level's orthographic HUD cameras, as the level's scene objects are.
    static void TakeWorldCameras(IRenderable* renderable);
    // "New" > "Archetype": an instance, selected.
    static GameObject* InstantiateArchetype(Editor& editor, const std::string& name);

    // The gizmo menu's label: three labels of one width.
    static const char* GizmoMenuLabel(const Editor& editor);

private:
    static void DrawFileMenu();
    static void DrawLevelList();
    static void DrawNewLevel();
    static void DrawPlayMenu();
    static void DrawResourcesMenu();
    static void DrawSettingsMenu();
    static void DrawAudioMenu();
    static void DrawCollisionMenu();
    static void DrawNewMenu(Editor& editor);

    static std::string sObjectName;
};
