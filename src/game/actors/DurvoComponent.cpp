/*
 * Turns player input into motion for a physics-driven vehicle. Each Update first seats the body on
 * the floor, then, unless a block event has set mBlocked, reads stick or keys and hands the result
 * to Move, which either brakes or steers and adds force. Floor contacts counted by the collision
 * callbacks choose between ground and air behaviour in Move. Initialize must come before movement,
 * since it adds the rigid body and collider the rest works on.
 */
#include "game/actors/DurvoComponent.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <imgui.h>

DurvoComponent::DurvoComponent() {
    mGroundRay.mGroup = kGroundGroup;
    mGroundRay.SetDirection(glm::vec3(0.0f, -1.0f, 0.0f));
    korb::Listen(this, mHandlers, &DurvoComponent::OnDurvoBlockEvent);
    korb::Listen(this, mHandlers, &DurvoComponent::OnTransformDurvoEvent);
}

DurvoComponent::~DurvoComponent() {
    korb::StopListening<DurvoBlockEvent>(this);
    korb::StopListening<TransformDurvoEvent>(this);
}

void DurvoComponent::Initialize() {
    if (!mOwner) return;
    mBody = mOwner->AddComponent<RigidBody>();
    mCollider = mOwner->AddComponent<Collider>();
}

void DurvoComponent::Awake() {
    mTurret = mOwner->FindChildByName("DurvoTurret");
    mCamera = FindObject("DurvoCamera");
    mMotorSound = FindChildComponent<SoundSource>(mOwner, "MotorSound");
    if (mMotorSound) mMotorSound->PlaySound();
}

void DurvoComponent::Update() {
    GroundSnap();
    if (!mBlocked) ReadMoveInput();
}

// Accepts a diff above -1 and up to 0.08, then shifts the vehicle so that diff would come out at
// 0.08. With distance 0.55 and mRelativePos.y 0.5, diff is 0.05 and y rises by 0.03. A larger diff
// counts as airborne and is left to physics.
void DurvoComponent::GroundSnap() {
    if (!mCollider || mCollider->mShapes.empty() || !mBody) return;
    const ColliderShape& shape = *mCollider->mShapes.front();
    Transform& transform = mOwner->mTransform;
    mGroundRay.mOrigin = shape.mLevelShape ? shape.mRelativePos : transform.mWorldPosition + shape.mRelativePos;

    CollisionSystem* collisions = CollisionSystem::Instance();
    Collider* hit = nullptr;
    const float distance = mGroundRay.CastGroup(collisions->GetGroup(kGroundGroup), &hit);
    const float diff = distance - shape.mRelativePos.y;
    if (!(diff > -1.0f && diff <= kGroundClearance)) return;

    transform.mPosition.y = transform.mPosition.y - diff + kGroundClearance;
    transform.Update();
    // Without this the fall speed gathered so far would keep pulling the vehicle below the height
    // just set.
    mBody->mVelocity.y = 0.0f;
    mBody->mAcceleration.y = 0.0f;
    if (hit) collisions->AddContactPair(mCollider, hit);
}

void DurvoComponent::ReadMoveInput() {
    const glm::vec2 input = InputManager::Instance()->mController ? ReadControllerInput() : ReadKeyboardInput();
    Move(input, FrameDt());
}

glm::vec2 DurvoComponent::ReadControllerInput() {
    const glm::vec2 stick = InputManager::Instance()->mLeftStick;
    mMoving = stick.x != 0.0f || stick.y != 0.0f;
    return stick;
}

glm::vec2 DurvoComponent::ReadKeyboardInput() {
    InputManager* input = InputManager::Instance();
    glm::vec2 move(0.0f);
    // Held only: a key in its first frame does not move the vehicle yet.
    if (input->GetKey(SDLK_w) == Held) move.y = 1.0f;
    else if (input->GetKey(SDLK_s) == Held) move.y = -1.0f;
    // The axes are read apart, so w with d gives (1, 1); with both d and a held, d wins.
    if (input->GetKey(SDLK_d) == Held) move.x = 1.0f;
    else if (input->GetKey(SDLK_a) == Held) move.x = -1.0f;
    mMoving = move.x != 0.0f || move.y != 0.0f;
    return move;
}

glm::vec2 DurvoComponent::Move(const glm::vec2& input, float dt) {
    if (!mBody) return input;
    const bool idle = input.x > -kDeadZone && input.x < kDeadZone && input.y > -kDeadZone && input.y < kDeadZone;
    // Drag needs floor contact, so a vehicle in the air keeps its speed. With mStopDrag 0.9, a
    // frame of 1/30 s keeps 0.9 squared, or 0.81, of the velocity.
    if (idle) {
        // mStopDrag is the share kept over a 60th of a second, whatever the frame rate.
        if (mFloorContacts != 0) mBody->mVelocity *= std::pow(mStopDrag, dt * 60.0f);
        return input;
    }
    // Taken before TurnToward, because turning the body carries the child turret along; the saved
    // heading is put back at the end.
    const glm::quat turretRotation = mTurret ? mTurret->mTransform.mWorldQuat : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 dir = CameraRelativeDirection(input);
    // Normalising drops the stick's strength, so beyond the dead zone a half push drives as hard
    // as a full one. The length test avoids dividing by zero.
    if (glm::length(dir) > 0.0f) dir = glm::normalize(dir);

    TurnToward(dir, dt);
    mBody->mForce += dir * (mFloorContacts != 0 ? mSpeed : mJumpingSpeed) * dt;
    // Steering must not swing the aim.
    if (mTurret && !mOverworld) mTurret->mTransform.SetWorldRotation(turretRotation);
    return input;
}

