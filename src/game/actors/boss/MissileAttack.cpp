/*
 * Takes a missile through idle, climb and fall, told apart by mEnabled and mFalling. An attack
 * event draws the launch direction and the landing point and starts the climb, in which Launch
 * moves the transform directly. StartFalling then puts the missile high over its target and hands
 * it to the physics body. During the fall Update looks for the ground below, which places the
 * marker and times the whistle. A contact or a deactivate event ends in Reset, which restores the
 * resting state set up by Awake.
 */
#include "game/actors/boss/MissileAttack.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/BossEase.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/Ray.h"
#include "vexlorengine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace {

const float kDropHeight = 600.0f;
const float kDropSpread = 200.0f;
const float kDropForce = -1000.0f;
const float kMaxPitch = glm::pi<float>() / 8.0f;
// The whistle's length before its thud: it starts that long before the
// missile reaches the floor, so that the thud comes with the impact.
const float kWhistleLead = 1.6f;

// Both values become floats before the division; an integer division would drop the fraction.
float Draw() { return static_cast<float>(Random::Next15()) / static_cast<float>(Random::kMax); }

void ShowRenderable(GameObject* object, bool on) {
    if (!object) return;
    if (IRenderable* renderable = object->GetDerivedComponent<IRenderable>()) renderable->mVisible = on;
}

// The marker keeps its place in the world wherever it is hung.
void Rehang(GameObject* object, GameObject* parent) {
    if (object && parent && object->mParent != parent) parent->SetParent(object);
}

}  // namespace

// Listening starts with construction, not with Awake, so an event can arrive before the component
// has an owner; both handlers check for that.
MissileAttack::MissileAttack() {
    korb::Listen(this, mHandlers, &MissileAttack::OnMissileAttackEvent);
    korb::Listen(this, mHandlers, &MissileAttack::OnMissileDeactivateEvent);
}

// Without this the dispatcher would keep a pointer to a destroyed listener.
MissileAttack::~MissileAttack() {
    korb::StopListening<MissileAttackEvent>(this);
    korb::StopListening<MissileDeactivateEvent>(this);
}

void MissileAttack::Awake() {
    mEnabled = false;
    mMarker = mOwner->FindChildByName("Marker");
    mParticles = mOwner->FindChildByName("Particles");
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) {
        body->SetState(Solid);
        body->mForce = glm::vec3(0.0f);
        body->mVelocity = glm::vec3(0.0f);
    }
    SetColliderOn(false);
    SetModelVisible(false);
    SetExhaust(false);
    SetMarkerVisible(false);
}

void MissileAttack::SetExhaust(bool on) {
    if (!mParticles) return;
    if (ParticleSystem* exhaust = mParticles->GetComponent<ParticleSystem>()) exhaust->mLoop = on;
}

void MissileAttack::SetColliderOn(bool on) {
    Collider* collider = mOwner->GetComponent<Collider>();
    if (!collider) return;
    collider->mEnabled = on;
    if (!on) collider->ClearContacts();
}

void MissileAttack::SetModelVisible(bool on) {
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = on;
}

void MissileAttack::SetMarkerVisible(bool on) {
    if (!mMarker) return;
    ShowRenderable(mMarker, on);
    // Reaches the marker's direct children only; anything hung deeper keeps its visibility.
    for (GameObject* child : mMarker->mChildList) ShowRenderable(child, on);
}

void MissileAttack::OnMissileAttackEvent(const MissileAttackEvent& event) {
    if (!mOwner) return;
    // A missile still in flight starts over from the boss.
    if (mMarker && mMarker->mParent != mOwner) Rehang(mMarker, mOwner);
    mEnabled = true;
    mFalling = false;
    SetModelVisible(true);
    SetExhaust(true);
    mClock = 0.0f;
    mSpeed = kStartSpeed;
    mOwner->mTransform.SetWorldPosition(event.mOrigin);
    const float yaw = Draw() * glm::two_pi<float>();
    const float pitch = Draw() * kMaxPitch;
    // For draws from 0 to 1 the Y part is at least cos(pi/8), about 0.92, before normalising. The
    // vector therefore has a length to divide by, and the missile starts upward whatever the yaw.
    mDirection = glm::normalize(glm::vec3(std::sin(yaw) * std::cos(pitch), std::cos(pitch),
                                          std::sin(pitch) * std::cos(yaw)));
    // The area is flat, so its y holds the world's Z. With a range of -50 to 50, a draw of 0.75
    // gives 25. StartFalling uses the point once the climb is over.
    mTargetZ = event.mAreaMin.y + (event.mAreaMax.y - event.mAreaMin.y) * Draw();
    mTargetX = event.mAreaMin.x + (event.mAreaMax.x - event.mAreaMin.x) * Draw();
}

void MissileAttack::Update() {
    if (mFalling) {
        // The floor point comes first because the whistle's timing is measured from it.
        TrackFloor();
        WhistleWhenDue();
    } else {
        Launch();
    }
}

void MissileAttack::WhistleWhenDue() {
    if (mWhistled || TimeToFloor() > kWhistleLead) return;
    mWhistled = true;
    if (SoundSource* sound = mOwner->GetComponent<SoundSource>()) sound->PlaySound();
}

