/*
 * Turns the owner a little each frame while mOpening is set, until mDone latches at the limit
 * angle.
 */
#include "game/levels/cinematics/OpenDoor.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "vexlorengine/ecs/GameObject.h"

#include <glm/gtc/quaternion.hpp>
#include <imgui.h>

void OpenDoor::Initialize() {
    mOpening = false;
    mDone = false;
}

void OpenDoor::Update() {
    if (!mOpening || mDone || !mOwner) return;
    glm::vec3 euler = glm::eulerAngles(mOwner->mTransform.mWorldQuat);
    euler.y += FrameDt() * mVelocity;
    mOwner->mTransform.SetWorldRotationEuler(euler);
    // Tested after the step, so the door may pass the limit by up to one frame's turn. From 0 at
    // 0.05 radians a second, 85 degrees (1.48 radians) takes about 30 s.
    if (euler.y >= glm::radians(kOpenAngleDegrees)) mDone = true;
}

void OpenDoor::Edit() { ImGui::InputFloat("Velocity", &mVelocity, 0.0f, 0.0f, "%.3f"); }

void OpenDoor::ToJson(Json::Value& value) { value["mVelocity"] = static_cast<double>(mVelocity); }

void OpenDoor::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mVelocity", mVelocity, "OpenDoor");
}
