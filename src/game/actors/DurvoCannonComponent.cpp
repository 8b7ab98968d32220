/*
 * Turns the player's input into the cannon's pitch, bullets and one reusable mine, and shows the
 * result through the crosshair, arrow, particles and scale changes. Update runs the steps in a
 * fixed order: aim, shot, charge factor, mine, crosshair, recoil, and later steps use what earlier
 * ones set. mCharge ties the two weapons together, as a charge in progress holds back the bullets.
 * Two clocks, since the last throw and the last detonation, decide whether the mine button charges
 * or detonates. Block events drop the charge and switch the component off or on.
 */
#include "game/actors/DurvoCannonComponent.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Mine.h"
#include "game/actors/ParticleControl.h"
#include "game/actors/PointerPosition.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/graphics/PlaneColor.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <cmath>
#include <iostream>
#include <imgui.h>

namespace {

const float kTriggerOn = 0.5f;

// Spawns at the origin, so callers or the new object itself must set the place. Returns null when
// the archetype is not loaded.
GameObject* Instantiate(const std::string& archetype) {
    Archetype* found = ObjectManager::Instance()->FindArchetype(archetype);
    if (!found) {
        std::cout << "ERROR: DurvoCannonComponent: archetype " << archetype << " is not loaded" << std::endl;
        return nullptr;
    }
    return found->Instantiate(glm::vec3(0.0f));
}

}  // namespace

DurvoCannonComponent::DurvoCannonComponent() {
    korb::Listen(this, mHandlers, &DurvoCannonComponent::OnDurvoBlockEvent);
    korb::Listen(this, mHandlers, &DurvoCannonComponent::OnTransformDurvoEvent);
}

DurvoCannonComponent::~DurvoCannonComponent() {
    korb::StopListening<DurvoBlockEvent>(this);
    korb::StopListening<TransformDurvoEvent>(this);
}

void DurvoCannonComponent::Initialize() {
    mFireTimer.Start();
    mCinematicHold = false;
    mThrowRay.mGroup = 3;
}

void DurvoCannonComponent::Awake() {
    mCross = FindObject("Cross");
    mDurvo = FindObject("Durvo");
    if (GameObject* turret = Turret()) {
        mTurretRestScale = turret->mTransform.mScale;
        mTurretRestWorldScale = turret->mTransform.mWorldScale;
    }
    mThrowPart = mDurvo ? mDurvo->FindChildByName("MineThrowPart") : nullptr;
    mThrowPartParticles = mThrowPart ? mThrowPart->GetComponent<ParticleSystem>() : nullptr;
    SetParticlesLoop(mThrowPartParticles, false);
    // Both clocks start past the recharge time, so the first mine can be charged at once: with
    // mMineTime 20 they start at 21. mMineTime therefore has to be loaded before Awake runs.
    mTimeSinceThrow = mMineTime + 1.0f;
    mTimeSinceDetonation = mMineTime + 1.0f;
    mCannonSound = FindChildComponent<SoundSource>(mOwner, "CannonSound");
    mMineThrowSound = FindChildComponent<SoundSource>(mOwner, "MineThrowSound");
    mMineArrow = mOwner->FindChildByName("MineArrow");
    mRecoiling = false;
    mRecoilClock = 0.0f;
    mCannonRestScale = mOwner->mTransform.mWorldScale;
    SetArrowVisible(false);
    FindMine();
}

// Creates the one mine object that later throws reuse through Activate. If it has no Mine, mMine
// stays null and ThrowMine and DetonateMine return without doing anything.
void DurvoCannonComponent::FindMine() {
    mMineObject = Instantiate("Mine");
    mMine = mMineObject ? mMineObject->GetComponent<Mine>() : nullptr;
    mMineExplodeSound = FindChildComponent<SoundSource>(mMineObject, "MineExplodeSound");
    if (mMineObject && !mMine) std::cout << "ERROR: DurvoCannonComponent: Mine archetype has no Mine" << std::endl;
}

GameObject* DurvoCannonComponent::Turret() const { return mOwner ? mOwner->mParent : nullptr; }

bool DurvoCannonComponent::MineOut() const { return mMine && mMine->mEnabled; }

