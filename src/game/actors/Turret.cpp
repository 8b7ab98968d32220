/*
 * Drives a turret through a state machine whose states it owns, and holds what they share: the
 * target, the aim ray, the bullet pool and the tuning values. Initialize builds the states and
 * sets the life, and Awake finds the vehicle and makes the pool. Each Update runs the current
 * state, then the hit pulse, then the aim. Damage from bullets or a mine blast ends in
 * ReactToDamage, which requests the next state.
 */
#include "game/actors/Turret.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/AttackPlayer.h"
#include "game/actors/DestroyTurret.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/GetBack.h"
#include "game/actors/TargetDurvo.h"
#include "game/actors/TurretBullet.h"
#include "game/actors/TurretPatrol.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include <imgui.h>

namespace {
const float kTurretLife = 100.0f;
}

Turret::Turret() = default;

Turret::~Turret() {
    ReleaseBullets();
    // Only a turret that died drops its collectible; at level unload the
    // rest of the tree may already be gone.
    if (mOwner && !mOwner->mAlive) DropCollectible();
}

// Bullets point back to both the pool and the turret. Those pointers are cleared before the pool
// is destroyed, so a bullet that outlives the turret does not follow a dangling one.
void Turret::ReleaseBullets() {
    if (!mBulletPool) return;
    // Bullets still in flight remove themselves when done.
    for (PoolSlot& slot : mBulletPool->mSlots) {
        if (TurretBullet* bullet = slot.object->GetComponent<TurretBullet>()) {
            bullet->mPool = nullptr;
            bullet->mTurret = nullptr;
        }
    }
    mBulletPool.reset();
}

// Can run again on the same turret. Clearing mStates destroys the old states, so the machine's
// list and its four state pointers, which refer to them without owning them, must be emptied
// before anything uses the machine.
void Turret::Initialize() {
    mStates.clear();
    mMachine.mStates.clear();
    mMachine.mCurrentState = mMachine.mNextState = mMachine.mPreviousState = mMachine.mInitialState = nullptr;
    mMachine.mActor = mOwner;
    mStates.push_back(std::make_unique<TurretPatrol>(this));
    mStates.push_back(std::make_unique<AttackPlayer>(this));
    mStates.push_back(std::make_unique<DestroyTurret>(this));
    mStates.push_back(std::make_unique<GetBack>(this));
    mStates.push_back(std::make_unique<TargetDurvo>(this));
    // The machine receives raw pointers; mStates keeps the states alive and must not be cleared
    // alone.
    for (auto& state : mStates) mMachine.AddState(state.get());
    mMachine.InitState("TurretPatrol");

    mAimRay.mOrigin = mOwner->mTransform.mWorldPosition;
    mAimRay.mGroup = static_cast<uint32_t>(CollisionSystem::Instance()->GetGroupIndex("RayCast"));
    // Life and maximum start equal, since hits take their damage as a share of mMaxLife.
    mMaxLife = kTurretLife;
    mLife = kTurretLife;
    CreateDrop();
}

void Turret::Awake() {
    // An existing pool is kept, so a second Awake does not replace bullets already in use.
    if (!mBulletPool) mBulletPool = std::make_unique<ObjectPool>(kBullets, "TurretBullet");
    mTarget = FindObject("Durvo");
    mShootSound = FindChildComponent<SoundSource>(mOwner, "TurretShootSound");
    Enemy::Awake();
}

// The aim comes last, so during the machine's update mAimRay still holds the line from the
// previous frame.
void Turret::Update() {
    mMachine.Update();
    UpdateHitPulse();
    AimAtVehicle();
}

// Aims at the centre of the vehicle's first collision shape, or at its transform position when it
// has none. Without a vehicle only the origin is refreshed.
void Turret::AimAtVehicle() {
    mAimRay.mOrigin = mOwner->mTransform.mWorldPosition;
    if (!mTarget) return;
    glm::vec3 centre = mTarget->mTransform.mWorldPosition;
    Collider* collider = mTarget->GetComponent<Collider>();
    if (collider && !collider->mShapes.empty()) centre = collider->mShapes.front()->GetWorld().mCentre;
    const glm::vec3 line = centre - mAimRay.mOrigin;
    // A zero-length line cannot be normalized, so the ray then keeps its old direction.
    if (glm::length(line) > 0.0f) mAimRay.SetDirection(glm::normalize(line));
}

