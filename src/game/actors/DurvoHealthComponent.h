#pragma once
/*
 * DurvoHealthComponent: the vehicle's health, on "Durvo". Damage comes as
 * DamageEvent with a short invulnerability after each hit; healing and
 * setting come as events. At 0 health (or on touching a "MapLimit") the
 * vehicle is blocked, spins and burns while the death screen plays, and
 * 3 s later the level restarts.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/core/Timer.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/vec3.hpp>

class GameObject;
class ParticleSystem;
class RigidBody;
class SoundSource;
class TexturedScreen;

class DurvoHealthComponent : public Component, public korb::Listener {
    VEXLOR_COMPONENT(DurvoHealthComponent, Component)

public:
    DurvoHealthComponent();
    ~DurvoHealthComponent() override;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void OnCollisionEnter(Collider* other) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void StartDeathEffect();

    void OnDamageEvent(const DamageEvent& event);
    void OnIncreaseDurvoLifeEvent(const IncreaseDurvoLifeEvent& event);
    void OnDurvoBlockEvent(const DurvoBlockEvent& event);
    void OnSetDurvoLifeEvent(const SetDurvoLifeEvent& event);
    void OnChangeTVWorldEvent(const ChangeTVWorldEvent& event);

    TexturedScreen* mDeathScreen = nullptr;
    float mHealthRestart = 0.0f;
    float mHealth = 0.0f;
    Timer mDeathTimer;
    float mDeathDelay = 3000.0f;
    bool mBlocked = false;
    Timer mHitTimer;
    float mInvulnerableTime = 250.0f;
    glm::vec3 mBaseScale{1.0f};
    ObjectHandle mOwnerObject;
    ComponentHandle<RigidBody> mBody;
    ObjectHandle mDeathParticlesObject;
    ComponentHandle<ParticleSystem> mDeathParticles;
    ComponentHandle<SoundSource> mDeathSound;
    bool mDeathAnimation = true;
    bool mInTVWorld = false;
    bool mDeathSoundArmed = true;

private:
    void DebugKeys();
    static bool DebugChordHeld();
    void UpdateDying();
    void FinishDeath();
    void BurnAndSpin();
    void ShakeCamera();

    korb::HandlerMap mHandlers;
};
