/*
 * Writes the counts from MinigameHUDUpdate events into a text and pulses an icon. The handler only
 * sets the text and raises mPulsing; Update runs the grow clock, then the shrink clock, and lowers
 * the flag when both are done. A hit during a pulse does not restart it, since the flag is already
 * up and the clocks run on.
 */
#include "game/levels/minigame/MinigameHUD.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/minigame/MinigameJson.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Text.h"

#include <algorithm>
#include <imgui.h>
#include <string>

namespace {

// Indexed by target type in Edit, so the order must match TargetBoard and TargetPlane.
const char* const kTypeNames[] = {"Board", "Plane"};

}  // namespace

MinigameHUD::MinigameHUD() { korb::Listen(this, mHandlers, &MinigameHUD::OnMinigameHUDUpdate); }

MinigameHUD::~MinigameHUD() { korb::StopListening<MinigameHUDUpdate>(this); }

void MinigameHUD::Awake() {
    mText = mOwner->GetComponent<Text>();
    mPulsing = false;
    if (mText) mText->mColor = glm::vec3(1.0f);
    mIcon = FindObject(mTargetType == TargetPlane ? "PlaneHUD" : "BoardHUD");
    mGrowTime = mShrinkTime = 0.22f;
    mGrowClock = mShrinkClock = 0.0f;
    // Each pulse is scaled from this stored size and not from the current one, so pulses never add
    // up.
    if (mIcon) mRestScale = mIcon->mTransform.mWorldScale;
}

void MinigameHUD::OnMinigameHUDUpdate(const MinigameHUDUpdate& event) {
    if (event.mType != mTargetType) return;
    // The manager's first counts may come before this counter woke.
    if (!mText && mOwner) mText = mOwner->GetComponent<Text>();
    if (mText) {
        mText->lEnglish = std::to_string(event.mDestroyed) + "/" + std::to_string(event.mTotal);
        if (event.mDestroyed == event.mTotal) mText->mColor = glm::vec3(0.0f, 1.0f, 0.0f);
    }
    // A count of 0 destroyed, as sent at the start, sets the text without a pulse.
    if (event.mDestroyed != 0) mPulsing = true;
}

void MinigameHUD::Update() {
    if (!mPulsing || !mIcon) return;
    const float dt = FrameDt();
    if (mGrowClock < mGrowTime) {
        mGrowClock += dt;
        const float u = std::min(mGrowClock / mGrowTime, 1.0f);
        SetIconWorldScale(mRestScale * (1.0f + u / 3.0f));
        return;
    }
    mShrinkClock += dt;
    // The shrink takes over at 4/3 of the rest size, where the growth stopped. Halfway it is at
    // 7/6, and the clamp at 1 makes the last frame land on the rest size.
    const float u = std::min(mShrinkClock / mShrinkTime, 1.0f);
    SetIconWorldScale(mRestScale * (4.0f / 3.0f - u / 3.0f));
    if (mShrinkClock < mShrinkTime) return;
    mPulsing = false;
    mGrowClock = mShrinkClock = 0.0f;
}

void MinigameHUD::SetIconWorldScale(const glm::vec3& scale) const {
    Transform& transform = mIcon->mTransform;
    glm::vec3 local = scale;
    if (transform.mParent) {
        const glm::vec3 parent = transform.mParent->mWorldScale;
        // World scale is the parent's times the local one, so the parent is divided out: a wanted
        // 3 under a parent of 2 gives 1.5. An axis where the parent is 0 keeps its local scale.
        local = glm::vec3(parent.x != 0.0f ? scale.x / parent.x : transform.mScale.x,
                          parent.y != 0.0f ? scale.y / parent.y : transform.mScale.y,
                          parent.z != 0.0f ? scale.z / parent.z : transform.mScale.z);
    }
    transform.mScale = local;
    transform.Update();
}

void MinigameHUD::Edit() {
    // Any value other than TargetPlane is shown as a board, which keeps the index inside
    // kTypeNames.
    const int current = (mTargetType == TargetPlane) ? TargetPlane : TargetBoard;
    if (ImGui::BeginCombo("Target HUD Type##Target", kTypeNames[current])) {
        for (int i = TargetBoard; i <= TargetPlane; ++i) {
            if (ImGui::Selectable(kTypeNames[i], i == current)) mTargetType = i;
        }
        ImGui::EndCombo();
    }
}

void MinigameHUD::ToJson(Json::Value& value) { value["mTargetType"] = mTargetType; }

void MinigameHUD::FromJson(Json::Value& value) { ReadSettingInt(value, "mTargetType", mTargetType, "MinigameHUD"); }
