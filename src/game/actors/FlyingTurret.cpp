#include "game/actors/FlyingTurret.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/ChasePlayer.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/FlyingTurretDeath.h"
#include "game/actors/GoingUp.h"
#include "game/actors/TurretBullet.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/ModelRenderer.h"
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
    HideDrop();
}

// The screw rides hidden until the turret blows apart: left visible, it
// hung in the air where the turret slept.
void FlyingTurret::HideDrop() {
    GameObject* drop = LiveDrop();
    if (!drop) return;
    if (ModelRenderer* model = drop->GetComponent<ModelRenderer>()) model->mVisible = false;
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
    // A turret shot down (even asleep) stays down: waking it would fly it
    // about with its collider off, out of reach of every bullet.
    if (!mTarget || mLife <= 0.0f) return;
    mEnabled = true;
    EnterNow(mGoingUp.get());
    mGoingUp->mTargetHeight = mTarget->mTransform.mPosition.y + mHeight;
    mGoingUp->mStartHeight = mOwner->mTransform.mWorldPosition.y;
}

// Switches now rather than at the next update: the machine's first update
// would otherwise replace any request by its initial state.
void FlyingTurret::EnterNow(State* state) {
    mMachine.mNextState = state;
    if (mMachine.mCurrentState != state) {
        if (mMachine.mCurrentState) {
            mMachine.mPreviousState = mMachine.mCurrentState;
            mMachine.mCurrentState->Exit();
        }
        mMachine.mCurrentState = state;
    }
    state->Enter();
}

void FlyingTurret::StartDying() {
    if (Collider* own = mOwner->GetComponent<Collider>()) {
        own->mEnabled = false;
        own->ClearContacts();
    }
    // Shot down while asleep: it wakes to blow apart, so its death runs and
    // counts like any other.
    mEnabled = true;
    if (mMachine.mCurrentState != mFlyingTurretDeath.get()) EnterNow(mFlyingTurretDeath.get());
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
    if (mLife <= 0.0f) StartDying();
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
