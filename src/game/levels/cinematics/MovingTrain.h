#pragma once
/*
 * MovingTrain: the ending's train. When the vehicle touches it, it waits a
 * second, then carries the vehicle off along -z (100 units in 5 s, and on,
 * at the same speed), opens the door "doorParent" and starts the ending
 * camera on "DurvoCamera". It leaves once: contacts on the way are ignored.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/glm.hpp>

class GameObject;

class MovingTrain : public Component {
    VEXLOR_COMPONENT(MovingTrain, Component)

public:
    enum TrainState : int { Idle = 0, Waiting = 1, Moving = 2 };
    static constexpr float kWaitTime = 1.0f;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;

    int mState = Idle;
    float mTimer = 0.0f;
    ObjectHandle mDoor;
    ObjectHandle mDurvo;
    glm::vec3 mOffset{0.0f};
    float mDistance = 100.0f;
    glm::vec3 mTrainStart{0.0f};
    glm::vec3 mTrainEnd{0.0f};
    float mDuration = 5.0f;

private:
    void Depart();
};
