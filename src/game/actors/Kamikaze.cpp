/*
 * Runs the enemy as a three-phase machine: Update picks one handler by mPhase, and the phase here
 * moves only forward, from patrol through chase to dying. UpdatePatrol hands over to StartChase,
 * UpdateChase calls Chase for the movement, and both Explode and StartDying lead to the dying
 * phase, where UpdateDying counts down to Die. The collision callback does not change the phase;
 * it sets mWasHit, mLife and mAirborne for a later Update to act on. The collider shapes stay
 * ghosts from Awake until the chase first loses height.
 */
#include "game/actors/Kamikaze.h"

#include "game/DebugLines.h"
#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/ParticleControl.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/Path3D.h"
#include "vexlorengine/physics/RigidBody.h"

#include <iostream>
#include <imgui.h>
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/TransformGizmo.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// A missing sound counts as not playing, so a caller that wants to start one must still test the
// pointer itself.
bool IsChannelPlaying(const SoundSource* sound) {
    return sound && BaseAudioEngine::Instance()->IsChannelPlaying(sound->mId);
}

}  // namespace

void Kamikaze::Initialize() {
    triggerPoint = mOwner->mTransform.mWorldPosition;
    CreateDrop();
}

void Kamikaze::Awake() {
    mAirborne = false;
    mTarget = FindObject("Durvo");
    if (!mTarget) std::cout << "NO TARGET" << std::endl;

    if (ParticleSystem* trail = FirstChildParticles()) trail->mEnabled = true;
    mPath = mOwner->GetComponent<Path3D>();
    // Ghost shapes let the body rise through the floor when the chase begins.
    SetGhost(true);

    triggerPoint = mOwner->mTransform.mWorldPosition;
    mSpawnHeight = mOwner->mTransform.mWorldPosition.y;
    // Kinematic for the patrol, which follows the path; the first Chase call switches the body to
    // Dynamic.
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) body->SetState(Kinematic);

    // The patrol runs at the spawn height. Path points live in the parent's
    // space, which is the world for a kamikaze under the root.
    if (mPath) {
        for (PathPoint& point : mPath->mPoints) point.mPoint.y = mSpawnHeight;
    }

    mMoveSound = FindChildComponent<SoundSource>(mOwner, "KamikazeMoveSound");
    mExplosionSound = FindChildComponent<SoundSource>(mOwner, "KamikazeExplosionSound");
    mAppearSound = FindChildComponent<SoundSource>(mOwner, "KamikazeAppearSound");
    mHighestY = mSpawnHeight;
    mLife = mMaxLife;
    Enemy::Awake();
}

// A chase started by UpdatePatrol gets its first UpdateChase on the next frame, while the move
// sound below already sees the new phase. Without a target the patrol stands still, but lost life
// still kills.
void Kamikaze::Update() {
    const float dt = FrameDt();
    // The clock starts at 0 and stops growing once it reaches the limit, so the first bullet
    // counts only after half a second of updates.
    if (mHitCooldown < kBulletCooldown) mHitCooldown += dt;

    if (mPhase == KamikazeDying) {
        UpdateDying(dt);
    } else if (mPhase == KamikazeChase) {
        UpdateChase();
    } else if (mTarget) {
        UpdatePatrol();
    }
    if (mPhase == KamikazePatrol || mPhase == KamikazeChase) KeepMoveSound();

    // Tested after the handlers, so an enemy that exploded or timed out in this frame is already
    // dying and drops nothing. The phase test also keeps the drop from repeating on later frames.
    if (mLife <= 0.0f && mPhase != KamikazeDying) {
        StartDying();
        DropCollectible();
    }
    UpdateHitPulse();
}

void Kamikaze::UpdateDying(float dt) {
    if (IsChannelPlaying(mMoveSound)) BaseAudioEngine::Instance()->StopChannel(mMoveSound->mId);
    // The flag keeps the sound from restarting on every frame of the dying phase.
    if (!mExplosionSoundPlayed) {
        if (mExplosionSound) mExplosionSound->PlaySound();
        mExplosionSoundPlayed = true;
    }
    if (!FirstChildParticles()) return;
    mCurrentTimeExplode += dt;
    // With the default delay of 1 s and a clock starting at 0, Die comes about a second after the
    // phase change, which leaves the burst time to show.
    if (mExplodeDelay <= mCurrentTimeExplode) {
        DebugLines::Out() << "dieeeeeee" << std::endl;
        Die();
    }
}

