/*
 * Takes a ground turret through its states: patrol, turning to the vehicle, attack, return and
 * death, and checks the pooled bullets it fires. The turret finds the vehicle with a distance
 * limit and an aim ray, so tests steer it by moving the vehicle, switching off its collider or
 * choosing a tiny attack distance. Time is counted in frames, 60 to the second, and limits are set
 * a few frames to either side of the expected moment. Tests that build several turrets remove the
 * old base and run a frame before the next.
 */
#include "EnemyFixture.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBody.h"
#include "game/actors/TurretBullet.h"
#include "game/actors/TurretPatrol.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/ModelRenderer.h"

namespace {

// A turret 15 units in front of the vehicle (looking at it along +z), on a
// body without a path. No floor: the vehicle stands still as a solid body,
// so the aim ray sees the vehicle and nothing else.
class TurretTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        BuildDurvo(glm::vec3(0.0f, 0.0f, 0.0f));
        mBody->SetState(Solid);
    }

    // An attack distance of 0.5 keeps the turret on patrol, as the vehicle is 15 units away. The
    // default of 40 lets it attack.
    Turret* MakeTurret(float distance2Attack = 40.0f, bool homing = false) {
        mBase = Make("TurretBase", nullptr, glm::vec3(0.0f, 0.0f, -15.0f));
        mMover = Attach<TurretBody>(mBase);
        mTurretObject = Make("Turret", mBase, glm::vec3(0.0f, 1.0f, 0.0f));
        AddBox(mTurretObject, 5, glm::vec3(1.0f));
        GameObject* gun = Make("Gun", mTurretObject, glm::vec3(0.0f, 0.0f, 1.0f));
        Make("Muzzle", gun, glm::vec3(0.0f, 0.0f, 1.0f));
        // The death particles hang on the base and not on the turret, so they can go on playing
        // once the turret object is removed.
        mDeathParticles = AddParticles(Make("TurretDeathParticles", mBase), false);
        mEnemy = Attach<Turret>(mTurretObject, [&](Turret& t) {
            t.mPatrolSpeed = 30.0f;
            t.mPatrolAngleLimit = 60.0f;
            t.mAttackTime = 1.0f;
            t.mBulletSpeed = 20.0f;
            t.mBulletLifeTime = 0.5f;
            t.mAngleLimit = 30.0f;
            t.mDistance2Attack = distance2Attack;
            t.mTargetTime = 2.0f;
            t.mHomingBullets = homing;
        });
        mManager->AwakeAll();
        return mEnemy;
    }

    std::string State() const { return mEnemy->CurrentStateName(); }
    // A slot counts until its bullet is given back, so a bullet that has burst but not yet
    // returned is still included.
    int BulletsInFlight() const {
        int count = 0;
        for (const PoolSlot& slot : mEnemy->mBulletPool->mSlots) count += slot.inUse ? 1 : 0;
        return count;
    }
    // Steps frames until the state is reached or the limit runs out. A failed assertion ends only
    // this helper, not the calling test.
    void RunUntilState(const std::string& name, int limit = 300) {
        FramesWhile(limit, [&] { return State() != name; });
        ASSERT_EQ(State(), name);
    }
    // Calls the contact callback directly, so a hit needs neither aim nor a physics step.
    void HitWithBullet() { mEnemy->OnCollisionEnter(PlayerBullet()); }

    GameObject* mBase = nullptr;
    TurretBody* mMover = nullptr;
    GameObject* mTurretObject = nullptr;
    ParticleSystem* mDeathParticles = nullptr;
    Turret* mEnemy = nullptr;
};

}  // namespace

TEST_F(TurretTest, ItIsBuiltWithItsFiveStatesAndAFullLife) {
    MakeTurret();
    EXPECT_EQ(mEnemy->mMachine.mStates.size(), 5u);
    // The states exist after awakening, but none is entered until the first frame runs.
    EXPECT_EQ(State(), "");
    EXPECT_FLOAT_EQ(mEnemy->mLife, 100.0f);
    EXPECT_FLOAT_EQ(mEnemy->mMaxLife, 100.0f);
    EXPECT_EQ(mEnemy->mBulletPool->mSlots.size(), 5u);
    EXPECT_EQ(mEnemy->mTarget, mDurvo);
}

