#pragma once
/*
 * Kamikaze: an enemy that patrols its Path3D until the vehicle comes within
 * its trigger radius or it is hit, then leaps out of the floor, hovers,
 * flies straight at the vehicle and explodes against it (knock-back and 35
 * damage). It also dies when the chase lasts too long or its life ends.
 *
 * Its object carries a Path3D, RigidBody, Collider, ModelRenderer and the
 * descendants "KamikazeMoveSound", "KamikazeExplosionSound",
 * "KamikazeAppearSound" and "DeathParticles"; its first child carries the
 * burrowing trail's ParticleSystem, reused as the explosion burst.
 */
#include "game/actors/Enemy.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/vec3.hpp>
#include <string>

class Path3D;
class ParticleSystem;
class SoundSource;

enum KamikazePhase : int { KamikazePatrol = 0, KamikazeChase = 1, KamikazeDying = 2 };

class Kamikaze : public Enemy {
    VEXLOR_COMPONENT(Kamikaze, Enemy)

public:
    static constexpr float kBulletCooldown = 0.5f;
    static constexpr float kExplosionDamage = 35.0f;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    // The inspector's gizmo on the trigger point, seen by the editor camera.
    void MoveTriggerPoint();
    void OnCollisionEnter(Collider* other) override;
    void OnDamaged() override;

    void Chase(glm::vec3 direction);
    void PlayDeathParticles();

    glm::vec3 triggerPoint{0.0f};
    float triggerRadiusPoint = 5.0f;
    float radiusPath = 5.0f;
    float mVelocityPath = 15.0f;
    float mMaxTimeToLive = 5.0f;
    float mCurrentTime = 0.0f;
    float mExplodeDelay = 1.0f;
    float mCurrentTimeExplode = 0.0f;
    ComponentHandle<Path3D> mPath;
    float mHoverTime = 0.7f;
    float mHoverClock = 0.0f;
    float mMinDistance = 4.0f;
    float mVelocityChasing = 2.0f;
    ObjectHandle mTarget;
    std::string mTargetName;
    bool mExplosionSoundPlayed = false;
    int mPhase = KamikazePatrol;
    float mSpawnHeight = 0.0f;
    float mGetOutFloorForce = 0.0f;
    float mBounceForce = 0.0f;
    float mMaxHeight = 0.0f;
    bool mChaseStarted = false;
    float mHitCooldown = 0.0f;
    ComponentHandle<SoundSource> mMoveSound;
    ComponentHandle<SoundSource> mExplosionSound;
    ComponentHandle<SoundSource> mAppearSound;
    float mHighestY = 0.0f;
    bool mWasHit = false;
    bool mAirborne = false;

private:
    void UpdateDying(float dt);
    void UpdateChase();
    void UpdatePatrol();
    void StartChase();
    void KeepMoveSound();
    void StartDying();
    void Explode(const glm::vec3& direction);
    void SetGhost(bool ghost);
    void SetModelVisible(bool visible);
    ParticleSystem* FirstChildParticles() const;
};
