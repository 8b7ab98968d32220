#pragma once
/*
 * BasketBallSpawner: puts the ball "BasketBall" back at its own place, still,
 * when a button or an enemy's death activates it, and (once activated) each
 * time the vehicle leaves the TV world.
 */
#include "game/actors/events/GameEvents.h"
#include "game/levels/Reaction.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class GameObject;

class BasketBallSpawner : public Reaction, public korb::Listener {
    VEXLOR_COMPONENT(BasketBallSpawner, Reaction)

public:
    BasketBallSpawner();
    ~BasketBallSpawner() override;
    void Awake() override;
    void Activate() override;
    void Deactivate() override {}
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnChangeTVWorldEvent(const ChangeTVWorldEvent& event);
    void PutBallBack();

    ObjectHandle mBall;
    bool mActivated = false;

private:
    korb::HandlerMap mHandlers;
};