void DurvoCannonComponent::Update() {
    if (!mOwner) return;
    if (mBlocked && mCinematicHold) return;
    const float dt = FrameDt();
    mTimeSinceThrow += dt;
    AimCannon();
    // mCharge is still last frame's value here, because HandleMineInput runs further down. The
    // timer restarts in FireBullet, so a held trigger with mBulletRatio 300 fires a little over
    // 300 ms apart.
    if (mCharge <= 0.0f && FireInput() && mFireTimer.ElapsedMs() > mBulletRatio) {
        FireBullet();
        mRecoiling = true;
    }
    mTimeSinceDetonation += dt;
    // mCharge runs from 0 to a quarter turn, so the factor eases from 0 to 1; a charge of 0.5
    // gives about 0.48. It must be computed before HandleMineInput, which on release throws with
    // this factor and then clears mCharge.
    mChargeFactor = std::fabs(std::sin(mCharge));
    if (GameObject* turret = Turret()) {
        turret->mTransform.mScale = mTurretRestScale * (1.0f + 0.35f * mChargeFactor);
        turret->mTransform.Update();
    }
    if (mMineTime > mTimeSinceDetonation) SpinDurvoey();
    HandleMineInput(dt);
    UpdateThrowParticles();
    PlaceCross();
    UpdateRecoil(dt);
}

bool DurvoCannonComponent::FireInput() const {
    InputManager* input = InputManager::Instance();
    if (input->mController) return input->mRightTrigger > kTriggerOn;
    // Pressed only: one shot a click.
    return input->mMouseLeft == Pressed;
}

// Call this once a frame: it stores the button state for the next call. Held followed by Released
// finds the flag set and returns false, which is the release that throws; a second call in that
// frame would find the flag cleared and report a click.
bool DurvoCannonComponent::MineInput() {
    InputManager* input = InputManager::Instance();
    if (input->mController) return input->mLeftTrigger > kTriggerOn;
    const int state = input->mMouseRight;
    const bool down = state == Pressed || state == Held;
    // A click shorter than a frame shows only as Released, and one that
    // lasts a frame as Pressed then Released: at a low frame rate that is
    // how a player sets the mine off, so both count as one frame down.
    const bool click = state == Released && !mMineButtonWasDown;
    mMineButtonWasDown = down;
    return down || click;
}

float DurvoCannonComponent::Pitch() const { return glm::eulerAngles(mOwner->mTransform.mQuat).x; }

void DurvoCannonComponent::AimCannon() {
    InputManager* input = InputManager::Instance();
    const float dt = FrameDt();
    const float pitch = Pitch();
    float angle = 0.0f;
    if (input->mController) {
        // The stick gives a rate, so it needs the frame time, unlike the mouse offset below.
        // Pushing it to positive y gives a negative angle, which tilts the cannon up. mSensibility
        // acts on the stick only.
        angle = input->mRightStick.y * dt * maxRotSpeed * -0.25f * mSensibility;
    } else {
        const float c = static_cast<float>(PointerPosition::Read().y - WindowSettings::Instance()->mHeight / 2);
        if (c < -0.5f || c > 0.5f) angle = MouseAimAngle(c, mMouseFactor);
    }
    angle = PitchStepWithinLimits(pitch, angle);
    if (angle != 0.0f) mOwner->mTransform.Rotate(angle, glm::vec3(1.0f, 0.0f, 0.0f));
}

// A move of 10 pixels with factor 5.2 gives 10 * 5.2 / 3600, about 0.0144 radians.
float DurvoCannonComponent::MouseAimAngle(float pixels, float factor) {
    // The pointer is re-centred every frame, so the offset is this frame's
    // whole mouse move: scaling it by the frame time again would make the
    // aim depend on the frame rate. The 60 fps step keeps the familiar feel.
    return pixels * factor * kMouseAimStep * kMouseAimStep;
}

float DurvoCannonComponent::PitchStepWithinLimits(float pitch, float angle) {
    // A step that would cross a limit stops at it; a cannon already past a
    // limit may only come back.
    const float target = pitch + angle;
    // From -0.55 a step of -0.1 is cut to -0.05 and ends at -0.6. From -0.7 the difference is
    // +0.1, and fmin turns it into 0, so the cannon stays put and is not thrown back.
    if (angle < 0.0f && target < kPitchUpLimit) return std::fmin(0.0f, kPitchUpLimit - pitch);
    if (angle > 0.0f && target > kPitchDownLimit) return std::fmax(0.0f, kPitchDownLimit - pitch);
    return angle;
}

void DurvoCannonComponent::FireBullet() {
    mFireTimer.Start();
    if (mCannonSound) mCannonSound->PlayEvent();
    Instantiate("DurvoBullet");
}

