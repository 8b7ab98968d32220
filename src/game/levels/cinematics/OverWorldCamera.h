#pragma once
/*
 * OverWorldCamera: keeps the overworld's camera over the vehicle along the
 * x axis, within mMinX..mMaxX (at mMaxX when the two are crossed); its
 * height and depth stay as placed.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class GameObject;

class OverWorldCamera : public Component {
    VEXLOR_COMPONENT(OverWorldCamera, Component)

public:
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    float mMinX = 0.0f;
    float mMaxX = 0.0f;
    ObjectHandle mDurvo;
};