// The muzzle is the first child of the first child, so the order of children in the object tree
// matters. If either level is missing, the turret's own position is used.
glm::vec3 Turret::MuzzlePosition() const {
    if (!mOwner->mChildList.empty()) {
        GameObject* gun = mOwner->mChildList.front();
        if (!gun->mChildList.empty()) return gun->mChildList.front()->mTransform.mWorldPosition;
    }
    return mOwner->mTransform.mWorldPosition;
}

// Gives an empty name when the machine has no current state, which matches none of the names
// ReactToDamage compares.
std::string Turret::CurrentStateName() const {
    return mMachine.mCurrentState ? mMachine.mCurrentState->mName : std::string();
}

void Turret::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("DurvoBullet")) return;
    StartHitPulse();
    // From 100 life, successive bullets leave 70, 40, 10 and -20, so the fourth one destroys the
    // turret.
    mLife -= 0.3f * mMaxLife;
    ReactToDamage();
}

// The caller has already lowered mLife, as MineEnemyDmg does, so only the reaction remains.
void Turret::OnDamaged() { ReactToDamage(); }

// Running out of life is tested first and applies in whatever state the turret is. A surviving
// turret turns toward the vehicle only from patrol, so hits taken while it is already turning or
// attacking do not start the turn over.
void Turret::ReactToDamage() {
    if (mLife <= 0.0f) {
        mMachine.RequestState("DestroyTurret");
    } else if (CurrentStateName() == "TurretPatrol") {
        mMachine.RequestState("TargetDurvo");
    }
}

// The keys must stay the same as those in FromJson, or a saved value is not found again. The
// current life is not saved.
void Turret::ToJson(Json::Value& value) {
    value["mPatrolInCircle"] = mPatrolInCircle;
    value["mPatrolSpeed"] = mPatrolSpeed;
    value["mPatrolAngleLimit"] = mPatrolAngleLimit;
    value["mAttackTime"] = mAttackTime;
    value["mBulletSpeed"] = mBulletSpeed;
    value["mBulletLifeTime"] = mBulletLifeTime;
    value["mAngleLimit"] = mAngleLimit;
    value["mDistance2Attack"] = mDistance2Attack;
    value["mHomingBullets"] = mHomingBullets;
    value["mMaxLife"] = mMaxLife;
    value["mTargetTime"] = mTargetTime;
    value["mDropsScrew"] = mDropsScrew;
}

void Turret::FromJson(Json::Value& value) {
    const char* self = "Turret";
    ReadEnemyBool(value, "mPatrolInCircle", mPatrolInCircle, self);
    ReadEnemyFloat(value, "mPatrolSpeed", mPatrolSpeed, self);
    ReadEnemyFloat(value, "mPatrolAngleLimit", mPatrolAngleLimit, self);
    ReadEnemyFloat(value, "mAttackTime", mAttackTime, self);
    ReadEnemyFloat(value, "mBulletSpeed", mBulletSpeed, self);
    ReadEnemyFloat(value, "mBulletLifeTime", mBulletLifeTime, self);
    ReadEnemyFloat(value, "mAngleLimit", mAngleLimit, self);
    ReadEnemyFloat(value, "mDistance2Attack", mDistance2Attack, self);
    ReadEnemyBool(value, "mHomingBullets", mHomingBullets, self);
    ReadEnemyFloat(value, "mMaxLife", mMaxLife, self);
    ReadEnemyFloat(value, "mTargetTime", mTargetTime, self);
    ReadEnemyBool(value, "mDropsScrew", mDropsScrew, self);
}

// The fields are edited in place and no range is enforced here, so negative or zero values reach
// the states as typed.
void Turret::Edit() {
    ImGui::Checkbox("Patrol In Circles", &mPatrolInCircle);
    ImGui::InputFloat("Patrol angle speed", &mPatrolSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Patrol angle limit", &mPatrolAngleLimit, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Turret dps", &mAttackTime, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bullet speed", &mBulletSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bullet Destroy Time", &mBulletLifeTime, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Distance to detect Player", &mDistance2Attack, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Angle to detect Player", &mAngleLimit, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Time multiplier to detect player", &mTargetTime, 0.0f, 0.0f, "%.3f");
    ImGui::Checkbox("Homing Bullets", &mHomingBullets);
    ImGui::Checkbox("Drops screw", &mDropsScrew);
}
