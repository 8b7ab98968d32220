#pragma once
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class Text;

// The overworld's key counter: how many keys the player holds, as
// "Keys: N". The hub has no keys of its own to show in the level's icons.
class KeysHeldHUD : public Component, public korb::Listener {
    VEXLOR_COMPONENT(KeysHeldHUD, Component)

public:
    KeysHeldHUD();
    ~KeysHeldHUD() override;
    void Initialize() override;
    void Awake() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    // The count can change with the level's progress (a new game, a key
    // given back), which the level manager announces with this event.
    void OnObjectivesHUDUpdate(const ObjectivesHUDUpdate& event);
    void ShowKeys();

    ComponentHandle<Text> mText;

private:
    korb::HandlerMap mHandlers;
};
