/*
 * Turns the turret towards the vehicle and fires bullets from the turret's own pool at a fixed
 * period. OnUpdate first casts the aim ray, and its result decides whether the state keeps firing
 * or asks the state machine for "GetBack". The shot clock is reset only by a successful launch.
 * With an mAttackTime of 2 the clock starts at 1, so the first shot is due after about one second.
 */
#include "game/actors/AttackPlayer.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBullet.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void AttackPlayer::OnEnter() {
    mTarget = mTurret->mTarget;
    // The first shot comes after half a period.
    mShotClock = 0.5f * mTurret->mAttackTime;
}

void AttackPlayer::OnUpdate() {
    glm::vec3 hitPoint(0.0f);
    bool hitAnything = false;
    const bool seesVehicle = AimRayHitsVehicle(hitPoint, hitAnything);
    // When the ray meets nothing, the turret keeps its direction and the shot clock stands still.
    if (!hitAnything || !mTarget) return;
    if (!seesVehicle || glm::distance(hitPoint, mTransform->mWorldPosition) > mTurret->mDistance2Attack) {
        mMachine->RequestState("GetBack");
    }
    mTransform->LookAt(mTarget->mTransform.mWorldPosition, true, glm::vec3(0.0f, 1.0f, 0.0f));
    mShotClock += FrameDt();
    if (mShotClock > mTurret->mAttackTime) Shoot();
}

void AttackPlayer::Shoot() {
    // Aims one mScale.y above the vehicle's position.
    const glm::vec3 aim = mTarget->mTransform.mWorldPosition + glm::vec3(0.0f, mTarget->mTransform.mScale.y, 0.0f);
    const glm::vec3 muzzle = mTurret->MuzzlePosition();
    const glm::vec3 line = aim - muzzle;
    // A zero vector cannot be normalized, so a target exactly at the muzzle is shot at along the
    // turret's forward.
    const glm::vec3 direction = glm::length(line) > 0.0f ? glm::normalize(line) : mTransform->mForward;
    // With every bullet in flight the clock keeps running: a shot is tried
    // every frame until one comes back.
    if (!TurretBullet::Launch(mTurret->mBulletPool.get(), muzzle, direction, mTurret->mBulletSpeed,
                              mTurret->mBulletLifeTime, mTurret)) {
        return;
    }
    mShotClock = 0.0f;
    if (mTurret->mShootSound) mTurret->mShootSound->PlaySound();
}
