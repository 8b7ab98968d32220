#pragma once
#include "vexlorengine/ecs/Component.h"

// A small diagnostic component: counts its updates and says when it wakes.
class Testing : public Component {
    VEXLOR_COMPONENT(Testing, Component)

public:
    ~Testing() override = default;
    void Update() override;
    void Awake() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    int testingRandParameter = 0;
};
