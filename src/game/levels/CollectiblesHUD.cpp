/*
 * Rewrites the text whenever a CollectiblesHUDUpdate arrives and keeps no count itself, so the
 * sender must pass both numbers each time.
 */
#include "game/levels/CollectiblesHUD.h"

#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Text.h"

#include <string>

CollectiblesHUD::CollectiblesHUD() { korb::Listen(this, mHandlers, &CollectiblesHUD::OnCollectiblesHUDUpdate); }

CollectiblesHUD::~CollectiblesHUD() { korb::StopListening<CollectiblesHUDUpdate>(this); }

void CollectiblesHUD::Initialize() { mText = mOwner->AddComponent<Text>(); }

void CollectiblesHUD::OnCollectiblesHUDUpdate(const CollectiblesHUDUpdate& event) {
    if (!mText) return;
    // A count of 3 out of 20 reads "3/20".
    mText->lEnglish = std::to_string(event.mCount) + "/" + std::to_string(event.mTotal);
}
