#include "game/levels/MovingBlock.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"
#include "vexlorengine/physics/Path3D.h"

#include <gtest/gtest.h>

namespace {
class MovingBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectManager::Instance()->CreateRoot();
        FrameRateController::Instance()->mDt = 0.1f;
        block = ObjectManager::Instance()->CreateObject("Block");
        block->AddComponent<Path3D>();  // the default path
        moving = block->AddComponent<MovingBlock>();
        rider = ObjectManager::Instance()->CreateObject("Rider");
        rider->mTransform.SetWorldPosition({0.0f, 5.0f, 0.0f});
        riderCollider = rider->AddComponent<Collider>();
    }
    void TearDown() override { ObjectManager::Instance()->DestroyRoot(); }

    GameObject* block = nullptr;
    MovingBlock* moving = nullptr;
    GameObject* rider = nullptr;
    Collider* riderCollider = nullptr;
};
} // namespace

TEST_F(MovingBlockTest, FollowsItsPathAndCarriesARiderByTheBlocksLastStep) {
    moving->OnCollisionEnter(riderCollider);
    ASSERT_EQ(moving->mRiders.size(), 1u);

    moving->Update();  // the block takes its first step along the path
    const glm::vec3 first = block->mTransform.mWorldPosition;
    const glm::vec3 riderBefore = rider->mTransform.mWorldPosition;
    moving->Update();  // the rider follows that step, the block steps on
    EXPECT_NE(block->mTransform.mWorldPosition, first) << "the block does not follow its path";
    const glm::vec3 carried = rider->mTransform.mWorldPosition - riderBefore;
    EXPECT_NEAR(glm::length(carried - (first - glm::vec3(0.0f))), 0.0f, 1e-4f);
}

TEST_F(MovingBlockTest, OnlyObjectsAboveTheBlockRideAndLeavingEndsTheRide) {
    rider->mTransform.SetWorldPosition({0.0f, -1.0f, 0.0f});
    moving->OnCollisionEnter(riderCollider);
    EXPECT_TRUE(moving->mRiders.empty()) << "a body touching from below is not carried";

    rider->mTransform.SetWorldPosition({0.0f, 1.0f, 0.0f});
    moving->OnCollisionEnter(riderCollider);
    moving->OnCollisionExit(riderCollider);
    EXPECT_TRUE(moving->mRiders.empty());
}

// A rider destroyed on the block (a bullet landing on a lift) reports its
// exit as its object goes, when its handle already reads null.
TEST_F(MovingBlockTest, ARiderDestroyedOnTheBlockIsDroppedAndTheBlockMovesOn) {
    CollisionSystem* system = CollisionSystem::Instance();
    system->mGroups.assign(1, CollisionGroup());
    system->mPairs.assign(1, ColPair{0, 0, true});
    system->mPendingPairs.clear();
    system->mIterations = 1;
    block->AddComponent<Collider>()->AddShape(AABB)->mScale = glm::vec3(4.0f, 1.0f, 4.0f);
    rider->mTransform.SetWorldPosition({0.0f, 0.9f, 0.0f});
    rider->AddComponent<RigidBody>()->mState = Kinematic;
    rider->RemoveComponent<Collider>();  // filed again, with the body, in the fresh groups
    rider->AddComponent<Collider>()->AddShape(AABB)->mScale = glm::vec3(1.0f);
    system->Update();
    ASSERT_EQ(moving->mRiders.size(), 1u) << "the rider's contact was not reported";

    rider->mAlive = false;
    ObjectManager::Instance()->Refresh();
    moving->Update();
    moving->Update();
    EXPECT_TRUE(moving->mRiders.empty());
}