// Covers a share of the remaining angle each frame, so the turn slows as it nears the heading: dt
// 0.02 with mRotSpeed 5 gives 0.1, a tenth of what is left. A zero direction has no heading and is
// skipped.
void DurvoComponent::TurnToward(const glm::vec3& dir, float dt) {
    if (glm::length(dir) <= 0.0f) return;
    // quatLookAt maps -Z onto its argument, so -dir puts +Z along dir.
    const glm::quat target = glm::quatLookAt(-dir, glm::vec3(0.0f, 1.0f, 0.0f));
    // A long frame turns at most all the way: an unclamped factor would
    // extrapolate past the heading of travel.
    const float factor = std::min(std::max(dt * mRotSpeed, 0.0f), 1.0f);
    Transform& transform = mOwner->mTransform;
    transform.SetWorldRotation(glm::slerp(transform.mWorldQuat, target, factor));
}

// Maps input.y to the camera's forward and input.x to its right, then drops the height. A camera
// pitched 60 degrees down turns (0, 1) into a vector of length 0.5, which is why Move normalises
// the result. Without a usable camera the answer is world +X whatever the input.
glm::vec3 DurvoComponent::CameraRelativeDirection(const glm::vec2& input) const {
    const std::string ownerName = mOwner ? mOwner->mName : "";
    if (!mCamera) {
        std::cout << "mCamera wrong set in DurvoComponent in " << ownerName << std::endl;
        return glm::vec3(1.0f, 0.0f, 0.0f);
    }
    if (!mCamera->GetComponent<Camera>()) {
        std::cout << mCamera->mName << " does not have camera comp DurvoComponent in " << ownerName << std::endl;
        return glm::vec3(1.0f, 0.0f, 0.0f);
    }
    const glm::mat4& rotation = mCamera->mTransform.mRotationMatrix;
    const glm::vec3 forward(rotation * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f));
    const glm::vec3 up(rotation * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    const glm::vec3 right = glm::cross(forward, up);
    return glm::vec3(input.x * right.x + input.y * forward.x, 0.0f, input.x * right.z + input.y * forward.z);
}

void DurvoComponent::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner) return;
    // A count, not a flag: when the vehicle straddles two floor pieces and leaves one, 1 remains
    // and it still counts as grounded.
    if (other->mOwner->mTag.HasTag("Floor")) ++mFloorContacts;
    if (other->mOwner->mTag.HasTag("Checkpoint")) {
        EventDispatcher::Instance()->Trigger(CheckPointSettter(static_cast<int>(other->mOwner->mId)));
    }
}

void DurvoComponent::OnCollisionExit(Collider* other) {
    if (other && other->mOwner && other->mOwner->mTag.HasTag("Floor")) --mFloorContacts;
}

void DurvoComponent::OnDurvoBlockEvent(const DurvoBlockEvent& event) {
    mBlocked = event.mBlock;
    if (!event.mBlock && mMotorSound) mMotorSound->PlaySound();
}

void DurvoComponent::OnTransformDurvoEvent(const TransformDurvoEvent& event) {
    if (!mOwner) return;
    mOwner->mTransform.SetWorldPosition(event.mPosition);
    mOwner->mTransform.SetWorldRotationEuler(event.mRotation);
    if (mTurret) mTurret->mTransform.SetRotationEuler(glm::vec3(0.0f));
    // Put down at rest: a blocked vehicle gets no drag, so the speed it had
    // would carry it away from its place (in the boss fight, onto the
    // rising tiles) while the cinematic plays.
    if (mBody) {
        mBody->mVelocity = glm::vec3(0.0f);
        mBody->mForce = glm::vec3(0.0f);
    }
}

void DurvoComponent::ToJson(Json::Value& value) {
    value["mMineForce"] = mMineForce;
    value["mSpeed"] = mSpeed;
    value["mJumpingSpeed"] = mJumpingSpeed;
    value["mRotSpeed"] = mRotSpeed;
    value["mDashMultiplier"] = mDashMultiplier;
    value["mStopDrag"] = mStopDrag;
    value["mOverworld"] = mOverworld;
}

// A missing key reads as 0 or false and replaces the default: mJumpingSpeed would go from 3000 to
// 0, and mStopDrag from 1 to 0, a dead stop when idle on the floor.
void DurvoComponent::FromJson(Json::Value& value) {
    mMineForce = value["mMineForce"].asFloat();
    mSpeed = value["mSpeed"].asFloat();
    mJumpingSpeed = value["mJumpingSpeed"].asFloat();
    mRotSpeed = value["mRotSpeed"].asFloat();
    mDashMultiplier = value["mDashMultiplier"].asFloat();
    mStopDrag = value["mStopDrag"].asFloat();
    mOverworld = value["mOverworld"].asBool();
}

// ImGui hides the part after ## but uses it in the widget's ID, which keeps labels such as Speed
// apart from equal ones in the same window.
void DurvoComponent::Edit() {
    ImGui::InputFloat("Mine Force##DurvoComponent", &mMineForce, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Speed##DurvoComponent", &mSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Jumping Speed##DurvoComponent", &mJumpingSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Rotation Speed##DurvoComponent", &mRotSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("DashMultiplier##DurvoComponent", &mDashMultiplier, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("StopDrag##DurvoComponent", &mStopDrag, 0.0f, 0.0f, "%.3f");
    ImGui::Checkbox("Overworld##DurvoComponent", &mOverworld);
}
