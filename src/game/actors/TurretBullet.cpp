/*
 * Arms a pooled bullet, flies it along mDirection and bursts it on contact or when mAge passes
 * mLifeTime. Launch switches on the body, collider, model and trail, and Explode switches them off
 * again, so a part added to one belongs in the other too. After the burst, Update only counts
 * mDeadClock and then gives the object back to mPool. Awake clears what an earlier flight left in
 * the clocks and in mExploded.
 */
#include "game/actors/TurretBullet.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/ParticleControl.h"
#include "game/actors/Turret.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

void TurretBullet::Initialize() {
    // A bullet waiting in its pool must not hit anything; Launch arms it.
    if (Collider* collider = mOwner->GetComponent<Collider>()) collider->mEnabled = false;
}

void TurretBullet::Awake() {
    mAge = 0.0f;
    mNextHomingTime = 0.0f;
    mExploded = false;
}

// A null pool gives null as well. The direction is stored as given, so its length scales the speed
// until Steer first normalizes it.
TurretBullet* TurretBullet::Launch(ObjectPool* pool, const glm::vec3& position, const glm::vec3& direction,
                                   float speed, float lifeTime, Turret* turret) {
    GameObject* object = pool ? pool->Take(position) : nullptr;
    if (!object) return nullptr;
    if (RigidBody* body = object->GetComponent<RigidBody>()) body->SetState(Dynamic);
    if (Collider* collider = object->GetComponent<Collider>()) collider->mEnabled = true;
    if (ModelRenderer* model = object->GetComponent<ModelRenderer>()) model->mVisible = true;
    TurretBullet* bullet = object->GetComponent<TurretBullet>();
    if (bullet) {
        bullet->mTurret = turret;
        bullet->mPool = pool;
        bullet->mDirection = direction;
        bullet->mSpeed = speed;
        bullet->mLifeTime = lifeTime;
    }
    if (ParticleSystem* trail = FindChildComponent<ParticleSystem>(object, "TurretBulletParticles")) {
        trail->mEnabled = true;
        trail->mLoop = true;
    }
    // A reused bullet may still hold the burst of its last flight, which would otherwise show at
    // the new muzzle position.
    if (ParticleSystem* burst = FindChildComponent<ParticleSystem>(object, "TurretBulletCollisionParticles")) {
        burst->mEnabled = false;
        burst->KillAllParticles();
    }
    return bullet;
}

void TurretBullet::Update() {
    const float dt = FrameDt();
    if (mExploded) {
        mDeadClock += dt;
        if (mDeadClock > kDeadDelay) {
            if (mPool) {
                mPool->Free(mOwner);
            } else {
                mOwner->mAlive = false;
            }
        }
        return;
    }
    // One step at most per update: at age 0.12 with the next step due at 0.05, this update moves
    // it to 0.10 and the following one steers again.
    if (mTurret && mTurret->mHomingBullets && mNextHomingTime < mAge) {
        Steer();
        mNextHomingTime += kHomingStep;
    }
    mOwner->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition + mDirection * mSpeed * dt);
    mAge += dt;
    if (mLifeTime < mAge) Explode();
}

void TurretBullet::Steer() {
    GameObject* target = mTurret->mTarget;
    if (!target || glm::length(mDirection) <= 0.0f) return;
    // Aims above the target's origin by its Y scale, so a scale of 2 puts the aim point 2 units
    // up.
    const glm::vec3 aim = target->mTransform.mWorldPosition + glm::vec3(0.0f, target->mTransform.mScale.y, 0.0f);
    const glm::vec3 toAim = aim - mOwner->mTransform.mWorldPosition;
    if (glm::length(toAim) <= 0.0f) return;
    const glm::vec3 t = glm::normalize(toAim);
    const glm::vec3 d = glm::normalize(mDirection);
    const float angle = std::acos(glm::clamp(glm::dot(d, t), -1.0f, 1.0f));
    // The dead zone of 5.625 degrees is twice the 2.8125 degree step, so a turn cannot swing past
    // the target. A bullet 20 degrees off takes six steps and then flies on at 3.125 degrees.
    if (angle <= glm::pi<float>() / 32.0f) return;
    const glm::vec3 axis = glm::cross(d, t);
    // Opposite directions have no turning axis; the bullet keeps its line.
    if (glm::length(axis) <= 1e-6f) return;
    mDirection = glm::normalize(glm::angleAxis(glm::pi<float>() / 64.0f, glm::normalize(axis)) * d);
}

void TurretBullet::OnCollisionEnter(Collider* other) {
    (void)other;
    SetParticlesLoop(FindChildComponent<ParticleSystem>(mOwner, "TurretBulletParticles"), false);
    Explode();
}

// The burst and trail hang under this object, so it is hidden and disarmed here but stays out of
// the pool until kDeadDelay has passed.
void TurretBullet::Explode() {
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) body->SetState(Solid);
    if (Collider* collider = mOwner->GetComponent<Collider>()) {
        collider->mEnabled = false;
        collider->ClearContacts();
    }
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = false;
    if (ParticleSystem* burst = FindChildComponent<ParticleSystem>(mOwner, "TurretBulletCollisionParticles")) {
        burst->mEnabled = true;
    }
    SetParticlesLoop(FindChildComponent<ParticleSystem>(mOwner, "TurretBulletParticles"), false);
    mExploded = true;
    mDeadClock = 0.0f;
}