void Kamikaze::UpdateChase() {
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) {
        // Gravity is applied by hand while airborne; after the floor contact the vertical speed is
        // held at zero instead.
        if (mAirborne) {
            body->mForce.y -= body->mGravity;
        } else {
            body->mVelocity.y = 0.0f;
        }
    }
    const float y = mOwner->mTransform.mWorldPosition.y;
    // mHighestY follows the climb, and the first height below it means falling. Heights of 1, 3
    // and 2.8 raise the peak to 3 and then make the shapes solid at 2.8; an equal height still
    // counts as rising.
    if (y >= mHighestY) {
        mHighestY = y;
    } else {
        // Falling: it passed through the floor on the way up and lands now.
        SetGhost(false);
    }
    // The zero vector asks Chase to work out the direction to the target itself.
    Chase(glm::vec3(0.0f));
}

void Kamikaze::UpdatePatrol() {
    triggerPoint = mOwner->mTransform.mWorldPosition;
    const float distance = glm::distance(mTarget->mTransform.mWorldPosition, triggerPoint);
    // The trigger centre moves along with the patrol. With a radius of 5 a vehicle at 4.9 starts
    // the chase and one at exactly 5 does not; a hit starts it at any distance.
    if (distance >= triggerRadiusPoint && !mWasHit) {
        if (mPath) mPath->FollowLoop();
        return;
    }
    StartChase();
}

void Kamikaze::StartChase() {
    mPhase = KamikazeChase;
    mAirborne = true;
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) body->mForce.y += mGetOutFloorForce;
    SetModelVisible(true);
    // The first child is lowered by 2 here, and PlayDeathParticles raises the child it uses for
    // the burst by the same 2.
    if (!mOwner->mChildList.empty()) {
        Transform& trail = mOwner->mChildList.front()->mTransform;
        trail.SetWorldPosition(trail.mWorldPosition - glm::vec3(0.0f, 2.0f, 0.0f));
    }
}

void Kamikaze::KeepMoveSound() {
    // Starting it again only when its channel has stopped repeats the sound without overlapping
    // itself.
    if (mMoveSound && !IsChannelPlaying(mMoveSound)) mMoveSound->PlaySound();
}

void Kamikaze::StartDying() {
    PlayDeathParticles();
    SetModelVisible(false);
    mPhase = KamikazeDying;
}

// Works in stages over successive frames: the first call launches, the next ones wait out
// mHoverTime, and only then do the chase clock and the movement run. With the defaults of 0.7 s
// and 5 s, a chase that never reaches the vehicle ends about 5.7 s after the launch. A non-zero
// direction replaces the one toward the target.
void Kamikaze::Chase(glm::vec3 direction) {
    if (mTarget) mOwner->mTransform.LookAt(mTarget->mTransform.mWorldPosition, true, glm::vec3(0.0f, 1.0f, 0.0f));

    const float dt = FrameDt();
    if (!mChaseStarted) {
        DebugLines::Out() << "diff : " << mOwner->mTransform.mWorldPosition.y - mSpawnHeight << std::endl;
        DebugLines::Out() << "mMaxHeight : " << mMaxHeight << std::endl;
        if (mAppearSound) mAppearSound->PlaySound();
        if (RigidBody* body = mOwner->GetComponent<RigidBody>()) {
            body->SetState(Dynamic);
            body->mForce.y += mGetOutFloorForce;
        }
        mChaseStarted = true;
        return;
    }
    if (mHoverClock < mHoverTime) {
        mHoverClock += dt;
        return;
    }
    mCurrentTime += dt;
    if (mCurrentTime >= mMaxTimeToLive) {
        StartDying();
        return;
    }
    // Without a target the chase still times out above but does not move. Explode relies on this
    // test, as it uses mTarget unchecked.
    if (!mTarget) return;
    if (direction == glm::vec3(0.0f)) direction = mTarget->mTransform.mWorldPosition - mOwner->mTransform.mWorldPosition;

    // With mVelocityChasing at 2 the step is 2 * 0.1 = 0.2 units, which is 12 units a second at 60
    // frames per second and 6 at 30.
    if (glm::length(direction) >= mMinDistance) {
        // A fixed step per frame, as the game has always moved it.
        const glm::vec3 step = glm::normalize(direction) * mVelocityChasing * 0.1f;
        mOwner->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition + step);
        return;
    }
    Explode(direction);
}

