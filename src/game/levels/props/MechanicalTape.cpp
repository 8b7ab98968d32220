/*
 * Pushes bodies in contact along the belt and scrolls the belt texture. Awake takes the direction
 * from the owner's forward axis; OnCollisionStay adds force along it and Update advances the
 * UniformTape timer, both with the sign that m_forward sets. In the editor the direction is taken
 * again on every EditorUpdate and drawn as a line with a sphere at its tip.
 */
#include "game/levels/props/MechanicalTape.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/graphics/UniformTape.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <imgui.h>

void MechanicalTape::Awake() {
    TakeDirection();
    UniformTape* tape = mOwner->GetComponent<UniformTape>();
    // The belt shader repeats its texture xSubdivisions times; none is no belt.
    if (tape && mSubdivisions > 0) tape->mXSubdivisions = mSubdivisions;
}

void MechanicalTape::TakeDirection() { mDirection = mOwner->mTransform.mForward * Sign(); }

void MechanicalTape::Update() {
    if (UniformTape* tape = mOwner->GetComponent<UniformTape>()) tape->mTimer += FrameDt() * mAnimationVelocity * Sign();
}

void MechanicalTape::OnCollisionStay(Collider* other) {
    RigidBody* body = other && other->mOwner ? other->mOwner->GetComponent<RigidBody>() : nullptr;
    // The push of a 60th of a second, in proportion to the frame: the force
    // gathers until the next physics step, so frames faster than that
    // would otherwise push harder and slower ones less.
    if (body) body->mForce += m_velocity * mDirection * (FrameDt() * kReferenceFramesPerSecond);
}

void MechanicalTape::EditorUpdate() {
    TakeDirection();
    DrawDirection();
}

void MechanicalTape::DrawDirection() const {
    const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);
    const float length = glm::length(mDirection);
    const glm::vec3 n = length > 0.0f ? mDirection / length : glm::vec3(0.0f);
    const Transform& transform = mOwner->mTransform;
    // The line begins 2 units behind the centre and ends 1 unit past it, raised above it by the
    // object's Y scale plus 2.
    const glm::vec3 start = transform.mWorldPosition + glm::vec3(0.0f, transform.mWorldScale.y + 2.0f, 0.0f) - 2.0f * n;
    LineRenderer* lines = LineRenderer::Instance();
    lines->AddLine(start, start + 3.0f * n, green);
    lines->DrawWireSphere(start + 3.0f * n, 0.3f, green);
}

void MechanicalTape::Edit() {
    PropInspector::FloatField("Velocity", m_velocity);
    PropInspector::FloatField("Animation Velocity", mAnimationVelocity);
    int subdivisions = mSubdivisions;
    // Edited through a copy, so that a typed 0 or negative number does not reach mSubdivisions.
    if (ImGui::InputInt("Subdivisions", &subdivisions, 1, 100) && subdivisions > 0) mSubdivisions = subdivisions;
    ImGui::Checkbox("Forward", &m_forward);
}

void MechanicalTape::ToJson(Json::Value& value) {
    value["m_velocity"] = m_velocity;
    value["mAnimationVelocity"] = mAnimationVelocity;
    value["mSubdivisions"] = static_cast<Json::UInt>(mSubdivisions);
    value["m_forward"] = m_forward;
}

void MechanicalTape::FromJson(Json::Value& value) {
    const char* owner = "MechanicalTape";
    ReadEnemyFloat(value, "m_velocity", m_velocity, owner);
    ReadEnemyFloat(value, "mAnimationVelocity", mAnimationVelocity, owner);
    // Starts from the current value, which therefore stays if the read leaves it alone; 0 is
    // accepted here and makes Awake keep the tape's own count.
    int subdivisions = mSubdivisions;
    ReadPropInt(value, "mSubdivisions", subdivisions, owner);
    if (subdivisions >= 0) {
        mSubdivisions = subdivisions;
    } else {
        std::cout << "ERROR: " << owner << ": mSubdivisions is negative" << std::endl;
    }
    ReadEnemyBool(value, "m_forward", m_forward, owner);
}
