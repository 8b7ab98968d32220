/*
 * Declares a listener whose display changes only through events: HandleEvent passes each one to
 * mHandlers, which calls the handler registered in the constructor.
 */
#pragma once
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class Text;

// Shows the level's collectible count as "count/total".
class CollectiblesHUD : public Component, public korb::Listener {
    VEXLOR_COMPONENT(CollectiblesHUD, Component)

public:
    CollectiblesHUD();
    ~CollectiblesHUD() override;
    void Initialize() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnCollectiblesHUDUpdate(const CollectiblesHUDUpdate& event);

    // Filled by Initialize; an event that comes earlier finds it empty and is dropped.
    ComponentHandle<Text> mText;

private:
    korb::HandlerMap mHandlers;
};
