#pragma once
/*
 * The boss's fighting state: it circles the arena centre, opens one dart
 * board for 6 s of every 12, fires missiles every 10 s, reshapes the floor
 * every 8 s (never the same pattern twice in a row) and calls in a flying
 * enemy every 10 s.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>

class FinalBoss;

class RotatingAroundIdle : public State {
public:
    static constexpr int kNoTarget = -2;
    static constexpr float kTargetPeriod = 6.0f;
    static constexpr float kMissilePeriod = 10.0f;
    static constexpr float kFloorPeriod = 8.0f;
    static constexpr float kFloorClockAtEntry = 5.0f;
    static constexpr float kEnemyPeriod = 10.0f;
    static constexpr float kMaxAngularSpeed = 0.1f;
    static constexpr float kAngularAcceleration = 0.01f;

    explicit RotatingAroundIdle(FinalBoss* owner) : State("RotatingAroundIdle"), mOwner(owner) {}
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    float mTargetClock = 0.0f;
    float mFloorClock = 0.0f;
    float mAngle = 0.0f;
    float mAngularSpeed = 0.0f;
    float mEnemyClock = 0.0f;
    glm::vec3 mCenterToRotate{0.0f};
    float mRadius = 0.0f;
    FinalBoss* mOwner = nullptr;
    int mPendingTarget = kNoTarget;
    int mFloorPattern = 1;

private:
    glm::vec3 PointAt(float angle) const;
    void Circle(float dt);
    void ControlTargets(float dt);
    void FireMissiles();
    void ChangeFloor(float dt);
    void CallEnemies(float dt);
};
