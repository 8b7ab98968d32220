#pragma once
/*
 * DurvoTurretComponent: the turret on the vehicle ("DurvoTurret", a child of
 * "Durvo"). It keeps the turret upright on the body and yaws it with the
 * right stick or the mouse. While the vehicle is blocked the component is
 * disabled, so it does not turn.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class DurvoTurretComponent : public Component, public korb::Listener {
    VEXLOR_COMPONENT(DurvoTurretComponent, Component)

public:
    // Per-frame slerp factor of the upright correction (not scaled by time).
    static constexpr float kUprightFactor = 0.16f;

    DurvoTurretComponent();
    ~DurvoTurretComponent() override;

    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void KeepUpright();
    float YawAngle(float dt) const;

    void OnDurvoBlockEvent(const DurvoBlockEvent& event);

    float mMouseFactor = 5.2f;
    float maxRotSpeed = 0.0f;
    bool mBlocked = false;
    float mSensibility = 0.0f;

private:
    glm::vec3 BodyUp() const;

    korb::HandlerMap mHandlers;
};
