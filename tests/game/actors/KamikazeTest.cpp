/*
 * Follows a kamikaze through its phases: patrol on a path, chase, explosion and removal. A chase
 * begins when the vehicle comes within the trigger radius or when the enemy is hit, and tests use
 * whichever is quicker to set up. Collision callbacks and fields such as mWasHit are set by hand,
 * but the phase changes only when a frame runs, so a Frame stands between cause and check. Damage
 * to the vehicle is observed through an EventRecorder.
 */
#include "EnemyFixture.h"
#include "EventRecorder.h"
#include "game/actors/Kamikaze.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Path3D.h"

namespace {

// Each call of MakeKamikaze points the members at the newest enemy, so a test that makes several
// must be finished with one before it makes the next.
class KamikazeTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        MakeFloor();
        BuildDurvo();
    }

    // A kamikaze on a square patrol at z = -20, a trigger radius of 8.
    Kamikaze* MakeKamikaze(const glm::vec3& at = glm::vec3(0.0f, 0.6f, -20.0f)) {
        mObject = Make("Kamikaze", nullptr, at);
        // The middle point lies 5 units above the others. The patrol test uses this to show that
        // the path's heights are ignored and the spawn height is kept.
        Path3D* path = Attach<Path3D>(mObject, [at](Path3D& p) {
            p.AddPoint(0.0f, at);
            p.AddPoint(1.0f, at + glm::vec3(3.0f, 5.0f, 0.0f));
            p.AddPoint(2.0f, at);
        });
        (void)path;
        Attach<RigidBody>(mObject, [](RigidBody& b) {
            b.mState = Kinematic;
            b.mGravity = 0.0f;
        });
        AddBox(mObject, 5, glm::vec3(1.0f));
        // The model starts hidden and is shown by the chase, so its visibility tells the two
        // phases apart.
        mModel = Attach<ModelRenderer>(mObject, [](ModelRenderer& m) { m.mVisible = false; });
        mTrail = AddParticles(Make("Trail", mObject), true);
        mDeath = AddParticles(Make("DeathParticles", mObject), false);
        mKamikaze = Attach<Kamikaze>(mObject, [](Kamikaze& k) {
            k.triggerRadiusPoint = 8.0f;
            k.mMaxLife = 100.0f;
            k.mBounceForce = 100.0f;
        });
        mManager->AwakeAll();
        return mKamikaze;
    }

    // The velocity is cleared so that movement from before the jump does not carry the vehicle
    // away from its new place.
    void PutVehicleAt(const glm::vec3& position) {
        mDurvo->mTransform.SetWorldPosition(position);
        mBody->mVelocity = glm::vec3(0.0f);
    }

    GameObject* mObject = nullptr;
    Kamikaze* mKamikaze = nullptr;
    ModelRenderer* mModel = nullptr;
    ParticleSystem* mTrail = nullptr;
    ParticleSystem* mDeath = nullptr;
};

}  // namespace

// While it patrols, the body is kinematic and its shape is a ghost. The chase later turns the body
// dynamic.
TEST_F(KamikazeTest, ItPatrolsAtItsSpawnHeightWhileTheVehicleIsFarAway) {
    MakeKamikaze();
    EXPECT_EQ(mObject->GetComponent<RigidBody>()->mState, Kinematic);
    EXPECT_TRUE(mObject->GetComponent<Collider>()->mShapes.front()->mGhost);
    Frames(30);
    EXPECT_EQ(mKamikaze->mPhase, KamikazePatrol);
    EXPECT_GT(mObject->mTransform.mWorldPosition.x, 0.5f) << "it moves along its path";
    EXPECT_NEAR(mObject->mTransform.mWorldPosition.y, 0.6f, 1e-4f) << "the path runs at the spawn height";
    EXPECT_FALSE(mModel->mVisible);
}

