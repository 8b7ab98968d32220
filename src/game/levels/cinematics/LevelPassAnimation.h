#pragma once
/*
 * LevelPassAnimation: on the vehicle, plays a level exit when a door sends
 * StartEndingAnimation: the vehicle glides above the door (1 s), rises
 * spinning (4 s) and falls in (2 s), then the next level loads. The level
 * music fades out over the same seven seconds. Idle it is disabled.
 */
#include "game/actors/events/GameEvents.h"
#include "game/levels/cinematics/FallInside.h"
#include "game/levels/cinematics/GoToRotationPoint.h"
#include "game/levels/cinematics/RotationOnPlace.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/StateMachine.h"

class LevelPassAnimation : public Component, public korb::Listener {
    VEXLOR_COMPONENT(LevelPassAnimation, Component)

public:
    // The music fades over the whole animation.
    static constexpr float kMusicFadeOut = 7.0f;

    LevelPassAnimation();
    ~LevelPassAnimation() override;
    void Initialize() override;
    void Update() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnStartEndingAnimation(const StartEndingAnimation& event);

    StateMachine mMachine;
    GoToRotationPoint mGoToRotationPoint;
    RotationOnPlace mRotationOnPlace;
    FallInside mFallInside;

private:
    void FadeOutMusic();
    void HoldBody();

    korb::HandlerMap mHandlers;
};
