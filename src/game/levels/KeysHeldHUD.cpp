/*
 * Writes the collected key count from GlobalSettings into a Text, on Awake and on each
 * ObjectivesHUDUpdate.
 */
#include "game/levels/KeysHeldHUD.h"

#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Text.h"

#include <string>

KeysHeldHUD::KeysHeldHUD() { korb::Listen(this, mHandlers, &KeysHeldHUD::OnObjectivesHUDUpdate); }

KeysHeldHUD::~KeysHeldHUD() { korb::StopListening<ObjectivesHUDUpdate>(this); }

void KeysHeldHUD::Initialize() { mText = mOwner->AddComponent<Text>(); }

void KeysHeldHUD::Awake() { ShowKeys(); }

// The event is only a signal; its own total and count are ignored.
void KeysHeldHUD::OnObjectivesHUDUpdate(const ObjectivesHUDUpdate& event) {
    (void)event;
    ShowKeys();
}

// With 3 keys held the text reads "Keys: 3".
void KeysHeldHUD::ShowKeys() {
    if (mText) mText->lEnglish = "Keys: " + std::to_string(GlobalSettings::Instance()->mCollectedKeys);
}