TEST_F(KamikazeTest, TheVehicleInItsTriggerRadiusStartsAChaseThatEndsInAnExplosion) {
    MakeKamikaze();
    EventRecorder<DamageEvent> damage;
    // The enemy waits at z = -20, so the vehicle is about 7 units away, inside the radius of 8.
    PutVehicleAt(glm::vec3(0.0f, 0.08f, -13.0f));
    Frame();
    EXPECT_EQ(mKamikaze->mPhase, KamikazeChase);
    EXPECT_TRUE(mModel->mVisible) << "it leaps out of the floor";
    // The phase changes in one frame and the chase itself starts in the next, which is why the
    // dynamic body is checked only now.
    Frame();
    EXPECT_TRUE(mKamikaze->mChaseStarted);
    EXPECT_EQ(mObject->GetComponent<RigidBody>()->mState, Dynamic);

    const float before = glm::distance(mObject->mTransform.mWorldPosition, mDurvo->mTransform.mWorldPosition);
    // 45 frames are 0.75 seconds. Measured earlier, the hover could hide that it closes in.
    Frames(45);   // past the 0.7 s hover
    const float after = glm::distance(mObject->mTransform.mWorldPosition, mDurvo->mTransform.mWorldPosition);
    EXPECT_LT(after, before) << "it flies at the vehicle";

    // The loop ends as soon as the phase changes, so the checks below see the moment of the
    // explosion. The 200 frames only bound a chase that never ends.
    FramesWhile(200, [&] { return mKamikaze->mPhase == KamikazeChase; });
    ASSERT_EQ(mKamikaze->mPhase, KamikazeDying);
    EXPECT_EQ(damage.mCount, 1);
    EXPECT_FLOAT_EQ(damage.mLast.mDamage, 35.0f);
    EXPECT_GT(mBody->mForce.y, 0.0f) << "the vehicle is knocked up";
    EXPECT_FALSE(mModel->mVisible);
    EXPECT_TRUE(mDeath->mActive);
    EXPECT_FALSE(mTrail->mLoop) << "the trail became the explosion burst";

    Frames(55);
    EXPECT_FALSE(ObjectsNamed("Kamikaze").empty()) << "it dies one second after the explosion";
    Frames(10);
    EXPECT_TRUE(ObjectsNamed("Kamikaze").empty());
    // Counted again after the removal, because the second spent dying must not hurt the vehicle a
    // second time.
    EXPECT_EQ(damage.mCount, 1);
}

TEST_F(KamikazeTest, BulletsHurtItOnlyHalfASecondApartAndAreRemovedWhenTheyDo) {
    MakeKamikaze();
    Collider* first = PlayerBullet();
    // No time has passed since it was made, so the hit is ignored and the bullet is left alive.
    mKamikaze->OnCollisionEnter(first);
    EXPECT_FLOAT_EQ(mKamikaze->mLife, 100.0f) << "no harm in its first half second";
    EXPECT_TRUE(first->mOwner->mAlive);

    // 31 frames are about 0.52 seconds, just past the half second in which hits do not count.
    Frames(31);
    Collider* second = PlayerBullet();
    mKamikaze->OnCollisionEnter(second);
    EXPECT_FLOAT_EQ(mKamikaze->mLife, 70.0f);
    EXPECT_FALSE(second->mOwner->mAlive);
    EXPECT_TRUE(mKamikaze->mHitPulse);
    Collider* third = PlayerBullet();
    // No frame has run since the second bullet, so this one falls into the pause after a hit: the
    // life stays at 70 and the bullet survives.
    mKamikaze->OnCollisionEnter(third);
    EXPECT_FLOAT_EQ(mKamikaze->mLife, 70.0f) << "within half a second of the last hit";
    EXPECT_TRUE(third->mOwner->mAlive);

    Frame();
    EXPECT_EQ(mKamikaze->mPhase, KamikazeChase) << "a hit starts the chase";
}

