#pragma once
/*
 * Magnetized: sits on the trigger child "CollectedMagnetize" of a
 * collectible. Once the vehicle touches the trigger, the collectible (the
 * parent) is pulled to the vehicle over mTimeForGetting seconds and then
 * kept on it until it is collected.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class Magnetized : public Component {
    VEXLOR_COMPONENT(Magnetized, Component)

public:
    ~Magnetized() override = default;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;

    // The pull's eased share at clock; a time of 0 or less pulls at once.
    float PullShare() const;

    // The vehicle, held by a handle: it may be deleted during a pull.
    ObjectHandle mTarget;
    float mClock = 0.0f;
    float mTimeForGetting = 0.0f;
};
