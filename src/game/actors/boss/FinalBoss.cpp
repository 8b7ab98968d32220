/*
 * Runs the boss fight: it owns the states, the state machine and the pools of flying enemies and
 * explosions, and turns hits into state requests. Awake disables the boss, and once it is enabled
 * Update drives the machine from the entrance onward. Clearing the three targets leads to
 * DamagedCinematic, while LoseLife leads to LifeDecreased or, with the last life gone, to Death.
 * Settings are kept in the state objects themselves, so loading, saving and editing reach straight
 * into them. Pooled objects point back to the pools and the boss, so those links are cut before
 * the pools go.
 */
#include "game/actors/boss/FinalBoss.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/boss/AppearOnScreen.h"
#include "game/actors/boss/BackToIdle.h"
#include "game/actors/boss/BossJson.h"
#include "game/actors/boss/DamagedCinematic.h"
#include "game/actors/boss/Death.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/boss/FreeExplosion.h"
#include "game/actors/boss/LifeDecreased.h"
#include "game/actors/boss/RotatingAroundIdle.h"
#include "game/actors/boss/WeakPoint.h"
#include "game/actors/boss/WeakPointAppears.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"

#include <algorithm>
#include <imgui.h>

namespace {

const char* const kSelf = "FinalBoss";

// Pressed counts as well as Held, so a modifier that went down in this very frame is accepted.
bool HeldPair(InputManager* input, int left, int right) {
    const KeyState a = input->GetKey(left);
    const KeyState b = input->GetKey(right);
    return a == Held || a == Pressed || b == Held || b == Pressed;
}

// The boss's debug keys belong to the developer: like the engine's hot
// keys they need Ctrl and Shift held, so a player's 1 and 2 do nothing.
bool DeveloperKeyPressed(int key) {
    InputManager* input = InputManager::Instance();
    return HeldPair(input, SDLK_LCTRL, SDLK_RCTRL) && HeldPair(input, SDLK_LSHIFT, SDLK_RSHIFT) &&
           input->GetKey(key) == Pressed;
}

// Accepts null, so callers can pass the result of a child lookup straight in.
void SetParticles(ParticleSystem* particles, bool on) {
    if (!particles) return;
    particles->mLoop = on;
    particles->mEnabled = on;
    particles->mVisible = on;
}

}  // namespace

// These four exist from construction because Edit, ToJson, FromJson and TargetHit use them without
// a null check. The other three states are made in Initialize.
FinalBoss::FinalBoss()
    : mAppearOnScreen(std::make_unique<AppearOnScreen>()), mDamaged(std::make_unique<DamagedCinematic>()),
      mRotatingAroundIdle(std::make_unique<RotatingAroundIdle>(this)), mDeath(std::make_unique<Death>(this)) {}

FinalBoss::~FinalBoss() { ReleasePools(); }

void FinalBoss::ReleasePools() {
    // Pooled objects outlive the boss when the editor deletes it or the
    // level is unloaded in another order: none may keep a pointer to it.
    if (mFlyingEnemyPool) {
        for (PoolSlot& slot : mFlyingEnemyPool->mSlots) {
            if (Enemy* enemy = slot.object->GetDerivedComponent<Enemy>()) enemy->mPool = nullptr;
            if (EnemyDeathEvent* death = slot.object->GetComponent<EnemyDeathEvent>()) {
                // Only a link to this boss is cut; a reaction object that points elsewhere is left
                // alone.
                if (death->mReactionObject == mOwner) death->mReactionObject = nullptr;
            }
        }
        mFlyingEnemyPool.reset();
    }
    if (mExplosionPool) {
        for (PoolSlot& slot : mExplosionPool->mSlots) {
            if (FreeExplosion* explosion = slot.object->GetComponent<FreeExplosion>()) explosion->mPool = nullptr;
        }
        mExplosionPool.reset();
    }
}

