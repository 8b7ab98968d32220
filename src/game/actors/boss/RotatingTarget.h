#pragma once
/*
 * RotatingTarget: one of the boss's three dart boards. A TargetControlEvent
 * with its id (or -1) turns it open or closed in one second; touched while
 * open it counts as hit: it lights up, turns closed and, when its parent is
 * the boss, tells the boss.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/gtc/quaternion.hpp>

class RotatingTarget : public Component, public korb::Listener {
    VEXLOR_COMPONENT(RotatingTarget, Component)

public:
    static constexpr const char* kClosedModel = "DartBoard1";
    static constexpr const char* kHitModel = "BoardActivated";

    RotatingTarget();
    ~RotatingTarget() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnTargetControlEvent(const TargetControlEvent& event);
    void OnTargetDeactiveEvent(const TargetDeactiveEvent& event);

    glm::quat mTo{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mFrom{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mActivatedDir{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mDeActivatedRot{1.0f, 0.0f, 0.0f, 0.0f};
    float mClock = 0.0f;
    int mId = 0;
    bool mActive = false;

private:
    void TurnTo(const glm::quat& to);
    void SetModel(const char* name);

    korb::HandlerMap mHandlers;
};
