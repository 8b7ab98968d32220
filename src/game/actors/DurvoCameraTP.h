#pragma once
/*
 * DurvoCameraTP: the third-person camera on "DurvoCamera". It sits behind
 * the turret, rises and sinks with the cannon's aim, is pulled in front of
 * floors, walls and camera stops (the groups "Floor", "Walls" and "Camera")
 * that come between it and the turret, and looks at the crosshair.
 * A blocking cinematic freezes it (unless mFollowWhenBlocked); after a
 * map-limit death it stays in place and only watches the turret.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/vec3.hpp>

class Collider;
class GameObject;
class Ray;
struct CollisionGroup;

class DurvoCameraTP : public Component, public korb::Listener {
    VEXLOR_COMPONENT(DurvoCameraTP, Component)

public:
    DurvoCameraTP();
    ~DurvoCameraTP() override;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionStay(Collider* other) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void PlaceBehindTurret();
    void ResolveCameraCollision();

    void OnDurvoBlockEvent(const DurvoBlockEvent& event);
    void OnDurvoLimitDeathEvent(const DurvoLimitDeathEvent& event);

    float mPosOffset = 0.0f;
    float mHeightOffset = 0.0f;
    bool mFollowWhenBlocked = false;
    float mHeighChangeRatio = 0.0f;
    bool mBlocked = false;
    bool mLimitDeath = false;
    ObjectHandle mTurret;
    ObjectHandle mCannon;
    ObjectHandle mCross;

private:
    bool HasTargets() const { return mTurret && mCannon && mCross; }
    glm::vec3 WantedPosition() const;
    struct Blocker {
        Collider* mCollider = nullptr;
        glm::vec3 mPoint{0.0f};
        float mDistance = 0.0f;
        bool mFloor = false;
    };
    static Blocker NearestBlocker(const Ray& ray, float length);
    void PushOutOfShapes(const Collider& hit, const glm::vec3& point);
    static CollisionGroup* FindGroup(const char* name);

    korb::HandlerMap mHandlers;
};
