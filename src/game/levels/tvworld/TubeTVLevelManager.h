#pragma once
/*
 * TubeTVLevelManager: on the vehicle of a level with a TV world. It knows
 * whether the vehicle is inside the TV world and drives the "TubeTV" screen
 * effect: the fade in when a portal takes the vehicle in, the sweeping scan
 * line inside, and the fade out that ends the TV world. A portal enables it
 * when the vehicle goes in; it disables itself when the fade out is over.
 */
#include "vexlorengine/ecs/Component.h"

class TubeTV;

class TubeTVLevelManager : public Component {
    VEXLOR_COMPONENT(TubeTVLevelManager, Component)

public:
    // The effect's screen types driven here (1 is the vehicle's death).
    static constexpr int kFlicker = 0;
    static constexpr int kFadingIn = 2;
    static constexpr int kFadingOut = 3;
    static constexpr float kFadeInRate = 2.0f;
    static constexpr float kFadeOutRate = 4.0f;

    void Initialize() override;
    void Update() override;

    // One frame of the effect's values; true when a fade out has just ended.
    static bool StepEffect(int& screenType, float& line, float& shiftSpeed, float dt);
    // The values a portal sets when the vehicle goes out (entering false)
    // or in (entering true): a fade out from a line of 1, a fade in from 0,
    // also when they turn back a fade under way.
    static void StartFade(int& screenType, float& line, bool entering);

    // The normal world back: no effect, ChangeTVWorldEvent {false}, disabled.
    void EndTVWorld();

    bool mInTVWorld = false;
    TubeTV* mEffect = nullptr;
};
