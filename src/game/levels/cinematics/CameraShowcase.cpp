/*
 * An event naming the owner starts a timed shot: "DurvoCamera" is saved, moved to the stored pose,
 * held there for mCameraTime and put back. DurvoBlockEvent is sent with true at the start and
 * false at the end. The component disables itself before and after a shot, and the listener
 * registered in its constructor wakes it.
 */
#include "game/levels/cinematics/CameraShowcase.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <imgui.h>

CameraShowcase::CameraShowcase() { korb::Listen(this, mHandlers, &CameraShowcase::OnCameraShowcaseEvent); }

CameraShowcase::~CameraShowcase() { korb::StopListening<CameraShowcaseEvent>(this); }

void CameraShowcase::Initialize() {
    mEnabled = false;
    mTimer = 0.0f;
}

void CameraShowcase::OnCameraShowcaseEvent(const CameraShowcaseEvent& event) {
    // Each showcase hears the event, and the name picks the one that reacts. The owner is tested
    // because listening begins at construction.
    if (!mOwner || event.mName != mOwner->mName) return;
    mEnabled = true;
    mCameraEffect = true;
    mTimer = 0.0f;
    mDurvoCamera = FindObject("DurvoCamera");
    // Leaving before the block event is sent means no matching release is owed; with mCameraEffect
    // false, Update does nothing.
    if (!mDurvoCamera) {
        mCameraEffect = false;
        return;
    }
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    Transform& camera = mDurvoCamera->mTransform;
    // The pose must be saved before the two calls below overwrite it.
    mSavedPosition = camera.mWorldPosition;
    mSavedRotation = glm::eulerAngles(camera.mWorldQuat);
    camera.SetWorldPosition(mCameraPosition);
    camera.SetWorldRotationEuler(mCameraRotation);
}

void CameraShowcase::Update() {
    if (!mCameraEffect) return;
    mTimer += FrameDt();
    // The shot ends on the first frame past the time: with mCameraTime 2 and steps of 0.5, the
    // fourth update still holds and the fifth ends it.
    if (mTimer <= mCameraTime) return;
    // The camera may have gone during the shot; the release below is sent even then, so the block
    // does not outlast it.
    if (mDurvoCamera) {
        mDurvoCamera->mTransform.SetWorldPosition(mSavedPosition);
        mDurvoCamera->mTransform.SetWorldRotationEuler(mSavedRotation);
    }
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    mCameraEffect = false;
    mEnabled = false;
}

void CameraShowcase::TakeEditorCameraPose() {
    GameObject* editorCamera = FindObject("EditorCamera");
    if (!editorCamera) return;
    mCameraPosition = editorCamera->mTransform.mWorldPosition;
    // glm::eulerAngles gives radians, so a pose taken here must not go through RotationToRadians.
    mCameraRotation = glm::eulerAngles(editorCamera->mTransform.mQuat);
}

// Meant for angles typed in degrees and applied once: 90 becomes about 1.571, and a second press
// would make that about 0.027.
void CameraShowcase::RotationToRadians() { mCameraRotation *= glm::pi<float>() / 180.0f; }

void CameraShowcase::Edit() {
    ImGui::Checkbox("Camera Effect", &mCameraEffect);
    ImGui::InputFloat("Camera Time", &mCameraTime, 0.0f, 0.0f, "%.3f");
    if (ImGui::Button("Reset Camera Data")) TakeEditorCameraPose();
    // InputFloat3 writes three floats from this address, which works because a vec3 stores x, y
    // and z in a row.
    ImGui::InputFloat3("Camera Pos", &mCameraPosition.x, "%.3f");
    ImGui::InputFloat3("Camera Rotation", &mCameraRotation.x, "%.3f");
    if (ImGui::Button("Pass To Radians")) RotationToRadians();
}

// The two keys with a trailing blank are the stored form.
void CameraShowcase::ToJson(Json::Value& value) {
    JsonWriteVec3(mCameraPosition, value["mCameraPosition"]);
    JsonWriteVec3(mCameraRotation, value["CameraRotation"]);
    value["mCameraEffect "] = mCameraEffect;
    value["mCameraTime "] = static_cast<double>(mCameraTime);
}

void CameraShowcase::FromJson(Json::Value& value) {
    // Read without touching the section: a missing vector is not added to it.
    ReadPropVec3(value, "mCameraPosition", mCameraPosition, "CameraShowcase");
    // The key has no leading m, unlike the field, and must match the one ToJson writes.
    ReadPropVec3(value, "CameraRotation", mCameraRotation, "CameraShowcase");
    ReadEnemyBool(value, "mCameraEffect ", mCameraEffect, "CameraShowcase");
    ReadEnemyFloat(value, "mCameraTime ", mCameraTime, "CameraShowcase");
}
