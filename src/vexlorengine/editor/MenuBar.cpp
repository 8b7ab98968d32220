/*
 * Draws the main menu bar and turns what is picked in it into calls on the editor, the global
 * settings, the audio engine and the other managers. Draw runs the menus one after another; a
 * closed menu is left at once, because ImGui wants EndMenu only after a BeginMenu that returned
 * true. Most widgets edit their owner's fields directly, so the only state kept here is the name
 * typed for a new object. A pick from a list is held until that list's menu has ended and is acted
 * on then.
 */
#include "vexlorengine/editor/MenuBar.h"

#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/OrientationField.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/Text.h"
#include "vexlorengine/physics/CollisionSystem.h"

#include <glm/gtc/quaternion.hpp>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <iostream>

std::string MenuBar::sObjectName;

namespace {

// World units along the camera's view direction, used by CreateObjectInFront.
constexpr float kNewObjectDistance = 10.0f;

// Panels that other subsystems may or may not offer yet: drawn when the
// class has them, a note otherwise.
template <class T>
auto EditAddResource(T* owner, int) -> decltype(owner->EditAddResource(), void()) {
    owner->EditAddResource();
}
// Callers pass 0, an int, so the overload above is the better match whenever its decltype is
// valid. If the class lacks the method, that overload drops out and this one takes the 0 as a
// long. EditCollisionGroups below chooses in the same way.
template <class T>
void EditAddResource(T*, long) {
    ImGui::TextDisabled("Resource adding is not available");
}
template <class T>
auto EditCollisionGroups(T* owner, int) -> decltype(owner->Edit(), void()) {
    owner->Edit();
}
template <class T>
void EditCollisionGroups(T*, long) {
    ImGui::TextDisabled("Collision group editing is not available");
}

void Spacings(int count) {
    for (int i = 0; i < count; ++i) ImGui::Spacing();
}

// Refuses an empty name, either kind of slash and the two directory names: "a/b" and ".." fail,
// while "Level.1" passes.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// The checkbox and the slider write straight into the caller's fields through the references; the
// two functions run only in a frame where the value changed. They are plain function pointers, so
// the lambdas passed in cannot capture and must fetch the engine themselves.
void AudioLine(const char* text, const char* muteLabel, bool& mute, const char* volumeLabel, float& volume,
               void (*applyMute)(bool), void (*applyVolume)(float)) {
    ImGui::Text("%s", text);
    ImGui::SameLine();
    if (ImGui::Checkbox(muteLabel, &mute)) applyMute(mute);
    ImGui::SameLine();
    if (ImGui::SliderFloat(volumeLabel, &volume, 0.0f, 1.0f, "%.4f")) applyVolume(volume);
}

} // namespace