void FinalBoss::Initialize() {
    // The null checks keep existing states on a repeated call, so the pointers already handed to
    // the machine stay valid.
    if (!mWeakPointAppears) mWeakPointAppears = std::make_unique<WeakPointAppears>(this);
    if (!mBackToIdle) mBackToIdle = std::make_unique<BackToIdle>();
    if (!mLifeDecreased) mLifeDecreased = std::make_unique<LifeDecreased>();
    mStateMachine.mActor = mOwner;
    mStateMachine.AddState(mAppearOnScreen.get());
    mStateMachine.AddState(mRotatingAroundIdle.get());
    mStateMachine.AddState(mDamaged.get());
    mStateMachine.AddState(mWeakPointAppears.get());
    mStateMachine.AddState(mBackToIdle.get());
    mStateMachine.AddState(mDeath.get());
    mStateMachine.AddState(mLifeDecreased.get());
    // Entered by the first update, once the activator has woken the boss.
    mStateMachine.mInitialState = mStateMachine.GetState("AppearOnScreen");
}

// The ids still to be hit in this round; TargetHit crosses them off and refills the list when it
// is empty.
void FinalBoss::ResetTargets() { mTargets = {0, 1, 2}; }

void FinalBoss::Awake() {
    ResetTargets();
    // Without this camera SpawnFlyingEnemy does nothing.
    mCamera = FindObject("DurvoCamera");
    if (!mFlyingEnemyPool) mFlyingEnemyPool = std::make_unique<ObjectPool>(kFlyingEnemies, "FlyingEnemy");
    if (!mExplosionPool) mExplosionPool = std::make_unique<ObjectPool>(kExplosions, "Explosion");
    // The boss waits for its activator.
    mEnabled = false;
    // A duration of 0 here, where Death sends the same flat pattern with 5 s.
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(FloorPatterns::Flat(), 0.0f));
}

void FinalBoss::Update() {
    // The machine is a member, not a component of the object: it runs only
    // when the boss runs it.
    mStateMachine.Update();
    DebugKeys();
}

void FinalBoss::DebugKeys() {
    // No state is called "Damaged": the machine warns and restarts the
    // entrance, which is how the entrance is replayed while testing.
    if (DeveloperKeyPressed(SDLK_1)) mStateMachine.RequestState("Damaged");
    if (DeveloperKeyPressed(SDLK_2)) LoseLife();
}

// Gives back one of the places counted by SpawnFlyingEnemy. The floor of 0 matters after
// DespawnEnemies has reset the count: a late call would otherwise leave -1 and let one enemy too
// many appear.
void FinalBoss::Activate() { mAliveEnemies = std::max(0, mAliveEnemies - 1); }

std::string FinalBoss::CurrentStateName() const {
    return mStateMachine.mCurrentState ? mStateMachine.mCurrentState->mName : std::string();
}

void FinalBoss::SetDamageParticles(bool on) {
    SetParticles(FindChildComponent<ParticleSystem>(mOwner, "DamageParticles"), on);
}

void FinalBoss::ShowWeakPoint(bool on) {
    GameObject* weakPoint = mOwner->FindChildByName("WeakPoint");
    if (!weakPoint) return;
    if (WeakPoint* component = weakPoint->GetComponent<WeakPoint>()) component->Show(on);
    SetParticles(FindChildComponent<ParticleSystem>(weakPoint, "particles"), on);
}

// Places a pooled enemy ahead of the camera at a fixed height, provided the limit of living
// enemies is not reached.
void FinalBoss::SpawnFlyingEnemy() {
    if (!mFlyingEnemyPool || !mCamera || mAliveEnemies >= kMaxAliveEnemies) return;
    // Takes the view axis (0, 0, -1) through the inverse of the camera's rotation matrix. The w of
    // 0 marks a direction, so no translation can enter.
    const glm::vec4 look = glm::inverse(mCamera->mTransform.mRotationMatrix) * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f);
    glm::vec3 direction(look);
    if (glm::length(direction) > 0.0f) direction = glm::normalize(direction);
    // A level view along -Z gives (0, -20, -190.1). The direction is normalized with its Y part
    // included, so a camera tilted 60 degrees up or down halves the horizontal reach to 72.5.
    const glm::vec3 position(145.0f * direction.x, -20.0f, 145.0f * direction.z - 45.1f);
    GameObject* enemy = mFlyingEnemyPool->Take(position);
    // Counted only once it exists: an exhausted pool must not use up the
    // two places for good.
    if (!enemy) return;
    ++mAliveEnemies;
    EnemyDeathEvent* death = enemy->AddComponent<EnemyDeathEvent>();
    // The name is set before Awake is called by hand, so that Awake already sees it.
    death->mReactionObjectName = kSelf;
    death->Awake();
    if (FlyingTurret* turret = enemy->GetComponent<FlyingTurret>()) {
        // The enemy keeps a raw pointer to the pool, which ReleasePools sets to null before the
        // pool is destroyed.
        turret->mPool = mFlyingEnemyPool.get();
        turret->WakeUp();
    }
}

