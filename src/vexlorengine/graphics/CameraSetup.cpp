/*
 * Switches between the editor's camera and the level's own cameras as the engine changes mode.
 * Both directions pass the placement along: the editor camera takes over the saved or the game
 * camera's placement, and a free-flying game camera takes over the editor's. The two set-ups share
 * the graphics manager's mEditorCamera, which the first fills and the second clears.
 */
#include "vexlorengine/graphics/CameraSetup.h"

#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <iostream>

namespace {

const char* const kEditorCameraName = "EditorCamera";

void CopyLocalPlacement(const Transform& from, Transform& to) {
    to.mPosition = from.mPosition;
    to.mScale = from.mScale;
    to.mQuat = from.mQuat;
    // Update follows the three copies so that what the transform derives from them matches the new
    // placement.
    to.Update();
}


// The game's main camera: the first of the list that is not the editor's.
Camera* FirstGameCamera(const Camera* editorCamera) {
    // Cameras without an owner are skipped because the caller goes on to read the owner's
    // transform.
    for (Camera* camera : GraphicsManager::Instance()->mCameraList)
        if (camera != editorCamera && camera->mOwner) return camera;
    return nullptr;
}

} // namespace

// The placement the editor saved in the settings file, when there is a
// complete one: a missing scale would otherwise read as zero.
void ApplySavedEditorPlacement(Transform& transform) {
    const Json::Value& saved = GlobalSettings::Instance()->mEditorCam;
    if (!saved.isObject() || !saved.isMember("mPosition") || !saved.isMember("mScale") || !saved.isMember("mQuat"))
        return;
    // Reading into a copy means that an exception halfway through leaves the caller's transform
    // untouched.
    Transform read = transform;
    try {
        read.FromJson(saved);
    } catch (const Json::Exception&) {
        std::cout << "WARNING: the saved editor camera placement is not readable; keeping the default one" << std::endl;
        return;
    }
    CopyLocalPlacement(read, transform);
}

void SetupEditorCamera() {
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(kEditorCameraName);
    if (!archetype) {
        std::cout << "ERROR: the archetype " << kEditorCameraName << " is not loaded; the editor has no camera"
                  << std::endl;
        return;
    }
    GameObject* object = archetype->Instantiate();
    if (!object) return;
    GraphicsManager* graphics = GraphicsManager::Instance();
    // This must be set before FirstGameCamera runs below, which uses it to leave the editor's own
    // camera out.
    graphics->mEditorCamera = object->GetComponent<Camera>();

    ApplySavedEditorPlacement(object->mTransform);
    // In Pause the game camera's placement overrides the saved one just applied; without a game
    // camera the saved one stays.
    if (GlobalSettings::Instance()->mEngineMode == EngineMode::Pause) {
        if (Camera* game = FirstGameCamera(graphics->mEditorCamera))
            CopyLocalPlacement(game->mOwner->mTransform, object->mTransform);
    }
    for (Camera* camera : graphics->mCameraList)
        if (camera->mOwner && camera->mOwner->mName == kEditorCameraName) camera->mEnabled = true;
}

void SetupGameCameras() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    Camera* editorCamera = graphics->mEditorCamera;
    GameObject* editorObject = editorCamera ? editorCamera->mOwner : nullptr;
    // This only marks the object. It still exists during the loop below, which reads its
    // transform.
    if (editorObject) editorObject->mAlive = false;

    for (Camera* camera : graphics->mCameraList) {
        GameObject* object = camera->mOwner;
        if (!object) continue;
        // A camera that matches none of these cases keeps whatever enabled state it had.
        if (object->mArchetype == kEditorCameraName) {
            camera->mEnabled = false;
        } else if (object->mName == "HUD") {
            camera->mEnabled = true;
        } else if (object->GetComponentByName("CameraFreeMovement")) {
            camera->mEnabled = true;
            // The free-flying camera starts where the editor was looking.
            if (editorObject) CopyLocalPlacement(editorObject->mTransform, object->mTransform);
        }
    }
    // The editor goes away with Play; its camera object dies at the refresh.
    graphics->mEditorCamera = nullptr;
}
