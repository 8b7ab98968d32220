/*
 * Flies a bullet from the muzzle toward the point under the crosshair, then bursts it on a hit or
 * when its time runs out. Awake fixes the direction once by a raycast from the camera; Update then
 * ages, grows, turns and moves the bullet along it. OnCollisionEnter and the timeout in Update
 * both end in Explode, which sets mExploded. From then on Update only runs the hit sound and a
 * clock, and clears mAlive once kDeadDelay has passed.
 */
#include "game/actors/BulletComponent.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/ParticleControl.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Ray.h"
#include "vexlorengine/physics/RigidBody.h"

#include <glm/gtc/constants.hpp>
#include <imgui.h>

namespace {

// Scales one draw linearly: a draw of half Random::kMax with a range of 2 gives 1.
float RandomAngle(float range) { return static_cast<float>(Random::Next15()) * range / static_cast<float>(Random::kMax); }

// One offset for the whole run, shared by every bullet.
float ParticleSpinOffset() {
    // Drawn when the first bullet turns its particles, not at program start, so it takes one
    // number from Random's sequence at that moment.
    static const float sOffset = RandomAngle(90.0f);
    return sOffset;
}

// Normalizing a zero vector would divide by zero and spread NaN into positions. The zero vector
// comes back unchanged instead, so mAim can be zero.
glm::vec3 SafeNormalize(const glm::vec3& v) { return glm::length(v) > 0.0f ? glm::normalize(v) : v; }

}  // namespace

// Awake draws again, but only if it finds the camera; this draw covers the case where it returns
// early.
BulletComponent::BulletComponent() : mSpinStart(RandomSpinStart()) {}

glm::vec3 BulletComponent::RandomSpinStart() {
    // Three statements fix the order of the draws; as arguments of one call their order would be
    // unspecified.
    const float x = RandomAngle(2.0f);
    const float y = RandomAngle(2.0f);
    const float z = RandomAngle(2.0f);
    return glm::vec3(x, y, z);
}

void BulletComponent::Awake() {
    GameObject* muzzle = FindObject("BulletStart");
    GameObject* camera = FindObject("DurvoCamera");
    if (!camera) return;
    AimFromCamera(camera, muzzle);
    mSpinStart = RandomSpinStart();
    mExploded = false;
    mDeadClock = 0.0f;
    mHitSound = FindChildComponent<SoundSource>(mOwner, "BulletHitObjSound");
    PlaceRotatingParticles();
}

void BulletComponent::AimFromCamera(GameObject* camera, GameObject* muzzle) {
    Camera* view = camera->GetComponent<Camera>();
    if (!view || !muzzle) return;
    Collider* own = mOwner->GetComponent<Collider>();
    Ray ray(camera->mTransform.mWorldPosition, SafeNormalize(view->GetForward()),
            own ? static_cast<uint32_t>(own->mCollisionGroup) : 0u);
    glm::vec3 point(0.0f);
    // A negative distance counts as no hit, and point is then not used.
    const float distance = Raycast(ray, nullptr, &point);
    const glm::vec3 start = muzzle->mTransform.mWorldPosition;
    // From the muzzle to what the centre of the screen shows, so the shot
    // lands under the crosshair: a shot parallel to the view flew a camera
    // height below it and hit the floor short. Along the muzzle at the open
    // sky, or when what the view meets lies behind the muzzle.
    const bool ahead = distance >= 0.0f && glm::dot(point - start, ray.mDirection) > 0.0f;
    mAim = ahead ? SafeNormalize(point - start) : SafeNormalize(muzzle->mTransform.mForward);
    mOwner->mTransform.SetWorldPosition(start);
}

void BulletComponent::PlaceRotatingParticles() {
    mRotating = mOwner->FindChildByName("BulletRotatingParticles");
    mRotating2 = mOwner->FindChildByName("BulletRotatingParticles2");
    if (!mRotating || !mRotating2) return;
    const glm::vec3 right = mOwner->mTransform.mRight;
    // With mRight at (1, 0, 0) the two emitters sit at 0.2 and -0.2 on x. If either child is
    // missing, neither is moved.
    mRotating->mTransform.mPosition = right * 0.2f;
    mRotating->mTransform.Update();
    mRotating2->mTransform.mPosition = right * -0.2f;
    mRotating2->mTransform.Update();
}

