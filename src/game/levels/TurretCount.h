/*
 * Declares a HUD component driven by events: HandleEvent dispatches to the handler the constructor
 * registered, and the destructor withdraws it. Initialize adds the Text to the component's own
 * object.
 */
#pragma once
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class Text;

// Counts the arena's destroyed turrets as "count/4".
class TurretCount : public Component, public korb::Listener {
    VEXLOR_COMPONENT(TurretCount, Component)

public:
    TurretCount();
    ~TurretCount() override;
    void Initialize() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnTurretHUDUpdate(const TurretHUDUpdate& event);

    // Filled in Initialize, whereas the listener is registered from construction on, hence the
    // test in the handler.
    ComponentHandle<Text> mText;
    int mCount = 0;
    int mTotal = 4;

private:
    korb::HandlerMap mHandlers;
};
