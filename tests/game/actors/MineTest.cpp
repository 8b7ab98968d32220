/*
 * Covers the mine that the vehicle's cannon owns: its sleep, its blast, and what the blast does to
 * enemies, the vehicle and the controller. The blast acts through a child object, the range, whose
 * collider and damage component are on only for its first moments. Tests set off a blast with
 * ThrowAndExplode and then pass the colliders to the contact callbacks themselves, so they decide
 * who is touched and how often.
 */
#include "VehicleFixture.h"
#include "game/actors/Enemy.h"
#include "game/actors/Mine.h"
#include "game/actors/MineDetection.h"
#include "game/actors/MineEnemyDmg.h"
#include "vexlorengine/graphics/ModelRenderer.h"

namespace {

// Counts the OnDamaged calls and does nothing else, so a test sees the damage component's own
// effects without an enemy reacting to them.
class TestEnemy : public Enemy {
    VEXLOR_COMPONENT(TestEnemy, Enemy)

public:
    void OnDamaged() override { ++mDamagedCalls; }
    int mDamagedCalls = 0;
};

class MineTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MakeFloor();
        BuildDurvo();
        // The mine is read from the cannon only after awakening. If one of the assertions below
        // fails, the test framework skips the test body, so tests may use both pointers unchecked.
        mManager->AwakeAll();
        mMine = mCannon->mMine;
        ASSERT_NE(mMine, nullptr);
        mRange = mCannon->mMineObject->FindChildByName("MineRange");
        ASSERT_NE(mRange, nullptr);
    }

    // The mine is activated first, because detonating a sleeping one does nothing. It is moved
    // before the detonation so that the blast happens at the given place.
    void ThrowAndExplode(const glm::vec3& at) {
        mMine->Activate();
        mCannon->mMineObject->mTransform.SetWorldPosition(at);
        mCannon->DetonateMine();
    }

    Collider* RangeCollider() const { return mRange->GetComponent<Collider>(); }
    MineEnemyDmg* RangeDamage() const { return mRange->GetComponent<MineEnemyDmg>(); }

    Mine* mMine = nullptr;
    GameObject* mRange = nullptr;
};

}  // namespace

