/*
 * Keeps a key hidden and out of reach until the minigame ends, then reveals it if the score is
 * high enough. The score is read from the manager on the "Durvo" object, which Awake looks up
 * once.
 */
#include "game/levels/minigame/MinigameUnlockKey.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/PickupLook.h"
#include "game/levels/minigame/MinigameJson.h"
#include "game/levels/minigame/MinigameManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"

#include <imgui.h>

MinigameUnlockKey::MinigameUnlockKey() { korb::Listen(this, mHandlers, &MinigameUnlockKey::OnMinigameFinished); }

MinigameUnlockKey::~MinigameUnlockKey() { korb::StopListening<MinigameFinished>(this); }

void MinigameUnlockKey::Awake() {
    mModel = mOwner->GetComponent<ModelRenderer>();
    mCollider = mOwner->GetComponent<Collider>();
    if (mModel) mModel->mVisible = false;
    PickupLook::SwitchOffCollider(mCollider);
    mManager = FindObjectComponent<MinigameManager>("Durvo");
}

// The event's content is not read, so the key can appear both after a time-up and after the last
// target has fallen.
void MinigameUnlockKey::OnMinigameFinished(const MinigameFinished& event) {
    (void)event;
    // With mUnlockScore at 10, a score of 9 leaves the key hidden and 10 reveals it. Without a
    // manager there is no score to compare, and the key stays hidden.
    if (!mManager || mManager->mScore < mUnlockScore) return;
    if (mCollider) mCollider->mEnabled = true;
    if (mModel) mModel->mVisible = true;
}

void MinigameUnlockKey::Edit() { ImGui::InputInt("Score to unlock key", &mUnlockScore, 1, 100); }

void MinigameUnlockKey::ToJson(Json::Value& value) { value["mUnlockScore"] = mUnlockScore; }

void MinigameUnlockKey::FromJson(Json::Value& value) {
    ReadSettingInt(value, "mUnlockScore", mUnlockScore, "MinigameUnlockKey");
}
