#pragma once
/*
 * ShieldedEnemy: marks an enemy that hides behind Shield parts. It keeps a
 * line-of-sight ray from where it stands; it does nothing per frame.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/physics/Ray.h"

class ShieldedEnemy : public Component {
    VEXLOR_COMPONENT(ShieldedEnemy, Component)

public:
    void Initialize() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    float mVelocity = 0.0f;
    Ray mRay;
};
