#include "vexlorengine/physics/RigidBody.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/PhysicsSystem.h"

#include <imgui.h>
#include <iostream>

const std::map<int, std::string>& RigidBodyStateNames() {
    static const std::map<int, std::string> names = {{Solid, "Solid"}, {Dynamic, "Dynamic"}, {Kinematic, "Kinematic"}};
    return names;
}

RigidBody::~RigidBody() {
    PhysicsSystem::Instance()->RemoveBody(this);
    // Without its body the object is still: its collider must not stay in
    // the moving list. During the object's own destruction the collider is
    // already gone (it comes first in the map) and nothing is found; asking
    // the object, not every live collider, keeps that constant.
    if (!mOwner) return;
    if (Collider* collider = mOwner->GetComponent<Collider>()) {
        CollisionSystem::Instance()->ChangeColliderState(collider, Solid, collider->mCollisionGroup);
    }
}

void RigidBody::Initialize() { PhysicsSystem::Instance()->AddBody(this); }

void RigidBody::ToJson(Json::Value& value) {
    value["mInvMass"] = mInvMass;
    value["mGravity"] = mGravity;
    value["mRetribution"] = mRetribution;
    value["mDrag"] = mDrag;
    value["mState"] = mState;
}

void RigidBody::FromJson(Json::Value& value) {
    try {
        // The const operator[] adds no missing keys to the document; a missing key reads as null,
        // so a number becomes 0, not the field's default.
        const Json::Value& in = value;
        mInvMass = in["mInvMass"].asFloat();
        mGravity = in["mGravity"].asFloat();
        mRetribution = in["mRetribution"].asFloat();
        mDrag = in["mDrag"].asFloat();
        mState = in["mState"].asInt();
    } catch (const Json::Exception& exception) {
        std::cout << "ERROR: RigidBody FromJson: " << exception.what() << std::endl;
    }
    RefileCollider();
}

void RigidBody::SetState(int state) {
    mState = state;
    RefileCollider();
}

void RigidBody::RefileCollider() {
    if (!mOwner) return;
    if (Collider* collider = mOwner->GetComponent<Collider>()) {
        CollisionSystem::Instance()->ChangeColliderState(collider, mState, collider->mCollisionGroup);
    }
}

void RigidBody::Integrate(float dt) {
    if (mState == Solid || !mOwner) return;
    // An inactive object's colliders are off, so falling on would carry it
    // through every floor before it wakes; its body waits with it. A force
    // still lasts one step only.
    if (!mOwner->mActive) {
        mForce = glm::vec3(0.0f);
        return;
    }
    if (mState == Dynamic) mForce.y -= mGravity;
    mAcceleration = mForce * mInvMass;
    mVelocity = (mVelocity + mAcceleration * dt) * mDrag;
    Transform& transform = mOwner->mTransform;
    transform.mPosition += mVelocity * dt + 0.5f * mAcceleration * dt * dt;
    transform.Update();
    mForce = glm::vec3(0.0f);
}

void RigidBody::Edit() {
    ImGui::InputFloat("Inverse Mass", &mInvMass, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Gravity", &mGravity, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Drag", &mDrag, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Retribution", &mRetribution, 0.0f, 0.0f, "%.3f");
    ImGui::Text("Current Velocity: ");
    ImGui::SameLine();
    ImGui::Text("X: %f Y: %f Z: %f", mVelocity.x, mVelocity.y, mVelocity.z);
    ImGui::Text("Current Acceleration: ");
    ImGui::SameLine();
    ImGui::Text("X: %f Y: %f Z: %f", mAcceleration.x, mAcceleration.y, mAcceleration.z);
    const auto& names = RigidBodyStateNames();
    const auto current = names.find(mState);
    // A state outside the map, as a file may hold, shows an empty label.
    if (ImGui::BeginCombo("State", current != names.end() ? current->second.c_str() : "")) {
        for (const auto& entry : names) {
            if (entry.first == mState) continue;
            if (ImGui::Selectable(entry.second.c_str())) SetState(entry.first);
        }
        ImGui::EndCombo();
    }
    if (ImGui::Button("Reset")) {
        mForce = glm::vec3(0.0f);
        mVelocity = glm::vec3(0.0f);
    }
}
