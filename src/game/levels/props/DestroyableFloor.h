#pragma once
/*
 * DestroyableFloor: a floor tile that shakes when the vehicle touches it,
 * then drops, and after a while is put back where it was. The component
 * is its own state machine; its states are built with it.
 */
#include "game/levels/props/Falling.h"
#include "game/levels/props/Shaking.h"
#include "game/levels/props/Staying.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <glm/glm.hpp>

class DestroyableFloor : public StateMachine {
    VEXLOR_COMPONENT(DestroyableFloor, StateMachine)

public:
    DestroyableFloor();
    DestroyableFloor(const DestroyableFloor&) = delete;
    DestroyableFloor& operator=(const DestroyableFloor&) = delete;
    ~DestroyableFloor() override = default;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;

    // The tile's local position at wake-up, where it is put back.
    glm::vec3 mRestPosition{0.0f};

    Staying mStaying;
    Shaking mShaking;
    Falling mFalling;
};
