#pragma once
/*
 * MinigameAddTime: the floating label ("+3"", "+5"") that a destroyed
 * target throws (archetype "AddTime"). It faces the camera, grows while it
 * rises and shrinks away while it falls; the manager sets its scales and
 * the push when it spawns it.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/vec3.hpp>

class GameObject;

class MinigameAddTime : public Component {
    VEXLOR_COMPONENT(MinigameAddTime, Component)

public:
    void Awake() override;
    void Update() override;

    ObjectHandle mCamera;
    glm::vec3 mStartScale{1.0f};
    glm::vec3 mPeakScale{1.0f};
    float mInitialUpSpeed = 0.0f;
};
