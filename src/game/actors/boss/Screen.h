#pragma once
/*
 * Screen: the boss's face, a texture that it animates: idle winks and
 * smiles, damaged looks hurt and then angry, death stays dark, and it
 * laughs for 2 s whenever the player is hurt, then goes back to idle.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <string>

class TextureComponent;

class Screen : public Component, public korb::Listener {
    VEXLOR_COMPONENT(Screen, Component)

public:
    Screen();
    ~Screen() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnChangeAnimationEvent(const ChangeAnimationEvent& event);
    void OnDamageEvent(const DamageEvent& event);

    ComponentHandle<TextureComponent> mTexture;
    float mTimer = 0.0f;
    int mAnimation = ScreenIdle;

private:
    void Show(const char* face);
    // Shows first until split seconds, then second until hold; the cycle
    // restarts after period seconds.
    void Cycle(float dt, float split, float hold, float period, const char* first, const char* second);

    korb::HandlerMap mHandlers;
};
