/*
 * Follows a flying turret from sleep to removal. It starts disabled and without a state; the
 * player touching its activator enables it and starts GoingUp, which hands over to ChasePlayer at
 * the set height. Five player bullets lead to FlyingTurretDeath, and two seconds later the object
 * is gone. Tests reach a phase by running frames, sixty to the second, then set clocks and call
 * contact handlers directly. Their frame counts stay a few frames clear of each change of state.
 */
#include "EnemyFixture.h"
#include "game/actors/ChasePlayer.h"
#include "game/actors/FlyingEnemyActivator.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/GoingUp.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBullet.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/ModelRenderer.h"

namespace {

// A sleeping flying turret 30 units in front of the vehicle with its
// activator, its explosion and its visible parts.
class FlyingTurretTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        BuildDurvo(glm::vec3(0.0f, 0.0f, 0.0f));
        mBody->SetState(Solid);
        mObject = Make("FlyingTurret", nullptr, glm::vec3(0.0f, 2.0f, -30.0f));
        Attach<RigidBody>(mObject, [](RigidBody& b) {
            b.mState = Kinematic;
            b.mGravity = 0.0f;
        });
        mOwnCollider = AddBox(mObject, 5, glm::vec3(1.0f));
        mModel = Attach<ModelRenderer>(mObject);
        mExplosion = AddParticles(Make("Explosion", mObject), false);
        mCannonModel = Attach<ModelRenderer>(Make("TurretCannon", mObject));
        GameObject* helmet = Make("Helmet", mObject);
        // The helix hangs one level deeper than the cannon, so hiding the turret's parts must
        // reach past its direct children.
        mHelixModel = Attach<ModelRenderer>(Make("Helix", helmet));
        mActivatorObject = Make("Activator", mObject);
        mActivatorCollider = AddBox(mActivatorObject, 10, glm::vec3(5.0f));
        mActivator = Attach<FlyingEnemyActivator>(mActivatorObject);
        // The settings go in as JSON before AwakeAll, the way a level file would supply them. The
        // screw is turned off because the fixture does not load its archetype.
        mTurret = Attach<FlyingTurret>(mObject, [](FlyingTurret& t) {
            Json::Value settings;
            settings["mHeight"] = 6.0;
            settings["mChasePlayer"]["mRadius"] = 10.0;
            settings["mDropsScrew"] = false;
            t.FromJson(settings);
        });
        mManager->AwakeAll();
    }

    // Gives an empty string while the machine has no current state, which is how a sleeping turret
    // shows up in the tests.
    std::string State() const {
        return mTurret->mMachine.mCurrentState ? mTurret->mMachine.mCurrentState->mName : std::string();
    }
    int BulletsInFlight() const {
        int count = 0;
        for (const PoolSlot& slot : mTurret->mBulletPool->mSlots) count += slot.inUse ? 1 : 0;
        return count;
    }
    void WakeAndClimb() {
        mActivator->OnCollisionEnter(mCollider);
        // The climb takes 120 frames; five more leave room for the switch to the chase.
        Frames(125);
        ASSERT_EQ(State(), "ChasePlayer");
    }

    GameObject* mObject = nullptr;
    Collider* mOwnCollider = nullptr;
    ModelRenderer* mModel = nullptr;
    ModelRenderer* mCannonModel = nullptr;
    ModelRenderer* mHelixModel = nullptr;
    ParticleSystem* mExplosion = nullptr;
    GameObject* mActivatorObject = nullptr;
    Collider* mActivatorCollider = nullptr;
    FlyingEnemyActivator* mActivator = nullptr;
    FlyingTurret* mTurret = nullptr;
};

}  // namespace

TEST_F(FlyingTurretTest, UntouchedItSleepsWithItsComponentDisabled) {
    EXPECT_FALSE(mTurret->mEnabled);
    EXPECT_FLOAT_EQ(mTurret->mLife, 100.0f);
    EXPECT_EQ(mTurret->mBulletPool->mSlots.size(), 2u);
    Frames(120);
    // Exact equality is meant: in two seconds asleep it must not drift at all.
    EXPECT_EQ(mObject->mTransform.mWorldPosition, glm::vec3(0.0f, 2.0f, -30.0f));
    EXPECT_EQ(State(), "");
}

TEST_F(FlyingTurretTest, OnlyThePlayerWakesItAndTheActivatorFiresOnce) {
    // The rock is in the player's collision group, so the group alone would let it through and the
    // activator has to tell them apart itself.
    mActivator->OnCollisionEnter(Toucher("Rock", "", 1));
    EXPECT_FALSE(mTurret->mEnabled);
    mActivator->OnCollisionEnter(mCollider);
    EXPECT_TRUE(mTurret->mEnabled);
    EXPECT_EQ(State(), "GoingUp");
    EXPECT_FALSE(mActivatorCollider->mEnabled);
}