// Solves height = speed * t + pull * t * t / 2 for t. With height 120, speed 10 and pull 10 the
// root is 50, so the result is (50 - 10) / 10 = 4 s.
float MissileAttack::TimeToFloor() const {
    const float height = mOwner->mTransform.mWorldPosition.y - mFloorPoint.y;
    if (height <= 0.0f) return 0.0f;
    const RigidBody* body = mOwner->GetComponent<RigidBody>();
    // A body that is rising or has no downward speed counts as starting from rest.
    const float speed = body ? std::max(0.0f, -body->mVelocity.y) : 0.0f;
    const float pull = body ? body->mGravity * body->mInvMass : 0.0f;
    // Without pull the speed is constant; with no speed either, the floor is never reached and the
    // infinite time holds the whistle back.
    if (pull <= 0.0f) return speed > 0.0f ? height / speed : std::numeric_limits<float>::infinity();
    return (std::sqrt(speed * speed + 2.0f * pull * height) - speed) / pull;
}

void MissileAttack::Launch() {
    const float dt = FrameDt();
    // From 100 at launch, the speed grows to about 500 by the end of the 4 s climb.
    mSpeed += kAcceleration * dt;
    // Each frame bends the direction left by the frame before, so the turn toward vertical builds
    // up faster than one blend from the launch direction would.
    const glm::vec3 bent = BossEase(mDirection, glm::vec3(0.0f, 1.0f, 0.0f), mClock / kClimbTime);
    if (glm::length(bent) > 0.0f) mDirection = glm::normalize(bent);
    // The nose (-Z) follows the direction of flight.
    mOwner->mTransform.SetRotation(glm::quatLookAt(mDirection, glm::vec3(1.0f, 0.0f, 0.0f)));
    mOwner->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition + mDirection * mSpeed * dt);
    mClock += dt;
    if (mClock > kClimbTime) StartFalling();
}

void MissileAttack::StartFalling() {
    // Dropped far above the arena, out of the whistle's reach: it is played
    // once the missile is a whistle's length from the floor.
    if (SoundSource* sound = mOwner->GetComponent<SoundSource>()) {
        BaseAudioEngine* audio = BaseAudioEngine::Instance();
        if (audio->IsChannelPlaying(sound->mId)) audio->StopChannel(sound->mId);
    }
    mWhistled = false;
    // A turn of -90 degrees about X points the -Z nose straight down.
    mOwner->mTransform.SetRotationEuler(glm::vec3(-glm::half_pi<float>(), 0.0f, 0.0f));
    // The random extra height, up to 200 above 600, makes missiles launched together land at
    // different moments.
    mOwner->mTransform.SetWorldPosition(glm::vec3(mTargetX, kDropHeight + Draw() * kDropSpread, mTargetZ));
    PlaceMarker();
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) {
        body->SetState(Dynamic);
        body->mForce.y += kDropForce;
    }
    // A contact leads to Reset, so the collider is switched on only for the drop.
    SetColliderOn(true);
    SetMarkerVisible(true);
    mFalling = true;
}

void MissileAttack::TrackFloor() {
    CollisionSystem* system = CollisionSystem::Instance();
    const uint64_t index = system->GetGroupIndex("Floor");
    CollisionGroup* group = system->GetGroup(index);
    // GetGroupIndex falls back to "BASIC": without a real "Floor" group the
    // marker stays where it is.
    if (group && group->mName == "Floor") {
        const Ray ray(mOwner->mTransform.mWorldPosition, glm::vec3(0.0f, -1.0f, 0.0f));
        glm::vec3 hit(0.0f);
        // A hit closer than 1 unit is ignored, and the marker then holds the last floor point
        // found.
        if (ray.CastGroup(group, nullptr, &hit) >= 1.0f) mFloorPoint = hit;
    }
    PlaceMarker();
}

// The marker stays a child of its missile, so that a save in the middle of
// the fight writes the missile whole and nothing of it under the root; it
// is held on the ground, laid flat, each frame after the missile moved.
void MissileAttack::PlaceMarker() {
    if (!mMarker) return;
    mMarker->mTransform.SetWorldPosition(mFloorPoint);
    mMarker->mTransform.SetWorldRotationEuler(glm::vec3(glm::half_pi<float>(), 0.0f, 0.0f));
}

// Can run on a missile that is already idle, since a deactivate event reaches those too.
void MissileAttack::Reset() {
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) {
        body->SetState(Solid);
        // StartFalling adds kDropForce to whatever force is present, so a leftover would make the
        // next drop harder.
        body->mForce = glm::vec3(0.0f);
        body->mVelocity = glm::vec3(0.0f);
    }
    SetColliderOn(false);
    SetModelVisible(false);
    SetExhaust(false);
    SetMarkerVisible(false);
    Rehang(mMarker, mOwner);
    mFalling = false;
    mEnabled = false;
}

void MissileAttack::OnCollisionEnter(Collider* other) {
    if (other && other->mOwner && other->mOwner->mName == "Durvo") {
        EventDispatcher::Instance()->Trigger(DamageEvent(kDamage));
    }
    // Whatever was touched ends the flight; only the damage depends on the vehicle.
    Reset();
    // Reset leaves this emitter alone: it hides the model and the marker and stops the exhaust's
    // loop.
    if (GameObject* burst = mOwner->FindChildByName("MissileExplodeParticles")) {
        if (ParticleSystem* particles = burst->GetComponent<ParticleSystem>()) {
            particles->mEnabled = true;
            particles->KillAllParticles();
        }
    }
}

// Calls the missile off quietly, with neither damage nor a burst.
void MissileAttack::OnMissileDeactivateEvent(const MissileDeactivateEvent& event) {
    (void)event;
    if (!mOwner) return;
    Reset();
}