TEST_F(MineTest, AnAsleepMineIsHiddenWithoutColliders) {
    EXPECT_FALSE(mMine->mEnabled);
    EXPECT_FALSE(mCannon->mMineObject->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_FALSE(mCannon->mMineObject->GetComponent<Collider>()->mEnabled);
    EXPECT_FALSE(RangeCollider()->mEnabled);
    EXPECT_FALSE(RangeDamage()->mEnabled);
}

TEST_F(MineTest, ABlastHurtsForItsFirstMomentsAndTheMineSleepsAfterOnePointThreeSeconds) {
    ThrowAndExplode(glm::vec3(0.0f, 0.5f, 10.0f));
    EXPECT_TRUE(mMine->mExploding);
    EXPECT_TRUE(RangeCollider()->mEnabled);
    EXPECT_TRUE(RangeDamage()->mEnabled);
    EXPECT_TRUE(RangeDamage()->mArmed);
    EXPECT_EQ(mCannon->mMineObject->GetComponent<RigidBody>()->mState, Solid);
    // 5 frames are about 0.083 seconds. Together with the 80 below they make about 1.42 seconds,
    // past the 1.3 after which the mine sleeps.
    Frames(5);   // past 0.05 s
    EXPECT_FALSE(RangeCollider()->mEnabled);
    EXPECT_FALSE(RangeDamage()->mArmed);
    EXPECT_TRUE(mMine->mEnabled) << "the mine is still out while its blast plays";
    Frames(80);
    EXPECT_FALSE(mMine->mEnabled);
    EXPECT_FALSE(mMine->mExploding);
}

TEST_F(MineTest, DetonatingAnAsleepOrExplodingMineDoesNothing) {
    mCannon->DetonateMine();
    EXPECT_FALSE(mMine->mEnabled);
    ThrowAndExplode(glm::vec3(0.0f, 0.5f, 10.0f));
    // The clock is put at a value that a restarted blast would not show, so an unchanged 0.5
    // proves that the second call was ignored.
    mMine->mExplosionClock = 0.5f;
    mCannon->DetonateMine();
    EXPECT_FLOAT_EQ(mMine->mExplosionClock, 0.5f) << "a second detonation does not restart the blast";
}

TEST_F(MineTest, AnEnemyInTheBlastLosesHalfItsLifeOncePerBlast) {
    GameObject* enemyObject = Make("Kamikaze", nullptr, glm::vec3(0.0f, 0.5f, 11.0f));
    TestEnemy* enemy = Attach<TestEnemy>(enemyObject);
    enemy->mMaxLife = 100.0f;
    enemy->mLife = 100.0f;
    Collider* enemyCollider = AddBox(enemyObject, 5, glm::vec3(1.0f));
    ThrowAndExplode(glm::vec3(0.0f, 0.5f, 10.0f));
    // Contact is reported again for as long as the enemy stays in range. The first report takes 50
    // of its 100 life and sets mBlastHit; the other two must change nothing.
    for (int i = 0; i < 3; ++i) RangeDamage()->OnCollisionStay(enemyCollider);
    EXPECT_FLOAT_EQ(enemy->mLife, 50.0f);
    EXPECT_EQ(enemy->mDamagedCalls, 1);
    EXPECT_TRUE(enemy->mHitPulse);
    // The flag is cleared by a contact that arrives while the range is disarmed, so the contact
    // has to be reported once more after disarming.
    RangeDamage()->mArmed = false;
    RangeDamage()->OnCollisionStay(enemyCollider);
    EXPECT_FALSE(enemy->mBlastHit) << "a disarmed range readies the enemy for the next blast";
}

TEST_F(MineTest, TheVehicleInItsOwnBlastIsThrownUpOnce) {
    MineDetection* detection = Attach<MineDetection>(mDurvo);
    // The mine lies 2 units along +x at the vehicle's own height, so pushing away from it means a
    // negative x force.
    ThrowAndExplode(mDurvo->mTransform.mWorldPosition + glm::vec3(2.0f, 0.0f, 0.0f));
    detection->OnCollisionStay(RangeCollider());
    detection->OnCollisionStay(RangeCollider());
    EXPECT_EQ(detection->mContacts, 1) << "the range switches itself off after reaching the vehicle";
    EXPECT_FALSE(RangeCollider()->mEnabled);
    // Forces from before are wiped, so what is measured next comes from the blast alone.
    mBody->mForce = glm::vec3(0.0f);
    // The contact is only counted when it is reported; the push is applied here and uses the count
    // up, so the second Update below adds nothing.
    detection->Update();
    EXPECT_EQ(detection->mContacts, 0);
    EXPECT_GT(mBody->mForce.y, 0.9f * mMove->mMineForce) << "a blast level with the vehicle pushes mostly up";
    EXPECT_LT(mBody->mForce.x, 0.0f) << "and away from the mine";
    const glm::vec3 pushed = mBody->mForce;
    detection->Update();
    EXPECT_EQ(mBody->mForce, pushed);
}

// Each blast once opened a haptic device that was never closed; the rumble
// now goes through the controller the input already holds.
TEST_F(MineTest, ABlastRumblesTheOpenControllerOnceAtHalfStrength) {
    MineDetection* detection = Attach<MineDetection>(mDurvo);
    std::vector<std::pair<SDL_GameController*, Uint32>> rumbles;
    Uint16 strength = 0;
    MineDetection::RumbleCall() = [&](SDL_GameController* c, Uint16 low, Uint16, Uint32 ms) {
        rumbles.emplace_back(c, ms);
        strength = low;
        return 0;
    };
    auto* controller = reinterpret_cast<SDL_GameController*>(this);  // never dereferenced
    InputManager::Instance()->mController = controller;
    for (int blast = 0; blast < 2; ++blast) {
        ThrowAndExplode(mDurvo->mTransform.mWorldPosition + glm::vec3(2.0f, 0.0f, 0.0f));
        detection->OnCollisionStay(RangeCollider());
        detection->Update();
        detection->Update();
        // A mine that is still exploding ignores a detonation, so the flag is cleared to let the
        // next blast start.
        mMine->mExploding = false;
    }
    ASSERT_EQ(rumbles.size(), 2u) << "one rumble a blast";
    EXPECT_EQ(rumbles[0].first, controller);
    EXPECT_EQ(rumbles[0].second, 500u);
    // Half of the 16-bit range is about 32768; the tolerance allows roughly 655 either way.
    EXPECT_NEAR(strength / 65535.0f, 0.5f, 0.01f);

    InputManager::Instance()->mController = nullptr;
    ThrowAndExplode(mDurvo->mTransform.mWorldPosition + glm::vec3(2.0f, 0.0f, 0.0f));
    detection->OnCollisionStay(RangeCollider());
    detection->Update();
    EXPECT_EQ(rumbles.size(), 2u) << "no controller, no rumble";
    MineDetection::RumbleCall() = SDL_GameControllerRumble;
}

TEST_F(MineTest, AFlyingMineTouchingAMapLimitExplodes) {
    // The mine must be awake and flying, since a sleeping one cannot be made to explode.
    mMine->Activate();
    GameObject* limit = Make("Limit");
    limit->mTag.AddTag("MapLimit");
    Collider* limitCollider = AddBox(limit, 12, glm::vec3(1.0f));
    mMine->OnCollisionStay(limitCollider);
    EXPECT_TRUE(mMine->mExploding);
}