TEST_F(TurretTest, ThePatrolReversesAfterItsAngleLimitAndSlowsAtTheEndsUnlessInCircle) {
    struct Case {
        bool inCircle;
        int minFrames;
        int maxFrames;
    };
    // 60 degrees at 30 degrees per second take 2 s flat out; the slow ends
    // take longer.
    const Case cases[] = {{true, 118, 122}, {false, 150, 400}};
    for (const Case& c : cases) {
        MakeTurret(0.5f);   // the vehicle is never close enough to be spotted
        mEnemy->mPatrolInCircle = c.inCircle;
        auto* patrol = static_cast<TurretPatrol*>(mEnemy->mMachine.GetState("TurretPatrol"));
        int frames = 0;
        // The cap of 500 frames ends the loop if the sweep never turns, and the upper bound below
        // then reports it.
        while (patrol->mSweepDirection == 1 && frames < 500) {
            Frame();
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames) << c.inCircle;
        EXPECT_LE(frames, c.maxFrames) << c.inCircle;
        EXPECT_EQ(State(), "TurretPatrol");
        // The old turret is removed and a frame is run, so that it does not take part in the next
        // case.
        mBase->mAlive = false;
        Frame();
    }
}

TEST_F(TurretTest, ItSpotsTheVehicleTurnsToItAndFiresAtItsRateWithFivePooledBullets) {
    MakeTurret();
    Frame();
    EXPECT_EQ(State(), "TurretPatrol");
    RunUntilState("TargetDurvo", 5);
    RunUntilState("AttackPlayer", 40);   // 1 / mTargetTime = 0.5 s
    EXPECT_EQ(BulletsInFlight(), 0);
    // With one shot per second, half a period is 30 frames. After 28 nothing may have left, and
    // after 32 the first bullet must be out.
    Frames(28);
    EXPECT_EQ(BulletsInFlight(), 0) << "the first shot comes after half a period";
    Frames(4);
    ASSERT_EQ(BulletsInFlight(), 1);
    GameObject* bullet = nullptr;
    for (const PoolSlot& slot : mEnemy->mBulletPool->mSlots) {
        if (slot.inUse) bullet = slot.object;
    }
    TurretBullet* shot = bullet->GetComponent<TurretBullet>();
    EXPECT_GT(shot->mDirection.z, 0.9f) << "aimed at the vehicle";
    EXPECT_FLOAT_EQ(shot->mSpeed, 20.0f);
    EXPECT_TRUE(bullet->GetComponent<Collider>()->mEnabled);
    // The second shot is due at frame 90 of the attack. This reaches frame 82 and the next step
    // frame 97. The first bullet lives only half a second but still counts at frame 97, since its
    // slot is not free as soon as its flight ends.
    Frames(50);
    EXPECT_EQ(BulletsInFlight(), 1) << "one shot per second";
    Frames(15);
    EXPECT_EQ(BulletsInFlight(), 2);
}

TEST_F(TurretTest, WithEveryBulletInFlightTheNextShotWaitsForOneToComeBack) {
    MakeTurret();
    mEnemy->mBulletLifeTime = 100.0f;
    mEnemy->mBulletSpeed = 0.01f;   // none reaches the vehicle
    // At ten shots per second the five bullets are gone after about half a second, so the 60
    // frames below surely empty the pool.
    mEnemy->mAttackTime = 0.1f;
    RunUntilState("AttackPlayer", 60);
    Frames(60);
    EXPECT_EQ(BulletsInFlight(), 5);
    GameObject* first = mEnemy->mBulletPool->mSlots.front().object;
    first->GetComponent<TurretBullet>()->Explode();
    // 80 frames are 1.33 seconds, short of the 1.5 a burst bullet needs to return; the next 20
    // pass it and leave time for another shot. The count is 5 in both cases, so the bullet's
    // collider shows which has happened: off while burst, on again once fired.
    Frames(80);
    EXPECT_EQ(BulletsInFlight(), 5) << "the burst bullet is not back yet";
    EXPECT_FALSE(first->GetComponent<Collider>()->mEnabled);
    Frames(20);
    EXPECT_EQ(BulletsInFlight(), 5) << "the burst bullet came back after 1.5 s and was fired again";
    EXPECT_TRUE(first->GetComponent<Collider>()->mEnabled);
}

