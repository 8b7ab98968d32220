#pragma once
/*
 * ButtonWire: the cosmetic companion of a Button. The first contact lights
 * the wire object (a descendant of the button's parent) green; it is never
 * switched off again.
 */
#include "vexlorengine/ecs/Component.h"

#include <string>

class ButtonWire : public Component {
    VEXLOR_COMPONENT(ButtonWire, Component)

public:
    ~ButtonWire() override = default;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;

    std::string mName;
};
