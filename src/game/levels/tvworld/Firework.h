#pragma once
/*
 * Firework: a decorative rocket. Once the vehicle touches it, it loops for
 * the rest of the level: it rises 150 units in 1.5 s, bursts (its model
 * hides and the sparks of its child "Particles" are dropped), waits 1.2 s
 * and starts again from where it stood.
 */
#include "vexlorengine/ecs/Component.h"

class Firework : public Component {
    VEXLOR_COMPONENT(Firework, Component)

public:
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kRiseHeight = 150.0f;
    static constexpr float kWaitTime = 1.2f;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;

    float mStartHeight = 0.0f;
    float mTimer = 0.0f;
    bool mRising = false;

private:
    void Rise();
    void Burst();
    void StartAgain();
    void SetHeight(float y);
    void ShowModel(bool shown);
};