TEST_F(TurretTest, LosingTheVehicleTurnsItBackToItsPatrol) {
    MakeTurret();
    RunUntilState("AttackPlayer", 60);
    // From z = -15 to z = 40 is 55 units, beyond the attack distance of 40.
    mDurvo->mTransform.SetWorldPosition(glm::vec3(0.0f, 0.0f, 40.0f));
    RunUntilState("GetBack", 5);
    RunUntilState("TurretPatrol", 40);
}

TEST_F(TurretTest, AnAttackFrameWhoseRaySeesNothingNeitherTurnsShootsNorGivesUp) {
    MakeTurret();
    RunUntilState("AttackPlayer", 60);
    // Without its collider the vehicle cannot be hit by the ray, though it is still within the
    // attack distance.
    mCollider->mEnabled = false;
    const glm::quat rotation = mTurretObject->mTransform.mQuat;
    // The vehicle steps aside so that a turret still tracking it would have to turn. The 90 frames
    // are three times the wait before a first shot, so a shot would show too.
    mDurvo->mTransform.SetWorldPosition(glm::vec3(5.0f, 0.0f, 0.0f));
    Frames(90);
    EXPECT_EQ(State(), "AttackPlayer");
    EXPECT_EQ(BulletsInFlight(), 0);
    EXPECT_EQ(mTurretObject->mTransform.mQuat, rotation);
}

TEST_F(TurretTest, BulletHitsCostAThirdOfItsLifeAndOnlyAPatrolReactsWithAState) {
    MakeTurret(0.5f);
    // The machine has no state before this frame, and the hit must find it patrolling.
    Frame();
    HitWithBullet();
    EXPECT_FLOAT_EQ(mEnemy->mLife, 70.0f);
    EXPECT_TRUE(mEnemy->mHitPulse);
    // The life drops with the hit, but the state changes only when a frame runs.
    Frame();
    EXPECT_EQ(State(), "TargetDurvo") << "a hit while patrolling makes it look for the vehicle";
    HitWithBullet();
    Frame();
    EXPECT_EQ(State(), "TargetDurvo") << "a hit while targeting changes no state";
    EXPECT_FLOAT_EQ(mEnemy->mLife, 40.0f);
}

TEST_F(TurretTest, ItsLifeGoneItExplodesStopsItsBodyAndDies) {
    struct Case {
        const char* what;
        bool byMine;
    };
    const Case cases[] = {{"bullets", false}, {"mine blasts", true}};
    for (const Case& c : cases) {
        MakeTurret(0.5f);
        Frame();
        // Bullets take the life from 100 to 70, 40, 10 and below zero, so four are needed; blasts
        // take 50 each, so two do. The loop stops once no life is left.
        for (int i = 0; i < 4 && mEnemy->mLife > 0.0f; ++i) {
            if (c.byMine) {
                mEnemy->mLife -= 0.5f * mEnemy->mMaxLife;
                mEnemy->OnDamaged();
            } else {
                HitWithBullet();
            }
        }
        Frame();
        EXPECT_FALSE(mMover->mMoving) << c.what;
        EXPECT_TRUE(mDeathParticles->mEnabled) << c.what;
        EXPECT_TRUE(mDeathParticles->mActive) << c.what;
        // Only the turret object goes. The base stays, with its particles, until the test removes
        // it.
        EXPECT_TRUE(mBase->FindChildByName("Turret") == nullptr) << c.what << ": the turret object is removed";
        mBase->mAlive = false;
        Frame();
    }
}

