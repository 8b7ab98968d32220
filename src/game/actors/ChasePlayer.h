#pragma once
// The flying turret hovers around the vehicle at its radius, bobbing,
// facing it and firing every few seconds.
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/State.h"

#include <glm/vec3.hpp>

class FlyingTurret;
class GameObject;

class ChasePlayer : public State {
public:
    static constexpr float kShotPeriod = 4.0f;
    static constexpr float kClimbSpeed = 30.0f;
    static constexpr float kMaxSpeed = 30.0f;
    static constexpr float kAcceleration = 30.0f;

    explicit ChasePlayer(FlyingTurret* turret) : State("ChasePlayer"), mTurret(turret) {}
    void OnEnter() override;
    void OnUpdate() override;

    float mRadius = 0.0f;
    float mHeight = 0.0f;
    float mSpeed = 0.0f;
    float mShotClock = 0.0f;
    glm::vec3 mHoverPoint{0.0f};
    bool mOnFloor = false;
    ObjectHandle mTarget;
    ComponentHandle<FlyingTurret> mTurret;

private:
    void MoveHoverPoint(const glm::vec3& target, float dt);
    void FaceTarget(const glm::vec3& target, float dt);
};