void DurvoCannonComponent::HandleMineInput(float dt) {
    if (MineInput()) {
        // Any of these conditions keeps a held button from charging. With a mine out the call sets
        // it off; during a recharge with no mine out, DetonateMine returns early and the press has
        // no effect.
        if (mMineTime >= mTimeSinceDetonation || MineOut() || mMineTime >= mTimeSinceThrow) {
            DetonateMine();
        } else {
            ChargeMine(dt);
        }
        return;
    }
    if (mCharge > 0.0f) ThrowMine();
    SetArrowVisible(false);
    mCharge = 0.0f;
}

void DurvoCannonComponent::ChargeMine(float dt) {
    if (mMineArrow) {
        if (PlaneColor* colour = mMineArrow->GetComponent<PlaneColor>()) {
            colour->mColor = glm::vec4(mChargeFactor, 1.0f - mChargeFactor, 0.0f, 0.8f);
        }
        SetArrowVisible(true);
        Transform& arrow = mMineArrow->mTransform;
        arrow.mScale.z = arrow.mScale.x * mChargeFactor;
        arrow.Update();
    }
    // Stops at a quarter turn, reached after about 1.57 s; beyond it the sine would fall and a
    // longer hold would throw more weakly.
    if (mCharge < kMaxCharge) mCharge = std::fmin(mCharge + dt, kMaxCharge);
}

// Negative pitch is up and throws harder. At full charge the force is multiplied by 0.5 when
// level, 1.5 at the upper limit of -0.6 (tilt -1) and 0.2 at the lower limit of 0.4 (tilt 0.3).
float DurvoCannonComponent::ThrowSpeed(float pitch) const {
    const float tilt = pitch >= 0.0f ? 0.75f * pitch : 1.6666666f * pitch;
    return (0.5f - tilt) * mMineThrowForce * mChargeFactor;
}

void DurvoCannonComponent::ThrowMine() {
    if (!mMine || MineOut() || mMineTime >= mTimeSinceThrow) return;
    mTimeSinceThrow = 0.0f;
    mThrowPartTimer.Start();

    const Transform& cannon = mOwner->mTransform;
    const glm::vec3 forward = cannon.mForward;
    const glm::vec3 spawn = cannon.mWorldPosition + kMineSpawnDistance * forward;
    mThrowRay.mOrigin = cannon.mWorldPosition;
    mThrowRay.SetDirection(glm::length(forward) > 0.0f ? glm::normalize(forward) : forward);
    const float wall = mThrowRay.CastGroup(CollisionSystem::Instance()->GetGroup(mThrowRay.mGroup));
    // A wall nearer than the spawn point swallows the throw; the recharge
    // has already restarted.
    if (wall >= 0.0f && wall < glm::length(spawn - cannon.mWorldPosition)) return;

    if (mThrowPart) mThrowPart->mTransform.SetWorldPosition(spawn);
    SetParticlesLoop(mThrowPartParticles, true);
    if (mMineThrowSound) mMineThrowSound->PlaySound();

    // Position and velocity are written after Activate, so they hold whatever it sets.
    mMine->Activate();
    mMineObject->mTransform.SetWorldPosition(spawn);
    if (RigidBody* mineBody = mMineObject->GetComponent<RigidBody>()) {
        RigidBody* durvoBody = mDurvo ? mDurvo->GetComponent<RigidBody>() : nullptr;
        const glm::vec3 carried = durvoBody ? durvoBody->mVelocity : glm::vec3(0.0f);
        // The mine keeps the vehicle's own velocity: at 20 forward, a throw speed of 10 leaves it
        // moving at 30, still 10 ahead of the vehicle.
        mineBody->mVelocity = carried + forward * ThrowSpeed(Pitch());
    }
    if (GameObject* spawnParticles = mMineObject->FindChildByName("MineSpawnParticles")) {
        spawnParticles->mTransform.SetWorldPosition(mMineObject->mTransform.mWorldPosition);
        StartParticles(spawnParticles->GetComponent<ParticleSystem>());
    }
}

void DurvoCannonComponent::DetonateMine() {
    // HandleMineInput comes here each frame the button is down, so mExploding keeps a held button
    // from starting the explosion again.
    if (!mMine || !mMine->mEnabled || mMine->mExploding) return;
    if (mMineExplodeSound) mMineExplodeSound->PlaySound();
    mMine->Explode();
    mTimeSinceDetonation = 0.0f;
}

