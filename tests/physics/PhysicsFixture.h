#pragma once
// A fresh level root and a collision system holding "BASIC" alone for every
// test, plus a component that records the collision calls its object gets.
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/PhysicsSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ContactLog : public Component {
    VEXLOR_COMPONENT(ContactLog, Component)

public:
    void OnCollisionEnter(Collider* other) override { Record("Enter", other); }
    void OnCollisionStay(Collider* other) override { Record("Stay", other); }
    void OnCollisionExit(Collider* other) override { Record("Exit", other); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& entry : mCalls) n += entry.rfind(call + " ", 0) == 0 ? 1 : 0;
        return n;
    }
    void Record(const char* call, Collider* other) {
        mCalls.push_back(std::string(call) + " " + (other && other->mOwner ? other->mOwner->mName : "?"));
    }

    std::vector<std::string> mCalls;
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mManager = ObjectManager::Instance();
        mRoot = mManager->CreateRoot();
        mSystem = CollisionSystem::Instance();
        mSystem->mGroups.assign(1, CollisionGroup());
        mSystem->mPairs.assign(1, ColPair{0, 0, true});
        mSystem->mPendingPairs.clear();
        mSystem->mContactCount = 0;
        mSystem->mIterations = 5;
        mSystem->mFileWritable = true;
        PhysicsSystem* physics = PhysicsSystem::Instance();
        physics->mEnabled = true;
        physics->mAccumulator = 0.0;
        physics->mLastTime = 0.0;
    }
    void TearDown() override { mManager->DestroyRoot(); }

    GameObject* Make(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                     const glm::vec3& scale = glm::vec3(1.0f)) {
        GameObject* object = mManager->CreateObject(name);
        object->mTransform.mPosition = position;
        object->mTransform.mScale = scale;
        object->mTransform.Update();
        return object;
    }

    // An object with one shape of the given type and full size (or radius)
    // in group, moving with a RigidBody in state when state is not Solid.
    GameObject* MakeBody(const std::string& name, ColliderType type, const glm::vec3& position, float size,
                         int state, uint64_t group = 0) {
        GameObject* object = Make(name, position);
        object->AddComponent<ContactLog>();
        if (state != Solid) object->AddComponent<RigidBody>()->mState = state;
        Collider* collider = new Collider();
        collider->mCollisionGroup = group;
        object->InsertComponent(std::unique_ptr<Component>(collider));
        collider->Initialize();
        collider->AddShape(type)->mScale = glm::vec3(size);
        return object;
    }

    static Collider* ColliderOf(GameObject* object) { return object->GetComponent<Collider>(); }
    static RigidBody* BodyOf(GameObject* object) { return object->GetComponent<RigidBody>(); }
    static ContactLog* LogOf(GameObject* object) { return object->GetComponent<ContactLog>(); }

    // One Play frame as far as collisions go: the update pass, then the pass.
    void Frame() {
        mManager->Update();
        mSystem->Update();
    }

    ObjectManager* mManager = nullptr;
    GameObject* mRoot = nullptr;
    CollisionSystem* mSystem = nullptr;
};
