#pragma once
/*
 * MissileAttack: one of the boss's missiles. Every MissileAttackEvent
 * launches every missile from the boss: it climbs for 4 s, curving upward,
 * then drops from high above a random point of the arena, its ground
 * marker showing where it will land; its whistle ends as it lands. Its first contact ends it (10 damage
 * when that is the vehicle), as does a MissileDeactivateEvent.
 *
 * Its object has a RigidBody, a Collider, a ModelRenderer, a SoundSource
 * and the descendants "Marker", "Particles" (the exhaust) and
 * "MissileExplodeParticles". The model's nose points along -Z.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/glm.hpp>

class MissileAttack : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MissileAttack, Component)

public:
    static constexpr float kClimbTime = 4.0f;
    static constexpr float kStartSpeed = 100.0f;
    static constexpr float kAcceleration = 100.0f;
    static constexpr float kDamage = 10.0f;

    MissileAttack();
    ~MissileAttack() override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnMissileAttackEvent(const MissileAttackEvent& event);
    void OnMissileDeactivateEvent(const MissileDeactivateEvent& event);
    void Launch();
    void SetMarkerVisible(bool on);

    ObjectHandle mMarker;
    ObjectHandle mParticles;
    glm::vec3 mFloorPoint{0.0f};
    glm::vec3 mDirection{0.0f, 1.0f, 0.0f};
    float mTargetX = 0.0f;
    float mTargetZ = 0.0f;
    float mClock = 0.0f;
    float mSpeed = kStartSpeed;
    bool mFalling = false;
    bool mWhistled = false;

private:
    void StartFalling();
    void TrackFloor();
    void PlaceMarker();
    void WhistleWhenDue();
    // Seconds until the falling missile reaches the floor point.
    float TimeToFloor() const;
    // Idle again: still, hidden, marker back under the missile.
    void Reset();
    void SetExhaust(bool on);
    void SetColliderOn(bool on);
    void SetModelVisible(bool on);

    korb::HandlerMap mHandlers;
};