TEST_F(FlyingTurretTest, WokenItClimbsToItsHeightAboveTheVehicleInTwoSecondsThenHovers) {
    mActivator->OnCollisionEnter(mCollider);
    Frames(60);
    // It climbs from 2 to 6 in two seconds, so after one second it is at 4.
    EXPECT_NEAR(mObject->mTransform.mWorldPosition.y, 4.0f, 0.2f) << "half way at one second";
    Frames(60);
    EXPECT_NEAR(mObject->mTransform.mWorldPosition.y, 6.0f, 0.1f);
    Frames(5);
    EXPECT_EQ(State(), "ChasePlayer");
    // Ten seconds give it time to close in from 30 units away and settle at its radius.
    Frames(600);
    const glm::vec3 position = mObject->mTransform.mWorldPosition;
    // The hover point is kept apart from the real position, which swings up to 3 units above and
    // below it. Radius and height are therefore checked on the point, not on the object.
    const glm::vec3 hover = static_cast<ChasePlayer*>(mTurret->mMachine.GetState("ChasePlayer"))->mHoverPoint;
    // The radius is measured along the slant from the vehicle, so at height
    // 6 it settles 8 units out on the ground plane.
    EXPECT_NEAR(glm::length(hover), 10.0f, 0.5f) << "it hovers at its radius around the vehicle";
    EXPECT_NEAR(hover.y, 6.0f, 0.5f);
    EXPECT_NEAR(position.y, hover.y, 3.01f) << "bobbing around its hover point";
    // The vehicle stands at the origin, so the negated position points at it. A dot product over
    // 0.9 allows about 25 degrees of error.
    EXPECT_GT(glm::dot(mObject->mTransform.mForward, glm::normalize(-position)), 0.9f) << "facing the vehicle";
}

TEST_F(FlyingTurretTest, ItFiresEveryFourSecondsAndSkipsAShotWithBothBulletsInFlight) {
    WakeAndClimb();
    auto* chase = static_cast<ChasePlayer*>(mTurret->mMachine.GetState("ChasePlayer"));
    // One frame adds about 0.017, which takes the clock just past 4 and fires a shot without a
    // four second wait.
    chase->mShotClock = 3.99f;
    Frame();
    ASSERT_EQ(BulletsInFlight(), 1);
    for (const PoolSlot& slot : mTurret->mBulletPool->mSlots) {
        if (!slot.inUse) continue;
        TurretBullet* bullet = slot.object->GetComponent<TurretBullet>();
        EXPECT_FLOAT_EQ(bullet->mSpeed, 100.0f);
        EXPECT_EQ(bullet->mTurret, nullptr) << "its bullets never steer";
        // A bullet that stands still and has a long life cannot hit anything or expire, so its
        // slot stays in use for the next shots.
        bullet->mSpeed = 0.0f;
        bullet->mLifeTime = 100.0f;
    }
    chase->mShotClock = 3.99f;
    Frame();
    ASSERT_EQ(BulletsInFlight(), 2);
    // Both bullets are frozen again, because the second was fired at full speed by the last frame.
    for (const PoolSlot& slot : mTurret->mBulletPool->mSlots) {
        slot.object->GetComponent<TurretBullet>()->mSpeed = 0.0f;
        slot.object->GetComponent<TurretBullet>()->mLifeTime = 100.0f;
    }
    chase->mShotClock = 3.99f;
    Frame();
    EXPECT_EQ(BulletsInFlight(), 2);
    // The clock starts over even though no slot was free. Otherwise it would still be above 4 and
    // fire as soon as a bullet came back.
    EXPECT_LT(chase->mShotClock, 0.1f) << "a skipped shot waits another four seconds";
}

TEST_F(FlyingTurretTest, TouchingAFloorItClimbsAtThirtyUnitsPerSecond) {
    WakeAndClimb();
    auto* chase = static_cast<ChasePlayer*>(mTurret->mMachine.GetState("ChasePlayer"));
    Collider* floor = Toucher("Ground", "Floor", 3);
    // One call is enough: the contact is remembered until OnCollisionExit clears it. Half a second
    // at 30 units per second then gives the 15 units expected below.
    mTurret->OnCollisionStay(floor);
    const float before = chase->mHoverPoint.y;
    Frames(30);
    EXPECT_NEAR(chase->mHoverPoint.y - before, 15.0f, 0.1f);
    mTurret->OnCollisionExit(floor);
    EXPECT_FALSE(chase->mOnFloor);
}

