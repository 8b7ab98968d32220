#pragma once
/*
 * RotatingCrane: spins its object about the world Y axis for ever. "speed"
 * is the turn of one frame at 60 frames per second; the turn is scaled by
 * the frame time so the crane keeps that speed at any frame rate.
 */
#include "vexlorengine/ecs/Component.h"

class RotatingCrane : public Component {
    VEXLOR_COMPONENT(RotatingCrane, Component)

public:
    ~RotatingCrane() override = default;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // Radians per 1/60 s.
    float speed = 0.05f;
};
