#pragma once
/*
 * DurvoComponent: the body of the player's vehicle, on the object "Durvo"
 * (tag "Player") beside its RigidBody and Collider. Every frame it keeps the
 * vehicle seated on the floor with a short downward ray and, unless the
 * controls are blocked, drives it: the movement input (left stick, or
 * w/s/a/d) is turned into a camera-relative direction on the ground plane,
 * the body turns toward it and the rigid body is pushed along it. The
 * turret child keeps its own world heading while the body turns.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/physics/Ray.h"

#include <glm/glm.hpp>

class Collider;
class GameObject;
class RigidBody;
class SoundSource;

class DurvoComponent : public Component, public korb::Listener {
    VEXLOR_COMPONENT(DurvoComponent, Component)

public:
    // The collision group of floors that the ground probe tests.
    static constexpr uint32_t kGroundGroup = 3;
    // Height above the floor the vehicle's origin is held at.
    static constexpr float kGroundClearance = 0.08f;
    // Inputs inside this box on both axes count as none.
    static constexpr float kDeadZone = 0.2f;

    DurvoComponent();
    ~DurvoComponent() override;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionExit(Collider* other) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void GroundSnap();
    void ReadMoveInput();
    glm::vec2 Move(const glm::vec2& input, float dt);
    glm::vec3 CameraRelativeDirection(const glm::vec2& input) const;

    void OnDurvoBlockEvent(const DurvoBlockEvent& event);
    void OnTransformDurvoEvent(const TransformDurvoEvent& event);

    bool mBlocked = false;
    float mSpeed = 0.0f;
    float mMineForce = 0.0f;
    float mRotSpeed = 0.0f;
    float mJumpingSpeed = 3000.0f;
    // Stored and saved; no behaviour uses it.
    float mDashMultiplier = 4.0f;
    float mStopDrag = 1.0f;
    int mFloorContacts = 0;
    bool mMoving = false;
    ComponentHandle<RigidBody> mBody;
    ComponentHandle<Collider> mCollider;
    ObjectHandle mTurret;
    ObjectHandle mCamera;
    bool mOverworld = false;
    ComponentHandle<SoundSource> mMotorSound;
    Ray mGroundRay;

private:
    glm::vec2 ReadControllerInput();
    glm::vec2 ReadKeyboardInput();
    void TurnToward(const glm::vec3& dir, float dt);

    korb::HandlerMap mHandlers;
};