void BulletComponent::Update() {
    const float dt = FrameDt();
    // Comes before the mExploded check so that the hit sound is still updated while the burst
    // bullet waits for removal.
    if (mHitSound) mHitSound->Update();
    if (mExploded) {
        mDeadClock += dt;
        if (mDeadClock > kDeadDelay) mOwner->mAlive = false;
        return;
    }
    mAge += dt;
    Grow();
    Spin();
    // Scaled by dt, so the speed does not depend on the frame rate: speed 20 and a dt of 0.05 move
    // it 1 unit.
    mOwner->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition + mAim * mSpeed * dt);
    if (mAge > mTimeDestroy) {
        if (mHitSound) mHitSound->PlayOneShot();
        Explode();
    }
    SpinRotatingParticles();
}

void BulletComponent::Grow() {
    if (mAge >= mTimeScale || mTimeScale <= 0.0f) return;
    // Linear from 1 to mEndScale: with mEndScale 3, mTimeScale 2 and mAge 0.5 the scale is 1.5.
    // Once mTimeScale is reached, the last scale set stays.
    const float scale = (mEndScale - 1.0f) * mAge / mTimeScale + 1.0f;
    mOwner->mTransform.SetWorldScale(glm::vec3(scale));
}

void BulletComponent::Spin() {
    // A lifetime of 0 would divide by zero; such a bullet bursts this frame.
    if (mTimeDestroy <= 0.0f) return;
    // One full turn over the lifetime, computed from the age so no error builds up: at age 1 of 4,
    // a quarter turn is added to each starting angle.
    const float turn = glm::two_pi<float>() * mAge / mTimeDestroy;
    mOwner->mTransform.SetWorldRotationEuler(mSpinStart + glm::vec3(turn));
}

void BulletComponent::SpinRotatingParticles() {
    // A zero mAim gives no axis to turn about.
    if (!mRotating || !mRotating2 || glm::length(mAim) <= 0.0f) return;
    const float angle = mAge * 4.5f + ParticleSpinOffset();
    mRotating->mTransform.RotateWorldAxis(angle, mAim);
    mRotating2->mTransform.RotateWorldAxis(angle, mAim);
}

void BulletComponent::OnCollisionEnter(Collider* other) {
    (void)other;
    // What the bullet hits often destroys it in the same frame, and with it
    // a sound it keeps: the hit plays on a channel of its own.
    if (mHitSound) mHitSound->PlayOneShot();
    // Only a hit switches these emitters off here; a timeout goes straight to Explode.
    if (mRotating && mRotating2) {
        if (auto* particles = mRotating->GetComponent<ParticleSystem>()) particles->mActive = false;
        if (auto* particles = mRotating2->GetComponent<ParticleSystem>()) particles->mActive = false;
    }
    Explode();
}

// Takes the bullet out of play but leaves its object alive, since the burst particles and hit
// sound belong to its children and need time to finish. Update removes it later.
void BulletComponent::Explode() {
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) body->SetState(Solid);
    if (Collider* collider = mOwner->GetComponent<Collider>()) {
        collider->mEnabled = false;
        collider->ClearContacts();
    }
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = false;
    SetParticlesLoop(FindChildComponent<ParticleSystem>(mOwner, "DurvoBulletParticles"), false);
    StartParticles(FindChildComponent<ParticleSystem>(mOwner, "DurvoBulletCollisionParticles"));
    mDeadClock = 0.0f;
    mExploded = true;
}

// Saves the four tuning values only; age, aim and spin belong to one flight.
void BulletComponent::ToJson(Json::Value& value) {
    value["mSpeed"] = mSpeed;
    value["mTimeScale"] = mTimeScale;
    value["mTimeDestroy"] = mTimeDestroy;
    value["mEndScale"] = mEndScale;
}

// A missing key reads as 0: without mTimeScale the bullet does not grow, and without mTimeDestroy
// it bursts as soon as its age exceeds 0.
void BulletComponent::FromJson(Json::Value& value) {
    mSpeed = value["mSpeed"].asFloat();
    mTimeScale = value["mTimeScale"].asFloat();
    mTimeDestroy = value["mTimeDestroy"].asFloat();
    mEndScale = value["mEndScale"].asFloat();
}

void BulletComponent::Edit() {
    // Values are not clamped, so zero or negative times can be entered; Grow and Spin check for
    // them before dividing.
    ImGui::InputFloat("Bullet speed", &mSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bullet End Scale", &mEndScale, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bullet Scale Time", &mTimeScale, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bullet Destroy Time", &mTimeDestroy, 0.0f, 0.0f, "%.3f");
}