TEST_F(TurretTest, ABulletInFlightOutlivesItsTurretAndRemovesItselfWhenDone) {
    MakeTurret();
    RunUntilState("AttackPlayer", 60);
    // Waits for the first shot, so that exactly one bullet is flying when the turret is removed.
    FramesWhile(60, [&] { return BulletsInFlight() == 0; });
    ASSERT_EQ(BulletsInFlight(), 1);
    // The object lists are brought up to date first, so the count before the removal includes the
    // pooled bullets.
    mManager->Refresh();
    const std::size_t bullets = ObjectsNamed("TurretBullet").size();
    mTurretObject->mAlive = false;
    Frame();
    EXPECT_EQ(ObjectsNamed("TurretBullet").size(), 1u) << "free bullets go with the pool; the flying one stays";
    EXPECT_LT(ObjectsNamed("TurretBullet").size(), bullets);
    // Half a second of flight and 1.5 seconds after the burst make 2 seconds; 150 frames are 2.5.
    Frames(150);
    EXPECT_TRUE(ObjectsNamed("TurretBullet").empty());
}

TEST_F(TurretTest, HomingBulletsSteerTowardTheVehicleAndOthersFlyStraight) {
    for (bool homing : {false, true}) {
        MakeTurret(40.0f, homing);
        GameObject* object = mEnemy->mBulletPool->mSlots.front().object;
        // The bullet starts at x = 10 and flies along +z, so turning to the vehicle at the origin
        // makes its x direction negative. Both cases pass the turret along, so only its homing
        // setting makes the difference.
        TurretBullet* bullet = TurretBullet::Launch(mEnemy->mBulletPool.get(), glm::vec3(10.0f, 1.0f, -10.0f),
                                                    glm::vec3(0.0f, 0.0f, 1.0f), 5.0f, 10.0f, mEnemy);
        ASSERT_EQ(bullet, object->GetComponent<TurretBullet>());
        Frames(60);
        if (homing) {
            EXPECT_LT(bullet->mDirection.x, -0.3f) << "it turned toward the vehicle";
        } else {
            EXPECT_FLOAT_EQ(bullet->mDirection.x, 0.0f);
        }
        // Steering has to keep the direction at length 1, or the bullet's real speed would drift
        // from the one it was given.
        EXPECT_NEAR(glm::length(bullet->mDirection), 1.0f, 1e-4f);
        mBase->mAlive = false;
        Frame();
    }
}

TEST_F(TurretTest, ABulletBurstsOnContactAndGoesBackToItsPoolAfterOneAndAHalfSeconds) {
    MakeTurret(0.5f);
    // It is launched 20 units up, slowly and with 10 seconds to live, so only the contact below
    // can end its flight. The turret never spots the vehicle here, so no other bullet enters the
    // count.
    TurretBullet* bullet = TurretBullet::Launch(mEnemy->mBulletPool.get(), glm::vec3(0.0f, 20.0f, 0.0f),
                                                glm::vec3(0.0f, 0.0f, 1.0f), 1.0f, 10.0f, nullptr);
    ASSERT_NE(bullet, nullptr);
    bullet->OnCollisionEnter(Toucher("Wall", "", 8));
    EXPECT_TRUE(bullet->mExploded);
    EXPECT_FALSE(bullet->mOwner->GetComponent<Collider>()->mEnabled);
    EXPECT_FALSE(bullet->mOwner->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_EQ(bullet->mOwner->GetComponent<RigidBody>()->mState, Solid);
    // 85 frames are 1.42 seconds and the slot is still taken; after 95, or 1.58 seconds, it must
    // be free.
    Frames(85);
    EXPECT_EQ(BulletsInFlight(), 1);
    Frames(10);
    EXPECT_EQ(BulletsInFlight(), 0);
}
