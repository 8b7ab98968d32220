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
    // ASSERT ends the test here if the rider was not taken on, since the movement checks below
    // would then mean nothing.
    ASSERT_EQ(moving->mRiders.size(), 1u);

    moving->Update();  // the block takes its first step along the path
    const glm::vec3 first = block->mTransform.mWorldPosition;
    const glm::vec3 riderBefore = rider->mTransform.mWorldPosition;
    moving->Update();  // the rider follows that step, the block steps on
    EXPECT_NE(block->mTransform.mWorldPosition, first) << "the block does not follow its path";
    const glm::vec3 carried = rider->mTransform.mWorldPosition - riderBefore;
    // The block is taken to start at the origin, so its first step equals first. The rider's move
    // during the second Update must match that step, not the one the block makes in the same call.
    EXPECT_NEAR(glm::length(carried - (first - glm::vec3(0.0f))), 0.0f, 1e-4f);
}

TEST_F(MovingBlockTest, OnlyObjectsAboveTheBlockRideAndLeavingEndsTheRide) {
    // The rider is moved before the contact is reported, because its height at that moment decides
    // whether it rides: -1 is refused here.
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

// Two bullets of the same name on the block: the one that goes takes its
// entry with it, rather than handing it to the other (carried twice).
TEST_F(MovingBlockTest, AGoneRiderIsNotReplacedByAnotherOfItsName) {
    GameObject* first = ObjectManager::Instance()->CreateObject("DurvoBullet");
    GameObject* second = ObjectManager::Instance()->CreateObject("DurvoBullet");
    for (GameObject* bullet : {first, second}) {
        bullet->mTransform.SetWorldPosition({0.0f, 2.0f, 0.0f});
        moving->OnCollisionEnter(bullet->AddComponent<Collider>());
    }
    first->mAlive = false;
    ObjectManager::Instance()->Refresh();
    moving->Update();  // the block's first step
    const glm::vec3 before = second->mTransform.mWorldPosition;
    const glm::vec3 blockBefore = block->mTransform.mWorldPosition;
    moving->Update();
    EXPECT_EQ(moving->mRiders.size(), 1u);
    EXPECT_NEAR(glm::length(second->mTransform.mWorldPosition - before - (blockBefore - glm::vec3(0.0f))), 0.0f, 1e-4f)
        << "carried by more than the block's step";
}

namespace {
struct Heading {
    float mDegrees;
    float mTilt;  // radians about the rider's own x: a body rocking on the block
};
class MovingBlockHeadingTest : public MovingBlockTest, public ::testing::WithParamInterface<Heading> {};

glm::quat HeadingRotation(const Heading& h) {
    return glm::angleAxis(glm::radians(h.mDegrees), glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(h.mTilt, glm::vec3(1.0f, 0.0f, 0.0f));
}

// Rotations equal up to the sign of the quaternion.
float RotationError(const glm::quat& a, const glm::quat& b) { return 1.0f - std::abs(glm::dot(a, b)); }
} // namespace

// A lift carries the vehicle up a shaft heading along +x, a quarter turn
// round, where Euler angles lock; a rider turned through them came out
// facing back along -x, upside down, with its turret and the camera behind
// it.
TEST_P(MovingBlockHeadingTest, ASlidingBlockLeavesItsRidersHeadingAlone) {
    const glm::quat start = HeadingRotation(GetParam());
    rider->mTransform.SetWorldRotation(start);
    GameObject* turret = ObjectManager::Instance()->CreateObject("Turret");
    rider->SetParent(turret);
    turret->mTransform.mPosition = glm::vec3(0.0f, 1.1f, 0.0f);
    turret->mTransform.Update();
    const glm::vec3 forward = turret->mTransform.mForward;
    moving->OnCollisionEnter(riderCollider);

    for (int frame = 0; frame < 200; ++frame) moving->Update();

    EXPECT_LT(RotationError(rider->mTransform.mWorldQuat, start), 1e-6f);
    EXPECT_GT(glm::dot(turret->mTransform.mForward, forward), 0.9999f) << "the turret turned on the ride";
}

TEST_P(MovingBlockHeadingTest, ATurningBlockTurnsItsRidersByItsOwnTurn) {
    const glm::quat start = HeadingRotation(GetParam());
    rider->mTransform.SetWorldRotation(start);
    moving->Initialize();
    moving->OnCollisionEnter(riderCollider);
    const glm::quat step = glm::angleAxis(0.015f, glm::vec3(0.0f, 1.0f, 0.0f));

    for (int frame = 0; frame < 100; ++frame) {
        block->mTransform.SetWorldRotation(step * block->mTransform.mWorldQuat);
        moving->Update();
    }

    // Each update passes on the turn made since the one before.
    const glm::quat expected = glm::angleAxis(0.015f * 100.0f, glm::vec3(0.0f, 1.0f, 0.0f)) * start;
    EXPECT_LT(RotationError(rider->mTransform.mWorldQuat, expected), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Headings, MovingBlockHeadingTest,
                         ::testing::Values(Heading{0.0f, 0.0f}, Heading{90.0f, 0.0f}, Heading{90.0f, 0.01f},
                                           Heading{89.99f, 0.01f}, Heading{90.01f, 0.01f}, Heading{-90.0f, 0.01f},
                                           Heading{180.0f, 0.01f}));