void MenuBar::Draw(Editor& editor) {
    if (!ImGui::BeginMainMenuBar()) return;
    DrawFileMenu();
    if (ImGui::BeginMenu(GizmoMenuLabel(editor))) {
        DrawGizmoPanel(editor);
        ImGui::Separator();
        ImGui::EndMenu();
    }
    DrawPlayMenu();
    DrawResourcesMenu();
    DrawSettingsMenu();
    DrawAudioMenu();
    CollisionSystem* collisions = CollisionSystem::Instance();
    // Stands outside DrawCollisionMenu so that the colliders are drawn in every frame the bar is
    // shown, not just while that menu is open.
    if (collisions->mDrawAllColliders) collisions->DebugDrawAll(glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    DrawCollisionMenu();
    DrawNewMenu(editor);
    ImGui::EndMainMenuBar();
}

const char* MenuBar::GizmoMenuLabel(const Editor& editor) {
    // Trailing spaces bring the shorter words up to the nine characters of "Translate", which also
    // serves as the default.
    switch (editor.mOperation) {
    case GizmoOperation::Rotate: return "Rotate   ";
    case GizmoOperation::Scale: return "Scale    ";
    default: return "Translate";
    }
}

// File ---------------------------------------------------------------------------

void MenuBar::DrawFileMenu() {
    if (!ImGui::BeginMenu("File")) return;
    // The shortcut text is for display only: ImGui does not react to these keys here, so the key
    // handling has to exist elsewhere.
    if (ImGui::MenuItem("Save", "CTRL+S")) {
        if (Editor* editor = Editor::Existing()) editor->RequestSave();
    }
    if (ImGui::MenuItem("Restart", "CTRL+SHIFT+F8")) GlobalSettings::Instance()->RestartLevel();
    ImGui::Separator();
    DrawLevelList();
    DrawNewLevel();
    ImGui::Separator();
    ImGui::EndMenu();
}

void MenuBar::DrawLevelList() {
    if (!ImGui::BeginMenu("Change Level")) return;
    GlobalSettings* settings = GlobalSettings::Instance();
    // Remembers the map key of the clicked level. The change is made after the loop and after
    // EndMenu, so mLevels is not altered while it is walked and ImGui's menu calls stay paired.
    std::string chosen;
    for (auto& entry : settings->mLevels) {
        const LevelEntry& level = *entry.second;
        // The tick mark compares level names, while ChangeLevel below is given the map key.
        const bool current = level.mName == settings->mCurrentLevel.mName;
        if (ImGui::MenuItem(level.mName.c_str(), level.mDescription.c_str(), current)) chosen = entry.first;
    }
    ImGui::EndMenu();
    if (!chosen.empty()) settings->ChangeLevel(chosen);
}

void MenuBar::DrawNewLevel() {
    if (!ImGui::BeginMenu("New Level")) return;
    GlobalSettings* settings = GlobalSettings::Instance();
    // With this flag InputText returns true when Enter is pressed, not on each edit.
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue;
    bool entered = ImGui::InputText("Name", &settings->mNewLevelName, flags);
    // InputText stands left of the || so that it is called in every frame. The other way round,
    // Enter in the name field would skip drawing the description field for that frame.
    entered = ImGui::InputText("Description", &settings->mNewLevelDescription, flags) || entered;
    const bool pressed = ImGui::Button("Add Level");
    if ((pressed || entered) && !settings->mNewLevelName.empty()) {
        // The name is cleared only on success; a refused one stays in the field to be corrected.
        if (CreateNewLevel(settings->mNewLevelName, settings->mNewLevelDescription)) settings->mNewLevelName.clear();
    }
    ImGui::EndMenu();
}

bool MenuBar::CreateNewLevel(const std::string& name, const std::string& description) {
    if (name.empty()) return false;
    // The name "Cave" gives assets/Levels/Cave.json and assets/Levels/CaveAssets.json.
    const std::string levelFile = "assets/Levels/" + name + ".json";
    const std::string assetsFile = "assets/Levels/" + name + "Assets" + ".json";
    // The level is found again by the name part of its file, and its files
    // are written when it is saved: the name must be one file name below
    // assets/Levels/.
    if (!IsPlainFileName(name) || !FileSystem::IsSafeAssetPath(levelFile) || !FileSystem::IsSafeAssetPath(assetsFile)) {
        std::cout << "ERROR: the level name \"" << name << "\" can not be used as a file name" << std::endl;
        return false;
    }
    GlobalSettings* settings = GlobalSettings::Instance();
    // AddLevel receives only the two paths, so the name and description are put into the settings
    // before it is called. From the menu, both parameters already refer to these very strings and
    // the assignments change nothing; they matter to other callers.
    settings->mNewLevelName = name;
    settings->mNewLevelDescription = description;
    settings->AddLevel(levelFile, assetsFile);
    settings->ChangeLevel(name);
    return true;
}

// Gizmo panel ---------------------------------------------------------------------

void MenuBar::DrawGizmoPanel(Editor& editor) {
    GameObject* selected = editor.mSelected;
    if (!selected) {
        ImGui::Text("Select an object");
        return;
    }
    // The numbers 0, 1 and 2 below must match the values of GizmoOperation, as the result is cast
    // back to it.
    int operation = static_cast<int>(editor.mOperation);
    if (ImGui::RadioButton("Translate", operation == 0)) operation = 0;
    ImGui::SameLine();
    if (ImGui::RadioButton("Rotate", operation == 1)) operation = 1;
    ImGui::SameLine();
    if (ImGui::RadioButton("Scale", operation == 2)) operation = 2;
    editor.mOperation = static_cast<GizmoOperation>(operation);

    Transform& transform = selected->mTransform;
    // ImGui edits these copies; the transform gets them at the end, and only if changed was set.
    // The flag covers the position and scale fields, not the rotation field between them.
    float position[3] = {transform.mPosition.x, transform.mPosition.y, transform.mPosition.z};
    float scale[3] = {transform.mScale.x, transform.mScale.y, transform.mScale.z};
    bool changed = ImGui::InputFloat3("Tr", position, "%.3f");
    // Turns the transform itself when edited, and shows what was typed.
    OrientationField::Draw("Rt", transform);
    // The field comes before the || so that it is still drawn when the position was edited in the
    // same frame.
    changed = ImGui::InputFloat3("Sc", scale, "%.3f") || changed;

    // The choice of space is hidden while scaling, but mMode keeps its value and shows again with
    // the other two operations.
    if (editor.mOperation != GizmoOperation::Scale) {
        if (ImGui::RadioButton("Local", editor.mMode == GizmoMode::Local)) editor.mMode = GizmoMode::Local;
        ImGui::SameLine();
        if (ImGui::RadioButton("World", editor.mMode == GizmoMode::World)) editor.mMode = GizmoMode::World;
    }
    ImGui::Checkbox("##UseSnap", &editor.mUseSnap);
    ImGui::SameLine();
    switch (editor.mOperation) {
    case GizmoOperation::Translate: ImGui::InputFloat3("Snap", editor.mSnap, "%.3f"); break;
    // The angle and scale steps are stored in mSnap[0], the same float as the x step of
    // translation. A 15 typed as the angle snap is therefore also the x step when the operation
    // goes back to Translate.
    case GizmoOperation::Rotate:
        ImGui::InputFloat("Angle Snap", &editor.mSnap[0], 0.0f, 0.0f, "%.3f", ImGuiInputTextFlags_CharsScientific);
        break;
    case GizmoOperation::Scale:
        ImGui::InputFloat("Scale Snap", &editor.mSnap[0], 0.0f, 0.0f, "%.3f", ImGuiInputTextFlags_CharsScientific);
        break;
    }

    // Written back only when edited: a round trip through Euler angles every
    // frame would fight the gizmo and wear the rotation down.
    if (!changed) return;
    transform.mScale = glm::vec3(scale[0], scale[1], scale[2]);
    transform.Update();
    transform.mPosition = glm::vec3(position[0], position[1], position[2]);
    transform.Update();
}

// Play, resources, settings, audio, collisions ---------------------------------------

void MenuBar::DrawPlayMenu() {
    if (!ImGui::BeginMenu("Play")) return;
    // The switch waits for the frame's settings update: the editor that is
    // drawing this menu must live until its frame ends.
    if (ImGui::Button("Play")) GlobalSettings::Instance()->RequestPlayMode();
    if (ImGui::Button("Restart")) GlobalSettings::Instance()->RestartLevel();
    ImGui::EndMenu();
}

void MenuBar::DrawResourcesMenu() {
    if (!ImGui::BeginMenu("Resources")) return;
    EditAddResource(ResourceManager::Instance(), 0);
    ImGui::EndMenu();
}

void MenuBar::DrawSettingsMenu() {
    if (!ImGui::BeginMenu("Settings")) return;
    // TreePop belongs only to a node that returned true, which is why it sits inside the if, here
    // and in the nodes below.
    if (ImGui::TreeNode("Graphics")) {
        GraphicsManager::Instance()->EditSettings();
        ImGui::TreePop();
    }
    if (ImGui::TreeNode("Audio")) {
        BaseAudioEngine::Instance()->EditLevelMusic();
        ImGui::TreePop();
    }
    if (ImGui::TreeNode("Global Settings")) {
        ImGui::Checkbox("Start with Editor", &GlobalSettings::Instance()->mStartEditor);
        ImGui::TreePop();
    }
    ImGui::EndMenu();
}

void MenuBar::DrawAudioMenu() {
    if (!ImGui::BeginMenu("Audio")) return;
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    // The part after ## is not shown but goes into the widget's ID. It keeps the three "Mute"
    // boxes and three "Volume" sliders of this menu apart. ApplyMasterVolume takes no value, as
    // the slider has by then stored it in mMasterVolume.
    AudioLine(
        "Master", "Mute##Master", audio->mMasterMute, "Volume##Master", audio->mMasterVolume,
        [](bool mute) { BaseAudioEngine::Instance()->ApplyMasterMute(mute); },
        [](float) { BaseAudioEngine::Instance()->ApplyMasterVolume(); });
    ImGui::Separator();
    AudioLine(
        " Music", "Mute##Music", audio->mMusicMute, "Volume##Music", audio->mMusicVolume,
        [](bool mute) { BaseAudioEngine::Instance()->ApplyMusicMute(mute); },
        [](float volume) { BaseAudioEngine::Instance()->ApplyMusicVolume(volume); });
    ImGui::Separator();
    AudioLine(
        "   SFX", "Mute##SFX", audio->mSFXMute, "Volume##SFX", audio->mSFXVolume,
        [](bool mute) { BaseAudioEngine::Instance()->ApplySFXMute(mute); },
        [](float volume) { BaseAudioEngine::Instance()->ApplySFXVolume(volume); });
    ImGui::EndMenu();
}

void MenuBar::DrawCollisionMenu() {
    if (!ImGui::BeginMenu("Collision Groups")) return;
    EditCollisionGroups(CollisionSystem::Instance(), 0);
    ImGui::EndMenu();
}

// New --------------------------------------------------------------------------------

void MenuBar::DrawNewMenu(Editor& editor) {
    if (!ImGui::BeginMenu("New")) return;
    if (ImGui::BeginMenu("Archetype")) {
        // As in the level list, the pick is acted on once the walk over mArchetypes and the
        // submenu have ended.
        std::string chosen;
        for (auto& entry : ObjectManager::Instance()->mArchetypes)
            if (ImGui::MenuItem(entry.first.c_str())) chosen = entry.first;
        ImGui::EndMenu();
        if (!chosen.empty()) InstantiateArchetype(editor, chosen);
    }
    if (ImGui::BeginMenu("Object")) {
        const bool entered = ImGui::InputText("Name", &sObjectName, ImGuiInputTextFlags_EnterReturnsTrue);
        const bool pressed = ImGui::Button("Add it!");
        // An empty name makes CreateObjectInFront return null, so the text is cleared only when an
        // object was made.
        if ((pressed || entered) && CreateObjectInFront(editor, sObjectName)) sObjectName.clear();
        Spacings(4);
        if (ImGui::Button("Close")) {
            sObjectName.clear();
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndMenu();
    }
    ImGui::EndMenu();
}

GameObject* MenuBar::InstantiateArchetype(Editor& editor, const std::string& name) {
    // Null is returned both for an unknown name and for a failed Instantiate; in either case the
    // selection stays as it was.
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(name);
    if (!archetype) return nullptr;
    // Instances start at the origin, unlike objects made by CreateObjectInFront, which are placed
    // before the camera.
    GameObject* object = archetype->Instantiate(glm::vec3(0.0f));
    if (!object) return nullptr;
    editor.SelectOnly(object);
    object->mTransform.Update();
    return object;
}

void MenuBar::TakeWorldCameras(IRenderable* renderable) {
    // A level's scene objects are drawn by its world cameras and kept out of
    // its orthographic HUD cameras (the level files list those); a new one
    // would otherwise show as a ghost copy in the HUD.
    if (!renderable || dynamic_cast<Text*>(renderable)) return;
    // Perspective cameras and the editor's own camera are passed over. For each remaining one, the
    // owner's id is entered in the renderable's mCameras and the renderable is taken off that
    // camera, so both sides are updated together.
    for (Camera* camera : GraphicsManager::Instance()->mCameraList) {
        if (camera->mCameraType != Camera::Orthographic || camera == GraphicsManager::Instance()->mEditorCamera)
            continue;
        renderable->mCameras.insert(camera->GetOwnerId());
        camera->RemoveRenderable(renderable);
    }
}

GameObject* MenuBar::CreateObjectInFront(Editor& editor, const std::string& name) {
    if (name.empty()) return nullptr;
    ObjectManager* manager = ObjectManager::Instance();
    GameObject* object = manager->CreateObject(name, manager->mRoot);
    if (!object) return nullptr;
    editor.SelectOnly(object);
    // TakeWorldCameras accepts null, so the result of AddComponent needs no check here.
    TakeWorldCameras(object->AddComponent<ModelRenderer>());
    // Without an editor camera, or with one that has no owner, the object is still created and
    // selected but keeps the position CreateObject gave it.
    if (editor.mCamera && editor.mCamera->mOwner) {
        const Transform& camera = editor.mCamera->mOwner->mTransform;
        // The view direction is the camera's local -z turned by its world rotation. An unrotated
        // camera at (0, 2, 5) puts the new object at (0, 2, -5).
        const glm::vec3 forward = camera.mWorldQuat * glm::vec3(0.0f, 0.0f, -1.0f);
        object->mTransform.SetWorldPosition(camera.mWorldPosition + forward * kNewObjectDistance);
    }
    return object;
}