TEST_F(KamikazeTest, AMineBlastOnAPatrollingKamikazeStartsItsChase) {
    MakeKamikaze();
    // These are the effects of a mine blast, applied by hand: the pulse, the loss of half the
    // maximum life, here from 100 to 50, and the OnDamaged call.
    mKamikaze->StartHitPulse();
    mKamikaze->mLife -= 0.5f * mKamikaze->mMaxLife;
    mKamikaze->OnDamaged();
    Frame();
    EXPECT_EQ(mKamikaze->mPhase, KamikazeChase);
}

TEST_F(KamikazeTest, ItDiesByItselfWhenTheChaseLastsTooLongOrItsLifeEnds) {
    struct Case {
        const char* what;
        float maxTimeToLive;
        float life;
    };
    // Each case shuts out the other cause: the first has full life and half a second of chase, the
    // second no life and 50 seconds.
    const Case cases[] = {{"chase time out", 0.5f, 100.0f}, {"life gone", 50.0f, 0.0f}};
    for (const Case& c : cases) {
        MakeKamikaze(glm::vec3(0.0f, 0.6f, -60.0f));
        mKamikaze->mMaxTimeToLive = c.maxTimeToLive;
        // Marking it as hit starts the chase without the vehicle having to come near.
        mKamikaze->mWasHit = true;
        Frame();
        // The life is set after the frame that starts the chase, so the enemy dies as a chaser and
        // not on patrol.
        mKamikaze->mLife = c.life;
        FramesWhile(120, [&] { return mKamikaze->mPhase != KamikazeDying; });
        EXPECT_EQ(mKamikaze->mPhase, KamikazeDying) << c.what;
        EXPECT_TRUE(mDeath->mActive) << c.what;
        // 70 frames outlast the second of dying, so the next case starts with no kamikaze left
        // over.
        Frames(70);
        EXPECT_TRUE(ObjectsNamed("Kamikaze").empty()) << c.what;
    }
}

TEST_F(KamikazeTest, WithoutTheVehicleItSaysSoAndStaysOnItsPath) {
    // The target is looked up by name, so the vehicle is renamed before the kamikaze is made. The
    // capture must start first too, as the message is printed while it is being set up.
    mDurvo->mName = "Elsewhere";
    testing::internal::CaptureStdout();
    MakeKamikaze();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("NO TARGET\n"), std::string::npos);
    mKamikaze->mWasHit = true;
    Frames(10);
    EXPECT_EQ(mKamikaze->mPhase, KamikazePatrol);
}

TEST_F(KamikazeTest, ItsSettingsRoundTripInTheFileOrder) {
    MakeKamikaze();
    Json::Value value;
    mKamikaze->ToJson(value);
    const std::vector<std::string> keys = {"mMinDistance", "mVelocityChasing", "mTarget->mName", "triggerPoint",
                                           "triggerRadiusPoint", "radiusPath", "mVelocityPath", "mBounceForce",
                                           "mCurrentTime", "mMaxTimeToLive", "mCurrentTimeExplode",
                                           "mGetOutFloorForce", "mMaxHeight", "mDropsScrew", "mMaxLife"};
    for (const std::string& key : keys) EXPECT_TRUE(value.isMember(key)) << key;
    // Every listed key must be present, and the equal size rules out additional ones.
    EXPECT_EQ(value.size(), keys.size());
    value["mTarget->mName"] = "Durvo";
    value["triggerRadiusPoint"] = 12.0;
    // The copy is not attached to an object, so its target can only come from the name in the
    // settings. The radius was changed from 8 to 12 to tell a value that was read from one that
    // was already there.
    Kamikaze copy;
    copy.FromJson(value);
    EXPECT_EQ(copy.mTarget, mDurvo) << "reading looks the target up by name";
    EXPECT_FLOAT_EQ(copy.triggerRadiusPoint, 12.0f);
    EXPECT_FLOAT_EQ(copy.mMaxLife, 100.0f);
}
