#pragma once
/*
 * OpenDoor: swings the ending's door ("doorParent") open about the world up
 * axis at mVelocity radians a second once the train sets opening, and
 * stops at 85 degrees.
 */
#include "vexlorengine/ecs/Component.h"

class OpenDoor : public Component {
    VEXLOR_COMPONENT(OpenDoor, Component)

public:
    static constexpr float kOpenAngleDegrees = 85.0f;

    void Initialize() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    bool mOpening = false;
    bool mDone = false;
    float mVelocity = 0.05f;
};