void Kamikaze::Explode(const glm::vec3& direction) {
    mPhase = KamikazeDying;
    SetModelVisible(false);
    if (RigidBody* body = mTarget->GetComponent<RigidBody>()) {
        // Normalizing a zero vector would give NaN, so coinciding positions leave only the upward
        // push. With mBounceForce 100 and a direction of (3, 0, 0) the force becomes (100, 50, 0).
        const glm::vec3 away = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0.0f);
        // Speed and force are overwritten, not added to, so the knock-back does not depend on how
        // the vehicle was moving.
        body->mVelocity = glm::vec3(0.0f);
        body->mForce = away * mBounceForce + glm::vec3(0.0f, 0.5f * mBounceForce, 0.0f);
    }
    PlayDeathParticles();
    DamageEvent damage(kExplosionDamage);
    korb::EventDispatcher::Instance()->Trigger(damage);
}

void Kamikaze::PlayDeathParticles() {
    StartParticles(FindChildComponent<ParticleSystem>(mOwner, "DeathParticles"));
    // Marked inactive first because StartParticles restarts only an effect that is not already
    // running, and the trail may still be emitting.
    if (ParticleSystem* trail = FirstChildParticles()) trail->mActive = false;

    // Only the first direct child with a ParticleSystem becomes the burst. Its trail settings are
    // overwritten for good, which is acceptable because the enemy is dying.
    for (GameObject* child : mOwner->mChildList) {
        ParticleSystem* burst = child->GetComponent<ParticleSystem>();
        if (!burst) continue;
        child->mTransform.SetWorldPosition(child->mTransform.mWorldPosition + glm::vec3(0.0f, 2.0f, 0.0f));
        burst->SetParticleCount(300);
        burst->mLoop = false;
        burst->mMaxSpawnTime = 0.0f;
        burst->mMinLifeTime = 0.2f;
        burst->mMaxLifeTime = 0.3f;
        burst->mMinVelocity = 0.0035f;
        burst->mMaxVelocity = 0.4f;
        burst->mMinScale = glm::vec3(4.05f, 0.5f, 0.5f);
        burst->mMaxScale = glm::vec3(4.5f, 0.5f, 0.5f);
        burst->mMinScaleEnd = glm::vec3(0.5f);
        burst->mMaxScaleEnd = glm::vec3(1.0f);
        burst->mHorizontalAngle = glm::vec2(0.0f, 359.0f);
        burst->mVerticalAngle = glm::vec2(0.0f, 179.0f);
        StartParticles(burst);
        break;
    }
}

void Kamikaze::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner) return;
    GameObject* object = other->mOwner;
    // Each counted hit takes 30 % of the maximum, so four kill: 100, 70, 40, 10, -20. A bullet
    // that arrives during the cooldown does no damage and is not removed here.
    if (object->mTag.HasTag("DurvoBullet") && mHitCooldown >= kBulletCooldown) {
        mWasHit = true;
        mLife -= 0.3f * mMaxLife;
        object->mAlive = false;
        StartHitPulse();
        mHitCooldown = 0.0f;
    }
    if (object->mTag.HasTag("Floor") && mAirborne) mAirborne = false;
}

void Kamikaze::OnDamaged() {
    if (mHitPulse) mWasHit = true;
}

void Kamikaze::SetGhost(bool ghost) {
    Collider* collider = mOwner->GetComponent<Collider>();
    if (!collider) return;
    for (auto& shape : collider->mShapes) shape->mGhost = ghost;
}

void Kamikaze::SetModelVisible(bool visible) {
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = visible;
}

ParticleSystem* Kamikaze::FirstChildParticles() const {
    if (mOwner->mChildList.empty()) return nullptr;
    return mOwner->mChildList.front()->GetComponent<ParticleSystem>();
}

