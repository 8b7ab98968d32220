/*
 * Runs a flying enemy through a state machine: GoingUp, then ChasePlayer, then FlyingTurretDeath.
 * The turret owns the three state objects and a small bullet pool, and feeds the states what they
 * need: heights, target and floor contact. Initialize must register the states before WakeUp
 * requests one, and Awake must find the target, since WakeUp does nothing without it. Bullet hits
 * lower the life and request the death state.
 */
#include "game/actors/FlyingTurret.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/ChasePlayer.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/FlyingTurretDeath.h"
#include "game/actors/GoingUp.h"
#include "game/actors/TurretBullet.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/physics/Collider.h"
#include <imgui.h>

namespace {
const float kFlyingTurretLife = 100.0f;
}

FlyingTurret::FlyingTurret()
    : mGoingUp(std::make_unique<GoingUp>(this)), mChasePlayer(std::make_unique<ChasePlayer>(this)),
      mFlyingTurretDeath(std::make_unique<FlyingTurretDeath>(this)) {}

FlyingTurret::~FlyingTurret() {
    // Only a turret that died drops its collectible; at level unload the
    // rest of the tree may already be gone.
    if (mOwner && !mOwner->mAlive) DropCollectible();
    ReleaseBullets();
}

void FlyingTurret::ReleaseBullets() {
    if (!mBulletPool) return;
    // Bullets keep a pointer to their pool, so it is cleared in each one before the pool is
    // destroyed; otherwise a bullet that outlives the pool would hold a dangling pointer.
    for (PoolSlot& slot : mBulletPool->mSlots) {
        if (TurretBullet* bullet = slot.object->GetComponent<TurretBullet>()) bullet->mPool = nullptr;
    }
    mBulletPool.reset();
}

void FlyingTurret::Initialize() {
    mMachine.mActor = mOwner;
    mMachine.AddState(mGoingUp.get());
    mMachine.AddState(mChasePlayer.get());
    mMachine.AddState(mFlyingTurretDeath.get());
    // The initial state is entered only when the turret is woken.
    mMachine.mInitialState = mMachine.GetState("GoingUp");
    CreateDrop();
}

void FlyingTurret::Awake() {
    // A repeated Awake keeps the existing pool.
    if (!mBulletPool) mBulletPool = std::make_unique<ObjectPool>(kBullets, "TurretBullet");
    mEnabled = false;
    mTarget = FindObject("Durvo");
    mChasePlayer->mTarget = mTarget;
    mLife = kFlyingTurretLife;
    Enemy::Awake();
}

void FlyingTurret::WakeUp() {
    if (!mTarget) return;
    mEnabled = true;
    mMachine.RequestState("GoingUp");
    // Makes the climb current at once instead of relying on the request alone, and leaves the old
    // state through its Exit. Enter below runs even if GoingUp was already current, so waking
    // again restarts the climb.
    if (mMachine.mCurrentState != mGoingUp.get()) {
        if (mMachine.mCurrentState) {
            mMachine.mPreviousState = mMachine.mCurrentState;
            mMachine.mCurrentState->Exit();
        }
        mMachine.mCurrentState = mGoingUp.get();
    }
    mGoingUp->Enter();
    // The target height is taken at the moment of waking: a vehicle at 3 with mHeight 20 gives 23.
    mGoingUp->mTargetHeight = mTarget->mTransform.mPosition.y + mHeight;
    mGoingUp->mStartHeight = mOwner->mTransform.mWorldPosition.y;
}

void FlyingTurret::Update() {
    mMachine.Update();
    UpdateHitPulse();
}

void FlyingTurret::Shoot(const glm::vec3& target) {
    const glm::vec3 line = target - mOwner->mTransform.mWorldPosition;
    // A target at the turret's own position gives no direction to normalize, so no shot is fired.
    if (glm::length(line) <= 0.0f) return;
    const glm::vec3 direction = glm::normalize(line);
    // No turret link: these bullets never steer.
    TurretBullet::Launch(mBulletPool.get(), mOwner->mTransform.mWorldPosition + 2.0f * direction, direction,
                         kBulletSpeed, kBulletLifeTime, nullptr);
}

void FlyingTurret::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("DurvoBullet")) return;
    StartHitPulse();
    mLife -= kBulletDamage;
    // From a life of 100 at 20 per bullet, the fifth hit reaches exactly 0 and goes on to the
    // death below.
    if (mLife > 0.0f) return;
    // With the collider off, later bullets do not hit the wreck and request the death again.
    if (Collider* own = mOwner->GetComponent<Collider>()) {
        own->mEnabled = false;
        own->ClearContacts();
    }
    mMachine.RequestState("FlyingTurretDeath");
}

void FlyingTurret::OnCollisionStay(Collider* other) {
    if (other && other->mOwner && other->mOwner->mTag.HasTag("Floor")) mChasePlayer->mOnFloor = true;
}

void FlyingTurret::OnCollisionExit(Collider* other) {
    if (other && other->mOwner && other->mOwner->mTag.HasTag("Floor")) mChasePlayer->mOnFloor = false;
}

void FlyingTurret::ToJson(Json::Value& value) {
    value["mHeight"] = mHeight;
    value["mChasePlayer"]["mRadius"] = mChasePlayer->mRadius;
    value["mDropsScrew"] = mDropsScrew;
}

void FlyingTurret::FromJson(Json::Value& value) {
    const char* self = "FlyingTurret";
    ReadEnemyFloat(value, "mHeight", mHeight, self);
    // Indexing a non-const Json::Value adds a null member for a missing key; the isObject test
    // then keeps the built radius.
    const Json::Value& chase = value["mChasePlayer"];
    if (chase.isObject()) ReadEnemyFloat(chase, "mRadius", mChasePlayer->mRadius, self);
    ReadEnemyBool(value, "mDropsScrew", mDropsScrew, self);
    // ChasePlayer holds its own copy of the height, so a change to mHeight has to reach both.
    mChasePlayer->mHeight = mHeight;
    if (mOwner) mGoingUp->mStartHeight = mOwner->mTransform.mWorldPosition.y;
}

void FlyingTurret::Edit() {
    if (ImGui::InputFloat("Height", &mHeight, 0.0f, 0.0f, "%.3f") && mChasePlayer) mChasePlayer->mHeight = mHeight;
    if (mChasePlayer) ImGui::InputFloat("Radius", &mChasePlayer->mRadius, 0.0f, 0.0f, "%.3f");
    ImGui::Checkbox("Drops screw", &mDropsScrew);
}
