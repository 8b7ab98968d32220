/*
 * Copies the x of the object "Durvo", held within two limits, to the owner each frame and leaves y
 * and z alone.
 */
#include "game/levels/cinematics/OverWorldCamera.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>
#include <imgui.h>

void OverWorldCamera::Awake() { mDurvo = FindObject("Durvo"); }

void OverWorldCamera::Update() {
    if (!mDurvo || !mOwner) return;
    const glm::vec3 own = mOwner->mTransform.mWorldPosition;
    // With limits 0 and 50, a vehicle at 70 gives 50 and one at 20 gives 20. Limits left at their
    // default 0 pin the camera to x = 0.
    const float x = std::min(std::max(mDurvo->mTransform.mWorldPosition.x, mMinX), mMaxX);
    mOwner->mTransform.SetWorldPosition(glm::vec3(x, own.y, own.z));
}

void OverWorldCamera::Edit() {
    ImGui::InputFloat("Min X", &mMinX, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Max X", &mMaxX, 0.0f, 0.0f, "%.3f");
}

void OverWorldCamera::ToJson(Json::Value& value) {
    value["mMinX"] = static_cast<double>(mMinX);
    value["mMaxX"] = static_cast<double>(mMaxX);
}

void OverWorldCamera::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mMinX", mMinX, "OverWorldCamera");
    ReadEnemyFloat(value, "mMaxX", mMaxX, "OverWorldCamera");
}
