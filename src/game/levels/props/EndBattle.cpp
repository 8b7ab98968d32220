/*
 * Counts activations down and, on the one that uses up mEnemiesCount, slides the owner from
 * mStartPos to mFinalPos. Activate restarts mClock and may call CutToCamera; Update then advances
 * the move and, once mCameraTime has passed, calls GiveCameraBack. The two camera methods share
 * the saved pose, so the cut has to come before the return. Initialize records the start of the
 * slide, so it must run while the object still stands there.
 */
#include "game/levels/props/EndBattle.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/props/PropCameraCut.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>
#include <imgui.h>

void EndBattle::Initialize() {
    mEnabled = false;
    mClock = 0.0f;
    mStartPos = mOwner->mTransform.mWorldPosition;
    mCameraClock = 0.0f;
}

void EndBattle::Activate() {
    EventDispatcher::Instance()->Trigger(TurretHUDUpdate());
    // With a count of 3 the calls see 3, 2 and 1, so the third one starts the gate.
    const int before = mEnemiesCount--;
    // Only the last death moves the gate; a count of 0 never reaches it.
    if (before != 1 || mEnabled) return;
    mEnabled = true;
    mClock = 0.0f;
    if (mCameraEffect) CutToCamera();
}

void EndBattle::CutToCamera() {
    mCamera = FindObject("DurvoCamera");
    // Sent before the camera check, and undone by GiveCameraBack without needing a camera, so the
    // block is released even when none is found.
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    if (!mCamera) return;
    mSavedCameraPosition = mCamera->mTransform.mWorldPosition;
    mSavedCameraRotation = glm::eulerAngles(mCamera->mTransform.mWorldQuat);
    mCamera->mTransform.SetWorldPosition(mCameraPosition);
    mCamera->mTransform.SetWorldRotationEuler(CameraRotation);
}

void EndBattle::GiveCameraBack() {
    mCamera = FindObject("DurvoCamera");
    if (mCamera) {
        mCamera->mTransform.SetWorldPosition(mSavedCameraPosition);
        mCamera->mTransform.SetWorldRotationEuler(mSavedCameraRotation);
    }
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    mCameraEffect = false;
    // The gate stays enabled: a cut shorter than the move would otherwise
    // leave it part-way.
}

void EndBattle::Update() {
    const float dt = FrameDt();
    mClock += dt;
    if (mCameraEffect) {
        mCameraClock += dt;
        if (mCameraClock > mCameraTime) GiveCameraBack();
    }
    mClock = std::min(mClock, mMovingTimer);
    // With mMovingTimer 2 and mClock 0.5 the gate is a quarter of the way; a time of 0 or less
    // puts it at mFinalPos at once instead of dividing by zero.
    const float f = mMovingTimer > 0.0f ? mClock / mMovingTimer : 1.0f;
    mOwner->mTransform.SetWorldPosition(mStartPos + (mFinalPos - mStartPos) * f);
}

void EndBattle::Edit() {
    PropInspector::FloatField("Moving Time", mMovingTimer);
    ImGui::InputFloat3("Final Pos", &mFinalPos.x, "%.3f");
    if (ImGui::Button("Reset Positions")) mStartPos = mFinalPos = mOwner->mTransform.mWorldPosition;
    ImGui::InputInt("Amount of Enemies", &mEnemiesCount, 1, 100);
    PropCameraCut::Edit(CameraCut());
}

void EndBattle::ToJson(Json::Value& value) {
    JsonWriteVec3(mFinalPos, value["mFinalPos"]);
    value["mEnemiesCount"] = mEnemiesCount;
    PropCameraCut::ToJson(CameraCut(), value);
    // The space at the end of the key is part of it: FromJson reads the same spelling.
    value["mMovingTimer "] = mMovingTimer;
}

void EndBattle::FromJson(Json::Value& value) {
    const char* owner = "EndBattle";
    ReadPropVec3(value, "mFinalPos", mFinalPos, owner);
    ReadPropInt(value, "mEnemiesCount", mEnemiesCount, owner);
    PropCameraCut::FromJson(CameraCut(), value, owner);
    ReadEnemyFloat(value, "mMovingTimer ", mMovingTimer, owner);
}
