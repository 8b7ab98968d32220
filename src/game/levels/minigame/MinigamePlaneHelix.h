#pragma once
#include "vexlorengine/ecs/Component.h"

// Spins a plane target's propeller about the chosen local axes.
class MinigamePlaneHelix : public Component {
    VEXLOR_COMPONENT(MinigamePlaneHelix, Component)

public:
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    bool mAxisX = false;
    bool mAxisY = false;
    bool mAxisZ = false;
    float mRotationVelocity = 0.0f;
};