void FinalBoss::LoseLife() {
    // Lives stop at 0 and Death is entered once: later hits (the weak point
    // during the death, the debug key) change nothing.
    if (mLives <= 0) return;
    // The marker is named after the count before the loss: going from 3 lives to 2 hides "Life3".
    // Moving the decrement above this line would hide the wrong one.
    const std::string marker = "Life" + std::to_string(mLives);
    if (ModelRenderer* model = FindChildComponent<ModelRenderer>(mOwner, marker)) model->mVisible = false;
    --mLives;
    if (mLives > 0) {
        mStateMachine.RequestState("LifeDecreased");
        return;
    }
    mStateMachine.RequestState("Death");
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    // The running music is stopped before mLevelMusic is changed, and the new name and fade are in
    // place before playing starts.
    audio->StopLevelMusic();
    audio->mLevelMusic.Name = kDeathMusic;
    audio->mLevelMusic.FadeInOut[0] = kDeathMusicFadeIn;
    audio->PlayLevelMusic();
}

// Clears every slot whether in use or not, then zeroes the count so that it agrees with the
// emptied pool.
void FinalBoss::DespawnEnemies() {
    if (mFlyingEnemyPool) {
        for (PoolSlot& slot : mFlyingEnemyPool->mSlots) {
            slot.inUse = false;
            slot.object->SetVisibleRecursive(false);
            slot.object->Deactivate();
        }
    }
    mAliveEnemies = 0;
}

// From {0, 1, 2}, hits on 1, 0 and 2 empty the list and start the damage sequence. An id that is
// not in the list removes nothing, so hitting the same target twice does not bring the end closer,
// but the pending target and its clock are still reset.
void FinalBoss::TargetHit(int id) {
    auto found = std::find(mTargets.begin(), mTargets.end(), id);
    if (found != mTargets.end()) mTargets.erase(found);
    mRotatingAroundIdle->mPendingTarget = RotatingAroundIdle::kNoTarget;
    mRotatingAroundIdle->mTargetClock = 0.0f;
    if (!mTargets.empty()) return;
    // Set before the request, because DamagedCinematic reads the pattern on entry.
    mDamaged->mFloorPattern = mLives;
    mStateMachine.RequestState("DamagedCinematic");
    // Refilled at once, so the next round of targets starts complete.
    ResetTargets();
}

// Each DragFloat3 gets the address of x and writes three floats from there, relying on glm::vec3
// keeping x, y and z side by side. The rotation buttons copy the boss's current world rotation, so
// pose the boss first and then press.
void FinalBoss::Edit() {
    if (ImGui::CollapsingHeader("Appearing")) {
        ImGui::DragFloat3("Initial Pos", &mAppearOnScreen->mStartingPos.x);
        ImGui::DragFloat3("FinalPos Pos", &mAppearOnScreen->mEndingPos.x);
        if (ImGui::Button("Initial Rot")) mAppearOnScreen->mStartingQuat = mOwner->mTransform.mWorldQuat;
    }
    if (ImGui::CollapsingHeader("Rotating In Place")) {
        ImGui::DragFloat3("Center", &mRotatingAroundIdle->mCenterToRotate.x);
        // Equal minimum and maximum mean no limits to ImGui.
        ImGui::DragFloat("Radius", &mRotatingAroundIdle->mRadius, 1.0f, 0.0f, 0.0f, "%.3f");
    }
    if (ImGui::CollapsingHeader("DamagedCinematic")) {
        ImGui::DragFloat3("Start", &mDamaged->mPositionStart.x);
        ImGui::DragFloat3("End", &mDamaged->mPositionEnd.x);
    }
    if (ImGui::CollapsingHeader("Death")) {
        if (ImGui::Button("Ending Rot")) mDeath->mEndingQuat = mOwner->mTransform.mWorldQuat;
        ImGui::DragFloat("Radius Of Explosion", &mRadiusOfExplosions);
    }
}

