#pragma once
/*
 * DamagingObject: hurts the vehicle by mDamage when it touches it; with
 * mDeadOnCollision the object vanishes on its first contact of any kind.
 */
#include "vexlorengine/ecs/Component.h"

class DamagingObject : public Component {
    VEXLOR_COMPONENT(DamagingObject, Component)

public:
    void OnCollisionEnter(Collider* other) override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;

    float mDamage = 0.0f;
    bool mDeadOnCollision = false;
};
