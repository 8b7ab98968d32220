/*
 * Each frame the turret is first eased upright against the body's up axis and then yawed around
 * that same axis, so the correction leaves the heading to the player's input. The yaw comes from
 * the right stick with a controller and otherwise from the pointer's offset from the window
 * centre. A block event, subscribed to for the component's whole lifetime, switches it off and on.
 */
#include "game/actors/DurvoTurretComponent.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/PointerPosition.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include <imgui.h>

DurvoTurretComponent::DurvoTurretComponent() {
    korb::Listen(this, mHandlers, &DurvoTurretComponent::OnDurvoBlockEvent);
}

DurvoTurretComponent::~DurvoTurretComponent() { korb::StopListening<DurvoBlockEvent>(this); }

void DurvoTurretComponent::Update() {
    if (!mOwner) return;
    KeepUpright();
    const float angle = YawAngle(FrameDt());
    if (angle != 0.0f) mOwner->mTransform.RotateWorldAxis(angle, BodyUp());
}

glm::vec3 DurvoTurretComponent::BodyUp() const {
    return mOwner->mParent ? mOwner->mParent->mTransform.mUp : glm::vec3(0.0f, 1.0f, 0.0f);
}

void DurvoTurretComponent::KeepUpright() {
    Transform& transform = mOwner->mTransform;
    const glm::vec3 up = BodyUp();
    const glm::vec3 forward = transform.mForward;
    // Takes out the part of forward that lies along up: with up (0, 1, 0), a forward of (0.6, 0.8,
    // 0) leaves (0.6, 0, 0). A forward parallel to up leaves no heading to keep, so that frame is
    // skipped.
    const glm::vec3 flat = forward - glm::dot(forward, up) * up;
    if (glm::length(flat) <= 0.0f) return;
    // quatLookAt maps -Z onto its argument, so -flat puts +Z along it.
    const glm::quat target = glm::quatLookAt(-glm::normalize(flat), up);
    transform.SetWorldRotation(glm::slerp(transform.mWorldQuat, target, kUprightFactor));
}

float DurvoTurretComponent::YawAngle(float dt) const {
    InputManager* input = InputManager::Instance();
    // The stick sets a turning rate, hence the frame time: x 1, dt 0.02, maxRotSpeed 4 and
    // sensibility 1 give -0.02.
    if (input->mController) return input->mRightStick.x * dt * maxRotSpeed * -0.25f * mSensibility;
    const float off = static_cast<float>(PointerPosition::Read().x - WindowSettings::Instance()->mWidth / 2);
    // Offsets within half a pixel of the centre count as centred and give no yaw.
    if (off < -0.5f || off > 0.5f) return -DurvoCannonComponent::MouseAimAngle(off, mMouseFactor);
    return 0.0f;
}

void DurvoTurretComponent::OnDurvoBlockEvent(const DurvoBlockEvent& event) {
    mBlocked = event.mBlock;
    mEnabled = !event.mBlock;
}

void DurvoTurretComponent::ToJson(Json::Value& value) {
    value["maxRotSpeed"] = maxRotSpeed;
    value["mSensibility"] = mSensibility;
}

void DurvoTurretComponent::FromJson(Json::Value& value) {
    maxRotSpeed = value["maxRotSpeed"].asFloat();
    mSensibility = value["mSensibility"].asFloat();
}

void DurvoTurretComponent::Edit() {
    ImGui::InputFloat("RotationSpeed", &maxRotSpeed, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Sensibility X", &mSensibility, 0.0f, 0.0f, "%.3f");
}