TEST_F(FlyingTurretTest, FiveBulletsDestroyItAndMineBlastsDoNot) {
    WakeAndClimb();
    // The loss is a share of the maximum life, as a mine blast would take it. With a maximum of 0
    // the share is 0, and the life stays at 100.
    mTurret->mLife -= 0.5f * mTurret->mMaxLife;
    mTurret->OnDamaged();
    EXPECT_FLOAT_EQ(mTurret->mLife, 100.0f) << "its maximum life stays 0";
    for (int i = 0; i < 4; ++i) mTurret->OnCollisionEnter(PlayerBullet());
    Frame();
    EXPECT_EQ(State(), "ChasePlayer");
    EXPECT_TRUE(mOwnCollider->mEnabled);
    mTurret->OnCollisionEnter(PlayerBullet());
    // The collider goes off inside the fifth contact call, before any frame runs.
    EXPECT_FALSE(mOwnCollider->mEnabled);
    Frame();
    EXPECT_EQ(State(), "FlyingTurretDeath");
    EXPECT_TRUE(mExplosion->mEnabled);
    EXPECT_FALSE(mModel->mVisible);
    EXPECT_FALSE(mCannonModel->mVisible);
    EXPECT_FALSE(mHelixModel->mVisible);
    // With the frame above this makes 116, just short of the 120 that two seconds take; the next
    // ten go past it. The turret is looked up by name because its pointers may no longer be valid
    // once it is removed.
    Frames(115);
    EXPECT_FALSE(ObjectsNamed("FlyingTurret").empty());
    Frames(10);
    EXPECT_TRUE(ObjectsNamed("FlyingTurret").empty()) << "it dies two seconds after blowing apart";
}

TEST_F(FlyingTurretTest, ItsSettingsRoundTripAndFeedItsChase) {
    Json::Value value;
    mTurret->ToJson(value);
    EXPECT_FLOAT_EQ(value["mHeight"].asFloat(), 6.0f);
    EXPECT_FLOAT_EQ(value["mChasePlayer"]["mRadius"].asFloat(), 10.0f);
    EXPECT_FALSE(value["mDropsScrew"].asBool());
    // The height is set on the turret but used by its chase state, so this checks that the value
    // was handed on.
    EXPECT_FLOAT_EQ(static_cast<ChasePlayer*>(mTurret->mMachine.GetState("ChasePlayer"))->mHeight, 6.0f);
}

TEST_F(FlyingTurretTest, ShotDownAsleepItBlowsApartDiesAndItsActivatorDoesNotRaiseIt) {
    // The component is still disabled here. The fifth bullet enables it and goes straight to the
    // death state, without the climb.
    for (int i = 0; i < 5; ++i) mTurret->OnCollisionEnter(PlayerBullet());
    EXPECT_EQ(State(), "FlyingTurretDeath");
    EXPECT_TRUE(mTurret->mEnabled) << "it wakes to blow apart";
    EXPECT_FALSE(mModel->mVisible);
    Frame();
    mActivator->OnCollisionEnter(mCollider);
    EXPECT_EQ(State(), "FlyingTurretDeath") << "a turret shot down is not woken again";
    Frames(125);
    EXPECT_TRUE(ObjectsNamed("FlyingTurret").empty());
}

TEST_F(FlyingTurretTest, ItsScrewRidesHiddenAndIsThrownOutWhereItBlewApart) {
    // The archetype must be loaded before the turret wakes, since the drop already exists right
    // after AwakeAll.
    LoadArchetype("DroppedCollectible");
    GameObject* object = Make("ScrewTurret", nullptr, glm::vec3(20.0f, 2.0f, -30.0f));
    AddBox(object, 5, glm::vec3(1.0f));
    FlyingTurret* turret = Attach<FlyingTurret>(object, [](FlyingTurret& t) {
        Json::Value settings;
        settings["mHeight"] = 6.0;
        settings["mDropsScrew"] = true;
        t.FromJson(settings);
    });
    mManager->AwakeAll();
    GameObject* drop = turret->mDroppedCollectible;
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(drop->GetComponent<ModelRenderer>()->mVisible) << "no screw hangs where the turret sleeps";
    // This turret has no activator, so it is woken by a direct call.
    turret->WakeUp();
    Frames(125);
    // Copied now, because the turret no longer exists when the drop's place is compared with it.
    const glm::vec3 blown = object->mTransform.mWorldPosition;
    ASSERT_GT(blown.y, 5.0f) << "it climbed away from where it slept";
    for (int i = 0; i < 5; ++i) turret->OnCollisionEnter(PlayerBullet());
    // At 119 frames the two seconds are not quite over and the screw is still hidden. Two more
    // remove the turret, while the screw outlives it, visible and moved by physics.
    Frames(119);
    EXPECT_FALSE(drop->GetComponent<ModelRenderer>()->mVisible);
    Frames(2);
    ASSERT_TRUE(ObjectsNamed("ScrewTurret").empty());
    EXPECT_TRUE(drop->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_EQ(drop->GetComponent<RigidBody>()->mState, Dynamic);
    EXPECT_LT(glm::distance(drop->mTransform.mWorldPosition, blown), 4.0f) << "thrown out where it blew apart";
}
