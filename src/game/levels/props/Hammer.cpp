/*
 * Runs a hammer trap as a state machine whose falling, rising and waiting states are members of
 * the component itself. Awake derives the upper and lower poses from the placed rotation and hands
 * them to the two swinging states, along with a pointer back to the hammer; it has to run before
 * either state can swing. Update lets the current state act and then handles the sounds, while
 * Push throws the vehicle off the head.
 */
#include "game/levels/props/Hammer.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/PickupLook.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "game/levels/props/PropParticles.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <imgui.h>

Hammer::Hammer() {
    AddState(&mFalling);
    AddState(&mRising);
    AddState(&mWaiting);
    InitState("HammerWaiting");
}

void Hammer::Awake() {
    const glm::quat up = mOwner->mTransform.mWorldQuat;
    // Multiplying on the right turns about the hammer's own Z axis rather than the world's;
    // mFinalQuat is an angle in degrees, so 90 gives a quarter turn.
    glm::quat down = up * glm::angleAxis(glm::radians(mFinalQuat), glm::vec3(0.0f, 0.0f, 1.0f));
    const float length = glm::length(down);
    // A zero-length quaternion cannot be normalised, so the identity is used then.
    down = length > 0.0f ? down / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    mFalling.mUp = mRising.mUp = up;
    mFalling.mDown = mRising.mDown = down;
    mFalling.mOwner = mRising.mOwner = this;
    mSwingSound = FindChildComponent<SoundSource>(mOwner, "HammerSwingSound");
    mHitSound = FindChildComponent<SoundSource>(mOwner, "HammerHitSound");
    mVehicle = FindObject("Durvo");
    mVehicleBody = mVehicle ? mVehicle->GetComponent<RigidBody>() : nullptr;
    mHitParticles = mOwner->FindChildByName("HitParticles");
    mBigHitParticles = mOwner->FindChildByName("HitParticlesBig");
    // The head hurts only while it falls, also before its first fall.
    if (GameObject* kills = mOwner->FindChildByName("kills")) {
        if (mCurrentState != &mFalling) PickupLook::SwitchOffCollider(kills->GetComponent<Collider>());
    }
}

void Hammer::Update() {
    StateMachine::Update();
    const bool falling = mCurrentState == &mFalling;
    // Played on the first update that finds the hammer falling; the flag then follows the state,
    // so the sound starts again only at the next fall.
    if (falling && !mSwingSoundPlayed && mSwingSound) mSwingSound->PlaySound();
    mSwingSoundPlayed = falling;
    if (mHitSound) mHitSound->Update();
}

// The point of the head's box nearest to p: a head as wide as the way
// reaches a vehicle far from its centre.
glm::vec3 Hammer::NearestHeadPoint(const GameObject* head, const glm::vec3& p) {
    const Transform& transform = head->mTransform;
    const glm::vec3 half = 0.5f * glm::abs(transform.mWorldScale);
    // In the head's own frame the box is axis-aligned, so clamping each coordinate finds the
    // nearest point. For an unrotated head at the origin with scale (4, 1, 1) and p = (5, 0, 0),
    // half is (2, 0.5, 0.5) and the result (2, 0, 0). A point inside the box comes back as itself,
    // which gives Push a distance of 0.
    const glm::vec3 local = glm::inverse(transform.mWorldQuat) * (p - transform.mWorldPosition);
    return transform.mWorldPosition + transform.mWorldQuat * glm::clamp(local, -half, half);
}

void Hammer::Push() {
    PropParticles::Burst(mOwner, "HitParticles");
    PropParticles::Burst(mOwner, "HitParticlesBig");
    GameObject* head = mOwner->FindChildByName("HammerHead");
    if (!mVehicle || !mVehicleBody || !head) return;
    const glm::vec3 away = mVehicle->mTransform.mWorldPosition - NearestHeadPoint(head, mVehicle->mTransform.mWorldPosition);
    const float distance = glm::length(away);
    if (distance >= mHammerForceArea) return;
    // Straight up when the vehicle sits exactly at the head.
    const glm::vec2 sideways = distance > 0.0f ? glm::vec2(away.x, away.z) / distance : glm::vec2(0.0f);
    // The upward part is the full force at any distance in range; only the sideways part depends
    // on the direction. With mHammerForce 10 and away = (3, 4, 0), distance is 5 and the push (6,
    // 10, 0).
    mVehicleBody->mForce += glm::vec3(mHammerForce * sideways.x, mHammerForce, mHammerForce * sideways.y);
}

void Hammer::Edit() {
    PropInspector::FloatField("Time For Falling", mFalling.mTimeForFalling);
    PropInspector::FloatField("Time For Rising", mRising.mTimeForRising);
    // Awake computes mDown from this angle, so an edit leaves the pose as it was until Awake runs
    // again.
    PropInspector::FloatField("Angle", mFinalQuat);
    PropInspector::FloatField("Wait Down Time", mWaiting.mWaitDownTime);
    PropInspector::FloatField("Wait Up Time", mWaiting.mWaitUpTime);
    ImGui::Checkbox("Starts up", &mWaiting.mNextStateFall);
    PropInspector::FloatField("Offset Time", mWaiting.mOffset);
    PropInspector::FloatField("Hammer Force", mHammerForce);
    PropInspector::FloatField("Hammer Area", mHammerForceArea);
}

void Hammer::ToJson(Json::Value& value) {
    value["mTimeForFalling"] = mFalling.mTimeForFalling;
    value["mTimeForRising"] = mRising.mTimeForRising;
    value["mFinalQuat"] = mFinalQuat;
    value["mWaitDownTime"] = mWaiting.mWaitDownTime;
    value["mWaitUpTime"] = mWaiting.mWaitUpTime;
    value["mNextStateFall"] = mWaiting.mNextStateFall;
    value["mHammerForce"] = mHammerForce;
    value["mHammerForceArea"] = mHammerForceArea;
    value["mOffset"] = mWaiting.mOffset;
}

void Hammer::FromJson(Json::Value& value) {
    const char* owner = "Hammer";
    ReadEnemyFloat(value, "mTimeForFalling", mFalling.mTimeForFalling, owner);
    ReadEnemyFloat(value, "mTimeForRising", mRising.mTimeForRising, owner);
    ReadEnemyFloat(value, "mFinalQuat", mFinalQuat, owner);
    ReadEnemyFloat(value, "mWaitDownTime", mWaiting.mWaitDownTime, owner);
    ReadEnemyFloat(value, "mWaitUpTime", mWaiting.mWaitUpTime, owner);
    ReadEnemyBool(value, "mNextStateFall", mWaiting.mNextStateFall, owner);
    ReadEnemyFloat(value, "mHammerForce", mHammerForce, owner);
    ReadEnemyFloat(value, "mHammerForceArea", mHammerForceArea, owner);
    ReadEnemyFloat(value, "mOffset", mWaiting.mOffset, owner);
}
