#pragma once
/*
 * Hammer: a trap that swings down about its own Z axis, waits, swings back
 * up and waits again, for ever. The component is its own state machine;
 * its states are built with it.
 */
#include "game/levels/props/HammerFalling.h"
#include "game/levels/props/HammerRising.h"
#include "game/levels/props/HammerWaiting.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/StateMachine.h"

class RigidBody;
class SoundSource;

class Hammer : public StateMachine {
    VEXLOR_COMPONENT(Hammer, StateMachine)

public:
    Hammer();
    Hammer(const Hammer&) = delete;
    Hammer& operator=(const Hammer&) = delete;
    ~Hammer() override = default;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // Near the end of a fall: particles, and the vehicle thrown away from
    // the hammer head when it is within mHammerForceArea of the head's box.
    void Push();
    static glm::vec3 NearestHeadPoint(const GameObject* head, const glm::vec3& p);

    float mFinalQuat = 90.0f;
    ComponentHandle<SoundSource> mHitSound;
    ComponentHandle<SoundSource> mSwingSound;
    bool mSwingSoundPlayed = false;
    ObjectHandle mVehicle;
    ObjectHandle mHitParticles;
    ObjectHandle mBigHitParticles;
    ComponentHandle<RigidBody> mVehicleBody;
    float mHammerForce = 0.0f;
    float mHammerForceArea = 0.0f;

    HammerFalling mFalling;
    HammerRising mRising;
    HammerWaiting mWaiting;
};
