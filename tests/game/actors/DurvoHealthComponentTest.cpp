/*
 * Drives the vehicle's health through global events, direct contact calls and held keys, then
 * reads the component's fields, often before any frame has run. Each test starts from a built and
 * woken vehicle whose invulnerable time is already over and whose screen effect is cleared.
 * Instead of waiting, the tests push the start of a timer into the past, and the next hit or frame
 * sees the longer elapsed time. The screen effect belongs to a singleton, so its value is saved
 * before a test and put back afterwards.
 */
#include "EventRecorder.h"
#include "VehicleFixture.h"
#include "vexlorengine/graphics/PostProcessing.h"

#include <SDL2/SDL_keycode.h>

namespace {

class HealthTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MakeFloor();
        BuildDurvo();
        mManager->AwakeAll();
        // This has to follow the build and the waking, because it writes to the vehicle's own hit
        // timer. It lets the first Damage of a test count even if that timer started on waking.
        PastInvulnerability();
        mSavedEffect = PostProcessing::Instance()->mActualEffect;
        PostProcessing::Instance()->mActualEffect = NoEffect;
    }
    void TearDown() override {
        PostProcessing::Instance()->mActualEffect = mSavedEffect;
        VehicleTest::TearDown();
    }

    static void ReleaseKeys(const std::vector<int>& keys) {
        for (int key : keys) ReleaseKey(key);
    }
    // Timers count in milliseconds, so this adds one second of elapsed time without running a
    // frame. The shift lasts only until the next accepted hit, which starts the timer again.
    void PastInvulnerability() { mHealth->mHitTimer.mStart -= 1000.0f; }
    static void Damage(float amount) { EventDispatcher::Instance()->Trigger(DamageEvent(amount)); }

    int mSavedEffect = NoEffect;
};

}  // namespace

TEST_F(HealthTest, DamageIsTakenOnceWithinTheInvulnerableTime) {
    Damage(30.0f);
    Damage(30.0f);
    EXPECT_FLOAT_EQ(mHealth->mHealth, 70.0f) << "the second hit of the same frame is ignored";
    // No frame has run yet, so the scale is set while the damage event is being handled.
    EXPECT_NEAR(mDurvo->mTransform.mWorldScale.x, 1.1f, 1e-5f) << "a hit pops the vehicle";
    PastInvulnerability();
    Damage(30.0f);
    EXPECT_FLOAT_EQ(mHealth->mHealth, 40.0f);
    // The accepted hit restarted the timer, so one frame later the pop is still more than half
    // there: above 1.05 on its way from 1.1 to 1.0.
    Frame();
    EXPECT_GT(mDurvo->mTransform.mWorldScale.x, 1.05f);
    PastInvulnerability();
    Frame();
    EXPECT_NEAR(mDurvo->mTransform.mWorldScale.x, 1.0f, 1e-5f) << "the pop ends after half the invulnerable time";
}

TEST_F(HealthTest, DamageWhileBlockedIsIgnoredButSettingTheLifeIsNot) {
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    Damage(30.0f);
    EXPECT_FLOAT_EQ(mHealth->mHealth, 100.0f);
    // The block filters damage only. This event writes the life directly, from 100 to 50, with the
    // vehicle still blocked.
    EventDispatcher::Instance()->Trigger(SetDurvoLifeEvent(50.0f));
    EXPECT_FLOAT_EQ(mHealth->mHealth, 50.0f);
}

TEST_F(HealthTest, HealingStaysWithinZeroAndTheMaximum) {
    struct Case {
        float start;
        float amount;
        float expected;
    };
    // The second case would reach 100.5 and is held at 100; the third would reach -4 and is held
    // at 0. A negative amount goes through the same event.
    const Case cases[] = {{50.0f, 1.5f, 51.5f}, {99.0f, 1.5f, 100.0f}, {1.0f, -5.0f, 0.0f}};
    for (const Case& c : cases) {
        mHealth->mHealth = c.start;
        EventDispatcher::Instance()->Trigger(IncreaseDurvoLifeEvent(c.amount));
        EXPECT_FLOAT_EQ(mHealth->mHealth, c.expected) << c.start << " + " << c.amount;
    }
}

TEST_F(HealthTest, ALethalHitBlocksTheVehicleAndTheLevelRestartsThreeSecondsLater) {
    // Recorders count only what is triggered after they are built, so they come before the hit.
    EventRecorder<DurvoBlockEvent> blocks;
    EventRecorder<DurvoDeathEvent> deaths;
    // 150 is more than the full life of 100, and the result is held at 0 rather than -50.
    Damage(150.0f);
    EXPECT_FLOAT_EQ(mHealth->mHealth, 0.0f);
    ASSERT_EQ(blocks.mCount, 1);
    EXPECT_TRUE(blocks.mLast.mBlock);
    EXPECT_TRUE(mMove->mBlocked) << "the whole vehicle hears the block";
    EXPECT_FALSE(mCannon->mEnabled);
    EXPECT_EQ(PostProcessing::Instance()->mActualEffect, DeathScreen);
    const glm::quat before = mDurvo->mTransform.mWorldQuat;
    Frames(3);
    EXPECT_GT(glm::length(mDurvo->mTransform.mWorldQuat - before), 0.1f) << "the dying vehicle spins";
    EXPECT_EQ(deaths.mCount, 0);
    // Three seconds pass at once on the death timer, but nothing happens until the next frame
    // checks it. That frame sends the death event and a second block event, this time with false,
    // and clears the effect.
    mHealth->mDeathTimer.mStart -= 3000.0f;
    Frame();
    EXPECT_EQ(deaths.mCount, 1);
    EXPECT_EQ(blocks.mCount, 2);
    EXPECT_FALSE(blocks.mLast.mBlock);
    EXPECT_EQ(PostProcessing::Instance()->mActualEffect, NoEffect);
}

