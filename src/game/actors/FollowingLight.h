#pragma once
/*
 * FollowingLight: keeps its light object above the vehicle "Durvo", at a
 * placement chosen by the current level's name, so the shadow map always
 * covers the play area.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/vec3.hpp>
#include <string>

class GameObject;

class FollowingLight : public Component {
    VEXLOR_COMPONENT(FollowingLight, Component)

public:
    void Awake() override;
    void Update() override;

    // The light's local position for the vehicle at p in the named level.
    static glm::vec3 LightPosition(const std::string& levelName, const glm::vec3& p);

    ObjectHandle mDurvo;
};