// Names with "->" are plain flat keys, while "mDamaged" and "mDeath" are nested objects. FromJson
// looks up the same strings, so a key renamed here has to be renamed there, and levels already
// saved would lose that setting.
void FinalBoss::ToJson(Json::Value& value) {
    JsonWriteVec3(mAppearOnScreen->mStartingPos, value["mAppearOnScreen->mStartingPos"]);
    JsonWriteQuat(mAppearOnScreen->mStartingQuat, value["mAppearOnScreen->mStartingQuat"]);
    JsonWriteVec3(mAppearOnScreen->mEndingPos, value["mAppearOnScreen->mEndingPos"]);
    // The index 0 makes the value a list of one vector, the form ReadFirstVec3 expects.
    JsonWriteVec3(mDamaged->mPositionStart, value["mDamaged"]["mPositionStart"][0]);
    JsonWriteVec3(mDamaged->mPositionEnd, value["mDamaged"]["mPositionEnd"][0]);
    JsonWriteVec3(mRotatingAroundIdle->mCenterToRotate, value["mRotatingAroundIdle->mCenterToRotate"]);
    value["mRotatingAroundIdle->mRadius"] = mRotatingAroundIdle->mRadius;
    JsonWriteQuat(mDeath->mEndingQuat, value["mDeath"]["mEndingQuat"]);
    value["mRadiusOfExplosions"] = mRadiusOfExplosions;
}

namespace {

// "mDamaged"'s vectors are held as element 0 of an array.
void ReadFirstVec3(const Json::Value& section, const char* key, glm::vec3& out) {
    // A missing key is no error and leaves out unchanged; a value that is not a list, or an empty
    // list, is reported and leaves it unchanged too.
    if (!section.isMember(key)) return;
    const Json::Value& list = section[key];
    if (!list.isArray() || list.empty()) {
        std::cout << "ERROR: " << kSelf << ": mDamaged " << key << " is not a list" << std::endl;
        return;
    }
    // ReadVec3 looks its value up by key, so the element is wrapped under the same key to reuse
    // its type check and error text.
    Json::Value holder;
    holder[key] = list[0];
    BossJson::ReadVec3(holder, key, out, kSelf);
}

}  // namespace

void FinalBoss::FromJson(Json::Value& settings) {
    // Read through a const view so absent keys are not added to the file's JSON.
    const Json::Value& value = settings;
    // JsonCpp raises an error when a named key is looked up in a number, string or array, so
    // anything but an object is turned away first.
    if (!value.isObject()) return;
    BossJson::ReadVec3(value, "mAppearOnScreen->mStartingPos", mAppearOnScreen->mStartingPos, kSelf);
    BossJson::ReadQuat(value, "mAppearOnScreen->mStartingQuat", mAppearOnScreen->mStartingQuat, kSelf);
    BossJson::ReadVec3(value, "mAppearOnScreen->mEndingPos", mAppearOnScreen->mEndingPos, kSelf);
    // On a const value a missing key yields a null value, which the isObject check then skips.
    const Json::Value& damaged = value["mDamaged"];
    if (damaged.isObject()) {
        ReadFirstVec3(damaged, "mPositionStart", mDamaged->mPositionStart);
        ReadFirstVec3(damaged, "mPositionEnd", mDamaged->mPositionEnd);
    }
    BossJson::ReadVec3(value, "mRotatingAroundIdle->mCenterToRotate", mRotatingAroundIdle->mCenterToRotate,
                       kSelf);
    ReadEnemyFloat(value, "mRotatingAroundIdle->mRadius", mRotatingAroundIdle->mRadius, kSelf);
    const Json::Value& death = value["mDeath"];
    if (death.isObject()) BossJson::ReadQuat(death, "mEndingQuat", mDeath->mEndingQuat, kSelf);
    ReadEnemyFloat(value, "mRadiusOfExplosions", mRadiusOfExplosions, kSelf);
}