TEST_F(HealthTest, WithoutTheDeathAnimationNoScreenEffectStarts) {
    mHealth->mDeathAnimation = false;
    Damage(150.0f);
    EXPECT_TRUE(mHealth->mBlocked);
    EXPECT_EQ(PostProcessing::Instance()->mActualEffect, NoEffect);
}

TEST_F(HealthTest, AMapLimitKillsAtOnceAndOnlyOnce) {
    EventRecorder<DurvoLimitDeathEvent> limits;
    GameObject* limit = Make("Void");
    limit->mTag.AddTag("MapLimit");
    Collider* collider = AddBox(limit, 1, glm::vec3(1.0f));
    mHealth->OnCollisionEnter(collider);
    // A map limit leaves -1 where a lethal hit leaves 0, so the two deaths can be told apart by
    // the life.
    EXPECT_FLOAT_EQ(mHealth->mHealth, -1.0f);
    EXPECT_EQ(limits.mCount, 1);
    EXPECT_TRUE(mCameraTP->mLimitDeath);
    mHealth->OnCollisionEnter(collider);
    EXPECT_EQ(limits.mCount, 1) << "a vehicle already dying does not die again";
}

TEST_F(HealthTest, HoldingCtrlShiftZDrainsTenEveryInvulnerableTime) {
    HoldKey(SDLK_LCTRL);
    HoldKey(SDLK_RSHIFT);
    HoldKey(SDLK_z);
    testing::internal::CaptureStdout();
    // The keys are down in all three frames, yet only one drain of 10 gets through, because the
    // first one starts the invulnerable time.
    Frames(3);
    const std::string printed = testing::internal::GetCapturedStdout();
    ReleaseKeys({SDLK_LCTRL, SDLK_RSHIFT, SDLK_z});
    EXPECT_FLOAT_EQ(mHealth->mHealth, 90.0f);
    EXPECT_NE(printed.find("90 DurvoHealthComponent \n"), std::string::npos) << printed;
}

// Z, X and C lie beside W/A/S/D: without both Ctrl and Shift they are a
// player's keys and do nothing.
TEST_F(HealthTest, DebugKeysWithoutCtrlAndShiftDoNothing) {
    // The empty chord tries the key alone; the others hold one modifier of one kind. The vehicle
    // is not rebuilt between passes, so a drain or block in an early pass would still show in the
    // later checks.
    const std::vector<std::vector<int>> chords = {{}, {SDLK_LCTRL}, {SDLK_RCTRL}, {SDLK_LSHIFT}, {SDLK_RSHIFT}};
    for (const std::vector<int>& chord : chords) {
        SCOPED_TRACE(::testing::Message() << chord.size() << " modifier(s) held");
        for (int key : chord) HoldKey(key);
        for (int key : {SDLK_z, SDLK_x}) {
            HoldKey(key);
            Frames(3);
            ReleaseKey(key);
        }
        ReleaseKeys(chord);
        EXPECT_FLOAT_EQ(mHealth->mHealth, 100.0f);
        EXPECT_FALSE(mHealth->mBlocked);
    }
}

TEST_F(HealthTest, CtrlShiftXBlocksTheVehicleAndCtrlShiftCFreesIt) {
    // Right Ctrl with left Shift is the mirror of the pair held in the drain test, so the two
    // tests together use both sides of the keyboard.
    HoldKey(SDLK_RCTRL);
    HoldKey(SDLK_LSHIFT);
    HoldKey(SDLK_x);
    Frames(1);
    ReleaseKey(SDLK_x);
    EXPECT_TRUE(mHealth->mBlocked);
    ReleaseKeys({SDLK_RCTRL, SDLK_LSHIFT});
    HoldKey(SDLK_c);
    Frames(1);
    ReleaseKey(SDLK_c);
    EXPECT_TRUE(mHealth->mBlocked) << "C alone is a player's key";
    HoldKey(SDLK_RCTRL);
    HoldKey(SDLK_LSHIFT);
    HoldKey(SDLK_c);
    Frames(1);
    ReleaseKeys({SDLK_RCTRL, SDLK_LSHIFT, SDLK_c});
    EXPECT_FALSE(mHealth->mBlocked);
}