void DurvoCannonComponent::SetArrowVisible(bool visible) {
    if (!mMineArrow) return;
    if (ModelRenderer* model = mMineArrow->GetComponent<ModelRenderer>()) model->mVisible = visible;
}

void DurvoCannonComponent::SpinDurvoey() {
    if (GameObject* durvoey = FindObject("Durvoey")) {
        durvoey->mTransform.RotateWorldAxis(0.1f, glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

void DurvoCannonComponent::UpdateThrowParticles() {
    // mThrowPartTime is in milliseconds, while mMineTime is compared with clocks that add up
    // seconds.
    if (!mThrowPartTimer.mStarted || mThrowPartTimer.ElapsedMs() <= mThrowPartTime) return;
    mThrowPartTimer = Timer();
    SetParticlesLoop(mThrowPartParticles, false);
}

// Runs after AimCannon so that the crosshair matches this frame's pitch. DurvoCameraTP reads its
// position for both camera height and view direction.
void DurvoCannonComponent::PlaceCross() {
    if (!mCross) return;
    const Transform& cannon = mOwner->mTransform;
    const glm::vec3 forward = glm::length(cannon.mForward) > 0.0f ? glm::normalize(cannon.mForward) : cannon.mForward;
    mCross->mTransform.SetWorldPosition(cannon.mWorldPosition + kCrossDistance * forward);
}

void DurvoCannonComponent::UpdateRecoil(float dt) {
    if (!mRecoiling) return;
    if (mRecoilClock >= kRecoilMs) {
        // The last step's clock stops short of 180 degrees: put both back
        // at rest, or each shot leaves them a little swollen.
        mRecoiling = false;
        mRecoilClock = 0.0f;
        if (GameObject* turret = Turret()) turret->mTransform.SetWorldScale(mTurretRestWorldScale);
        mOwner->mTransform.SetWorldScale(mCannonRestScale);
        return;
    }
    // The clock's milliseconds serve as degrees, so 180 ms make one half sine wave. The peak comes
    // at 90 ms, with 0.15 added to the turret's scale and 0.4 to the cannon's.
    const float s = std::sin(glm::radians(mRecoilClock));
    if (GameObject* turret = Turret()) turret->mTransform.SetWorldScale(mTurretRestWorldScale + glm::vec3(0.15f * s));
    mOwner->mTransform.SetWorldScale(mCannonRestScale + glm::vec3(0.4f * s));
    mRecoilClock += dt * 1000.0f;
}

// Clearing the charge keeps a half-charged mine from being thrown when the block ends. The arrow
// is hidden here because a disabled component no longer reaches the code in HandleMineInput that
// hides it.
void DurvoCannonComponent::OnDurvoBlockEvent(const DurvoBlockEvent& event) {
    mBlocked = event.mBlock;
    mCharge = 0.0f;
    mEnabled = !event.mBlock;
    if (event.mBlock) SetArrowVisible(false);
}

void DurvoCannonComponent::OnTransformDurvoEvent(const TransformDurvoEvent& event) {
    (void)event;
    if (mOwner) mOwner->mTransform.SetRotationEuler(glm::vec3(0.0f));
}

void DurvoCannonComponent::ToJson(Json::Value& value) {
    value["mMineThrowForce"] = mMineThrowForce;
    value["mMineTime"] = mMineTime;
    value["mSensibility"] = mSensibility;
    value["maxRotSpeed"] = maxRotSpeed;
    value["mBulletRatio"] = mBulletRatio;
}

void DurvoCannonComponent::FromJson(Json::Value& value) {
    // A missing key reads as 0 and replaces the default; without mMineThrowForce, for example, a
    // mine gets only the vehicle's velocity.
    mMineThrowForce = value["mMineThrowForce"].asFloat();
    mMineTime = value["mMineTime"].asFloat();
    mSensibility = value["mSensibility"].asFloat();
    maxRotSpeed = value["maxRotSpeed"].asFloat();
    mBulletRatio = value["mBulletRatio"].asFloat();
}

void DurvoCannonComponent::Edit() {
    // Edits act at once on running clocks: raising mMineTime from 20 to 30 when 21 s have passed
    // starts the wait again for 9 s.
    ImGui::InputFloat("Mine Throw Force", &mMineThrowForce, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Mine Spawn Time", &mMineTime, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Rotation Speed", &maxRotSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Bullet ratio", &mBulletRatio, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Sensibility Y", &mSensibility, 0.0f, 0.0f, "%.3f");
}
