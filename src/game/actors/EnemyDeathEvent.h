#pragma once
/*
 * EnemyDeathEvent: a component (not an event) that names the object whose
 * reaction an enemy's death sets off. The object is looked up at wake-up.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <string>

class EnemyDeathEvent : public Component {
    VEXLOR_COMPONENT(EnemyDeathEvent, Component)

public:
    void Awake() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;

    std::string mReactionObjectName;
    ObjectHandle mReactionObject;
};
