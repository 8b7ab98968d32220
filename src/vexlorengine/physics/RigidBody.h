#pragma once
/*
 * RigidBody: makes its object move under forces, integrated by the
 * PhysicsSystem's fixed steps. Its state also decides where the object's
 * Collider sits in its collision group: Solid bodies are never moved and
 * count as still; Dynamic bodies fall under mGravity and are pushed out of
 * what they hit; Kinematic bodies move only under the forces code gives
 * them but are still pushed and reflected.
 *
 * Change the state through SetState so that the collider follows. Game code
 * reads and writes mVelocity, mForce, mGravity and mInvMass directly; a
 * force acts during the next step only.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/physics/RigidBodyState.h"

#include <cstddef>
#include <glm/vec3.hpp>

class RigidBody : public Component {
    VEXLOR_COMPONENT(RigidBody, Component)

public:
    ~RigidBody() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    void SetState(int state);
    // One fixed step of length dt; Solid bodies and the bodies of inactive
    // objects are left where they are.
    void Integrate(float dt);

    float mInvMass = 1.0f;
    float mGravity = 49.0f;
    float mDrag = 1.0f;
    // Saved and edited; no computation uses it.
    float mRetribution = 1.0f;
    glm::vec3 mForce{0.0f};
    glm::vec3 mVelocity{0.0f};
    glm::vec3 mAcceleration{0.0f};
    int mState = Solid;

private:
    friend class PhysicsSystem;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    void RefileCollider();

    // Where the physics keeps this body in its list (kNoSlot: not in it).
    std::size_t mBodySlot = kNoSlot;
};
