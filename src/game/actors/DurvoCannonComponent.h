#pragma once
/*
 * DurvoCannonComponent: the cannon on the turret ("DurvoCannon", a child of
 * "DurvoTurret"). It tilts the cannon up and down, fires the player's
 * bullets (one shot a click, or every mBulletRatio ms while the right
 * trigger is held), runs the single mine (charge while the mine button is
 * held, throw on release, detonate with a second press), places the
 * crosshair "Cross", and plays the shot's recoil and the charge swell.
 * While the vehicle is blocked the component is disabled.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/core/Timer.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/physics/Ray.h"

#include <glm/vec3.hpp>

class GameObject;
class Mine;
class ParticleSystem;
class SoundSource;

class DurvoCannonComponent : public Component, public korb::Listener {
    VEXLOR_COMPONENT(DurvoCannonComponent, Component)

public:
    static constexpr float kMaxCharge = 1.5707964f;
    static constexpr float kRecoilMs = 180.0f;
    static constexpr float kCrossDistance = 30.0f;
    static constexpr float kMineSpawnDistance = 2.0f;
    static constexpr float kPitchUpLimit = -0.6f;
    static constexpr float kPitchDownLimit = 0.4f;
    // The frame time the mouse factors were tuned at (60 fps).
    static constexpr float kMouseAimStep = 1.0f / 60.0f;

    // Radians of aim for a mouse move of pixels from the window centre,
    // the same at any frame rate (the turret's yaw uses it too).
    static float MouseAimAngle(float pixels, float factor);
    // The pitch step cut so that the cannon ends within its limits.
    static float PitchStepWithinLimits(float pitch, float angle);

    DurvoCannonComponent();
    ~DurvoCannonComponent() override;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void AimCannon();
    void FireBullet();
    void ThrowMine();
    void DetonateMine();
    // The mine's own speed along the cannon for a pitch and charge factor.
    float ThrowSpeed(float pitch) const;

    void OnDurvoBlockEvent(const DurvoBlockEvent& event);
    void OnTransformDurvoEvent(const TransformDurvoEvent& event);

    bool mCinematicHold = false;
    Timer mFireTimer;
    ObjectHandle mCross;
    ObjectHandle mDurvo;
    glm::vec3 mTurretRestScale{1.0f};
    float mMouseFactor = 5.2f;
    float mSensibility = 0.0f;
    bool mBlocked = false;
    ObjectHandle mThrowPart;
    ComponentHandle<ParticleSystem> mThrowPartParticles;
    Timer mThrowPartTimer;
    float mThrowPartTime = 100.0f;
    ComponentHandle<Mine> mMine;
    ObjectHandle mMineObject;
    float mTimeSinceThrow = 0.0f;
    float mMineThrowForce = 0.0f;
    float mMineTime = 20.0f;
    float mTimeSinceDetonation = 0.0f;
    float mCharge = 0.0f;
    float maxRotSpeed = 15.0f;
    float mBulletRatio = 300.0f;
    float mChargeFactor = 0.0f;
    ComponentHandle<SoundSource> mCannonSound;
    ComponentHandle<SoundSource> mMineThrowSound;
    ComponentHandle<SoundSource> mMineExplodeSound;
    ObjectHandle mMineArrow;
    bool mRecoiling = false;
    float mRecoilClock = 0.0f;
    glm::vec3 mCannonRestScale{1.0f};
    Ray mThrowRay;
    // The turret's own world scale at rest, so its recoil swells from its
    // own size rather than the cannon's.
    glm::vec3 mTurretRestWorldScale{1.0f};
    // The right button was seen down last frame.
    bool mMineButtonWasDown = false;

private:
    bool FireInput() const;
    bool MineInput();
    float Pitch() const;
    void HandleMineInput(float dt);
    void ChargeMine(float dt);
    void SetArrowVisible(bool visible);
    void SpinDurvoey();
    void UpdateThrowParticles();
    void PlaceCross();
    void UpdateRecoil(float dt);
    void FindMine();
    bool MineOut() const;
    GameObject* Turret() const;

    korb::HandlerMap mHandlers;
};