// The keys must stay the same as in FromJson. The phase, the hover clock and the hit state are not
// written, and the target is saved as mTargetName, not as the object Awake found.
void Kamikaze::ToJson(Json::Value& value) {
    value["mMinDistance"] = mMinDistance;
    value["mVelocityChasing"] = mVelocityChasing;
    value["mTarget->mName"] = mTargetName;
    JsonWriteVec3(triggerPoint, value["triggerPoint"]);
    value["triggerRadiusPoint"] = triggerRadiusPoint;
    value["radiusPath"] = radiusPath;
    value["mVelocityPath"] = mVelocityPath;
    value["mBounceForce"] = mBounceForce;
    value["mCurrentTime"] = mCurrentTime;
    value["mMaxTimeToLive"] = mMaxTimeToLive;
    value["mCurrentTimeExplode"] = mCurrentTimeExplode;
    value["mGetOutFloorForce"] = mGetOutFloorForce;
    value["mMaxHeight"] = mMaxHeight;
    value["mDropsScrew"] = mDropsScrew;
    value["mMaxLife"] = mMaxLife;
}

void Kamikaze::FromJson(Json::Value& value) {
    const char* self = "Kamikaze";
    ReadEnemyFloat(value, "mMinDistance", mMinDistance, self);
    ReadEnemyFloat(value, "mVelocityChasing", mVelocityChasing, self);
    ReadEnemyString(value, "mTarget->mName", mTargetName, self);
    // The loaded point lasts only until Awake, which sets it to the owner's position, as each
    // patrol frame does.
    if (value.isMember("triggerPoint")) JsonReadVec3(triggerPoint, value["triggerPoint"]);
    ReadEnemyFloat(value, "triggerRadiusPoint", triggerRadiusPoint, self);
    ReadEnemyFloat(value, "radiusPath", radiusPath, self);
    ReadEnemyFloat(value, "mVelocityPath", mVelocityPath, self);
    ReadEnemyFloat(value, "mBounceForce", mBounceForce, self);
    ReadEnemyFloat(value, "mCurrentTime", mCurrentTime, self);
    ReadEnemyFloat(value, "mMaxTimeToLive", mMaxTimeToLive, self);
    ReadEnemyFloat(value, "mCurrentTimeExplode", mCurrentTimeExplode, self);
    ReadEnemyFloat(value, "mGetOutFloorForce", mGetOutFloorForce, self);
    ReadEnemyFloat(value, "mMaxHeight", mMaxHeight, self);
    ReadEnemyBool(value, "mDropsScrew", mDropsScrew, self);
    ReadEnemyFloat(value, "mMaxLife", mMaxLife, self);
    // An empty name clears the target; Awake looks up "Durvo" whatever name was loaded.
    mTarget = mTargetName.empty() ? nullptr : FindObject(mTargetName);
}

void Kamikaze::Edit() {
    ImGui::InputFloat("Live time", &mMaxTimeToLive, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Dist to explode", &mMinDistance, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Chase velocity", &mVelocityChasing, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Max life", &mMaxLife, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bounce force", &mBounceForce, 15.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Exit floor force", &mGetOutFloorForce, 100.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Max height", &mMaxHeight, 10.0f, 0.0f, "%.3f");
    ImGui::Checkbox("Drops screw", &mDropsScrew);
    // While the trigger's own gizmo is up the object's gizmo steps aside,
    // so one drag moves one of them.
    Path3D* path = mOwner ? mOwner->GetComponent<Path3D>() : nullptr;
    if (!ImGui::CollapsingHeader("Trigger area")) {
        // Closing the header must hand the gizmo back, or the object could no longer be dragged.
        if (path) path->mAllowObjectGizmo = true;
        return;
    }
    if (path) path->mAllowObjectGizmo = false;
    ImGui::InputFloat("Trigger radius", &triggerRadiusPoint, 10.0f, 0.0f, "%.3f");
    MoveTriggerPoint();
    LineRenderer::Instance()->DrawWireSphere(triggerPoint, triggerRadiusPoint, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

void Kamikaze::MoveTriggerPoint() {
    Editor* editor = Editor::Existing();
    if (!editor || !editor->mCamera) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    TransformGizmo::SetRect(0.0f, 0.0f, display.x, display.y);
    glm::mat4 model = glm::translate(glm::mat4(1.0f), triggerPoint);
    TransformGizmo::Interact(glm::value_ptr(editor->mCamera->mWorldToCamera),
                             glm::value_ptr(editor->mCamera->mCameraToWindow), GizmoOperation::Translate,
                             GizmoMode::World, glm::value_ptr(model), nullptr);
    // The gizmo edits the matrix in place, and its fourth column holds the translation, which is
    // the new point.
    triggerPoint = glm::vec3(model[3]);
}
