/*
 * Feeds mouse, trigger and pointer states to the cannon and checks the shots, the mine's cycle of
 * charge, throw, blast and recharge, the aim and the recoil. Input is set before a Frame and its
 * effect read afterwards, while a few tests call AimCannon, ThrowMine or ThrowSpeed directly to
 * isolate one step. The input manager, frame-rate controller and pointer override are shared
 * beyond a single test object, so tests that change the frame time or the controller put them
 * back. One mine object is reused for successive throws, so a new throw needs the last blast and
 * the recharge to be over.
 */
#include "VehicleFixture.h"
#include "game/actors/BulletComponent.h"
#include "game/actors/Mine.h"

#include <glm/gtc/quaternion.hpp>

namespace {

class CannonTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MakeFloor();
        BuildDurvo();
        mManager->AwakeAll();
        ReadyToFire();
    }

    // Ages the fire timer instead of waiting: a start moved 1000 into the past puts the elapsed
    // time beyond the 300 ms cooldown.
    void ReadyToFire() { mCannon->mFireTimer.mStart -= 1000.0f; }
    size_t Bullets() const { return ObjectsNamed("DurvoBullet").size(); }
    void Click() { InputManager::Instance()->mMouseLeft = Pressed; }
    // Letting go jumps straight to Up with no Released frame between, so the throw must also work
    // when that state is never seen. Tests that need Released write it themselves.
    void HoldMine(bool held) { InputManager::Instance()->mMouseRight = held ? Held : Up; }
};

}  // namespace

TEST_F(CannonTest, AClickFiresOneBulletHoldingTheButtonFiresNoMore) {
    Click();
    Frame();
    EXPECT_EQ(Bullets(), 1u);
    EXPECT_TRUE(mCannon->mRecoiling);
    InputManager::Instance()->mMouseLeft = Held;
    // The cooldown is cleared on purpose, so the missing second bullet can only be due to the
    // button being held.
    ReadyToFire();
    Frames(5);
    EXPECT_EQ(Bullets(), 1u) << "a held button is not a new click";
}

TEST_F(CannonTest, AClickWithinTheCooldownFiresNothing) {
    Click();
    Frame();
    Click();
    Frame();
    EXPECT_EQ(Bullets(), 1u) << "300 ms have not passed since the last shot";
    ReadyToFire();
    Click();
    Frame();
    EXPECT_EQ(Bullets(), 2u);
}

TEST_F(CannonTest, TheControllerTriggerRepeatsEveryBulletRatio) {
    InputManager* input = InputManager::Instance();
    input->mController = reinterpret_cast<SDL_GameController*>(this);   // never dereferenced
    input->mRightTrigger = 0.9f;
    Frame();
    // The second frame falls inside the cooldown, so a trigger still pulled adds no bullet yet.
    Frame();
    EXPECT_EQ(Bullets(), 1u);
    ReadyToFire();
    Frame();
    EXPECT_EQ(Bullets(), 2u) << "a held trigger fires again once the cooldown is over";
    // The controller pointer refers to this test object, which is destroyed after the test, while
    // the input manager lives on.
    input->mController = nullptr;
}

TEST_F(CannonTest, NoShotIsFiredWhileTheMineCharges) {
    // The charge is preset so that the click meets a mine already charging in its very first
    // frame.
    mCannon->mCharge = 0.5f;
    HoldMine(true);
    Click();
    Frame();
    EXPECT_EQ(Bullets(), 0u);
}

TEST_F(CannonTest, TheChargeGrowsWhileHeldUpToAQuarterTurnAndThrowsOnRelease) {
    ASSERT_NE(mCannon->mMine, nullptr);
    EXPECT_FALSE(mCannon->mMine->mEnabled) << "the mine sleeps until thrown";
    HoldMine(true);
    Frames(10);
    EXPECT_NEAR(mCannon->mCharge, 10 * kDt, 1e-4f);
    // Many more frames than the cap needs: the charge must stop at kMaxCharge, not run on or wrap
    // round.
    Frames(200);
    EXPECT_FLOAT_EQ(mCannon->mCharge, DurvoCannonComponent::kMaxCharge);
    Frame();
    EXPECT_FLOAT_EQ(mCannon->mChargeFactor, 1.0f);
    // The release is noticed in the next frame, which throws the mine, clears the charge and
    // leaves the mine awake but not exploding.
    HoldMine(false);
    Frame();
    EXPECT_TRUE(mCannon->mMine->mEnabled) << "releasing the button throws the mine";
    EXPECT_FALSE(mCannon->mMine->mExploding);
    EXPECT_FLOAT_EQ(mCannon->mCharge, 0.0f);
    const glm::vec3 muzzle = mCannonObject->mTransform.mWorldPosition;
    // Distance and velocity together show that the mine was put out in front of the cannon and
    // launched, not just enabled where it slept.
    EXPECT_GT(glm::distance(mCannon->mMineObject->mTransform.mWorldPosition, muzzle), 1.0f);
    EXPECT_GT(glm::length(mCannon->mMineObject->GetComponent<RigidBody>()->mVelocity), 1.0f);
}

TEST_F(CannonTest, ASecondPressDetonatesTheFlyingMineAndPressingDuringTheRechargeDoesNothing) {
    HoldMine(true);
    Frames(30);
    HoldMine(false);
    Frame();
    Mine* mine = mCannon->mMine;
    ASSERT_TRUE(mine->mEnabled);
    // With a mine in flight the same button sets it off instead of starting a new charge.
    HoldMine(true);
    Frame();
    EXPECT_TRUE(mine->mExploding);
    EXPECT_LT(mCannon->mTimeSinceDetonation, 0.1f);
    HoldMine(false);
    Frames(90);
    EXPECT_FALSE(mine->mEnabled) << "the mine sleeps 1.3 s after its blast";
    // The mine is asleep again, but the recharge still runs, so this press must neither build
    // charge nor throw on release.
    HoldMine(true);
    Frames(10);
    HoldMine(false);
    Frame();
    EXPECT_FALSE(mine->mEnabled) << "no throw during the recharge";
    EXPECT_FLOAT_EQ(mCannon->mCharge, 0.0f);
}

// At a low frame rate a player's click on the right button lasts a frame or
// less: the input then shows Released alone, or Pressed and Released. Each
// of these sets the thrown mine off, as a longer press does.
TEST_F(CannonTest, AQuickSecondClickDetonatesTheThrownMine) {
    const std::vector<std::vector<int>> clicks = {{Released}, {Pressed, Released}, {Pressed, Held, Released}};
    for (const std::vector<int>& click : clicks) {
        SCOPED_TRACE(::testing::Message() << "a click of " << click.size() << " frame(s)");
        // Both clocks are pushed past mMineTime because the previous case ended with a throw and a
        // blast; otherwise the recharge would refuse the next charge.
        mCannon->mTimeSinceDetonation = mCannon->mMineTime + 1.0f;
        mCannon->mTimeSinceThrow = mCannon->mMineTime + 1.0f;
        HoldMine(true);
        Frames(30);
        InputManager::Instance()->mMouseRight = Released;
        Frame();
        HoldMine(false);
        Frames(5);
        Mine* mine = mCannon->mMine;
        ASSERT_TRUE(mine->mEnabled) << "the release throws the mine";
        ASSERT_FALSE(mine->mExploding) << "the release alone does not set it off";
        // Each state gets a frame of its own, so {Released} is a click whose press was never seen.
        for (int state : click) {
            InputManager::Instance()->mMouseRight = state;
            Frame();
        }
        HoldMine(false);
        Frame();
        EXPECT_TRUE(mine->mExploding);
        // The blast has to run out and the mine go back to sleep before the next case can throw it
        // again.
        Frames(90);
        EXPECT_FALSE(mine->mEnabled);
    }
}

TEST_F(CannonTest, AThrowAgainstANearWallIsLostButCostsTheRecharge) {
    // The wall's centre is 1.5 ahead and its depth 0.5, so its near face is 1.25 from the cannon's
    // origin, too close for the mine to be put out.
    GameObject* wall = Make("Wall", nullptr, mCannonObject->mTransform.mWorldPosition + glm::vec3(0.0f, 0.0f, 1.5f));
    AddBox(wall, 3, glm::vec3(4.0f, 4.0f, 0.5f));
    mCannon->mCharge = 1.0f;
    mCannon->mChargeFactor = 0.8f;
    mCannon->ThrowMine();
    EXPECT_FALSE(mCannon->mMine->mEnabled);
    // No Frame runs after the throw, so the clock still reads exactly zero: the lost mine has
    // started the recharge like a good one.
    EXPECT_FLOAT_EQ(mCannon->mTimeSinceThrow, 0.0f);
}

TEST_F(CannonTest, TheThrowSpeedDependsOnThePitch) {
    mCannon->mMineThrowForce = 10.0f;
    mCannon->mChargeFactor = 1.0f;
    struct Case {
        float pitch;
        float speed;
    };
    // With a force of 10 and a full factor, aiming up gives 1.5 times the force (15), level gives
    // half (5) and aiming down a fifth (2).
    const Case cases[] = {{-0.6f, 15.0f}, {0.0f, 5.0f}, {0.4f, 2.0f}};
    for (const Case& c : cases) EXPECT_NEAR(mCannon->ThrowSpeed(c.pitch), c.speed, 1e-4f) << c.pitch;
    mCannon->mChargeFactor = 0.0f;
    EXPECT_FLOAT_EQ(mCannon->ThrowSpeed(-0.6f), 0.0f);
}

// The pointer offset is already a whole frame's mouse move: scaled by the
// frame time twice, a 30-pixel move at 20 fps flipped the view and a flick
// went far past the pitch limits.
TEST_F(CannonTest, MouseAimIsTheSameAtAnyFrameRateAndThePitchStaysWithinItsLimits) {
    struct Case {
        float dt;
        int pixels;  // this frame's move below the centre (negative: above)
    };
    const Case cases[] = {{1.0f / 20.0f, 30}, {1.0f / 60.0f, 30}, {1.0f / 144.0f, 30},
                          {1.0f / 20.0f, -30}, {1.0f / 60.0f, -30}};
    FrameRateController* frc = FrameRateController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << ", " << c.pixels << " px");
        mCannonObject->mTransform.SetRotationEuler(glm::vec3(0.0f));
        frc->mDt = c.dt;
        PointerPosition::Override() = [&c] { return glm::ivec2(640, 360 + c.pixels); };
        mCannon->AimCannon();
        const float pitch = glm::eulerAngles(mCannonObject->mTransform.mQuat).x;
        // 30 pixels below the centre give 30 * 5.2 / 3600 = 0.0433 radians of downward pitch, at
        // 20 fps as at 144; 30 above give the same with a minus sign.
        EXPECT_NEAR(pitch, c.pixels * 5.2f / 3600.0f, 1e-4f) << "a pixel turns the cannon the same at every rate";
    }
    // Unclamped, 5000 pixels would be about 7.2 radians, more than a full turn, so the limits must
    // apply before the angle can wrap. Five frames in a row check that a cannon already at its
    // limit is not pushed past it.
    for (int flick : {-5000, 5000}) {
        SCOPED_TRACE(flick);
        for (float dt : {1.0f / 20.0f, 1.0f / 60.0f}) {
            frc->mDt = dt;
            mCannonObject->mTransform.SetRotationEuler(glm::vec3(0.0f));
            PointerPosition::Override() = [flick] { return glm::ivec2(640, 360 + flick); };
            for (int frame = 0; frame < 5; ++frame) {
                mCannon->AimCannon();
                const float pitch = glm::eulerAngles(mCannonObject->mTransform.mQuat).x;
                EXPECT_GE(pitch, DurvoCannonComponent::kPitchUpLimit - 1e-4f);
                EXPECT_LE(pitch, DurvoCannonComponent::kPitchDownLimit + 1e-4f);
            }
        }
    }
    frc->mDt = kDt;
}

// The turret's yaw follows the same rule.
TEST_F(CannonTest, MouseYawIsTheSameAtAnyFrameRate) {
    FrameRateController* frc = FrameRateController::Instance();
    PointerPosition::Override() = [] { return glm::ivec2(670, 360); };
    for (float dt : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(dt);
        frc->mDt = dt;
        const glm::quat rest = mTurretObject->mTransform.mWorldQuat;
        mTurret->Update();
        const glm::quat turned = mTurretObject->mTransform.mWorldQuat;
        // The relative rotation is measured from wherever the last case left the turret, so no
        // reset is needed. The angle has no sign; the direction is checked in the test of the
        // mouse yaw below.
        EXPECT_NEAR(glm::angle(turned * glm::inverse(rest)), 30.0f * 5.2f / 3600.0f, 1e-3f);
    }
    frc->mDt = kDt;
}

TEST_F(CannonTest, TheCrosshairSitsThirtyUnitsAlongTheCannon) {
    Frame();
    const Transform& cannon = mCannonObject->mTransform;
    // Normalizing keeps the distance at thirty units whatever length mForward has.
    const glm::vec3 expected = cannon.mWorldPosition + 30.0f * glm::normalize(cannon.mForward);
    EXPECT_LT(glm::distance(mCross->mTransform.mWorldPosition, expected), 1e-3f);
}

TEST_F(CannonTest, BlockingDisablesAimAndFireAndLosesTheCharge) {
    mCannon->mCharge = 1.0f;
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    EXPECT_FALSE(mCannon->mEnabled);
    EXPECT_FALSE(mTurret->mEnabled);
    EXPECT_FLOAT_EQ(mCannon->mCharge, 0.0f);
    // SetUp has already cleared the cooldown, so it is the block alone that stops this shot.
    Click();
    Frame();
    EXPECT_EQ(Bullets(), 0u);
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    EXPECT_TRUE(mCannon->mEnabled);
    EXPECT_TRUE(mTurret->mEnabled);
}

TEST_F(CannonTest, TheRecoilSwellsTurretAndCannonFromTheirOwnRestSizes) {
    mTurretObject->mTransform.mScale = glm::vec3(1.2f);
    mTurretObject->mTransform.Update();
    // Awake is run again so that the component takes 1.2 as the turret's rest size; the cannon's
    // size is read only after that.
    mCannon->Awake();
    const glm::vec3 cannonRest = mCannonObject->mTransform.mWorldScale;
    mCannon->mRecoiling = true;
    // The recoil clock counts in degrees and the swelling follows its sine: at 90 it peaks, adding
    // 0.15 to the turret and 0.4 to the cannon, and at 180 it is over.
    mCannon->mRecoilClock = 90.0f;
    Frame();
    EXPECT_NEAR(mTurretObject->mTransform.mWorldScale.x, 1.2f + 0.15f, 1e-3f);
    EXPECT_NEAR(mCannonObject->mTransform.mWorldScale.x, cannonRest.x + 0.4f, 1e-3f);
    mCannon->mRecoilClock = 180.0f;
    Frames(2);
    EXPECT_FALSE(mCannon->mRecoiling);
    EXPECT_NEAR(mTurretObject->mTransform.mWorldScale.x, 1.2f, 1e-3f) << "the turret returns to its rest size";
}

// The recoil's last step lands short of 180 degrees (sin > 0): stopping
// there without restoring left the cannon bigger after every shot.
TEST_F(CannonTest, EveryShotEndsWithTheCannonAtItsRestScale) {
    const glm::vec3 rest = mCannonObject->mTransform.mWorldScale;
    for (float dt : {1.0f / 60.0f, 1.0f / 23.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(dt);
        FrameRateController::Instance()->mDt = dt;
        ReadyToFire();
        Click();
        Frame();
        InputManager::Instance()->mMouseLeft = Up;
        ASSERT_TRUE(mCannon->mRecoiling);
        // The limit of 100 frames turns a recoil that never ends into a failed check instead of a
        // hang.
        for (int frame = 0; frame < 100 && mCannon->mRecoiling; ++frame) Frame();
        EXPECT_FALSE(mCannon->mRecoiling);
        EXPECT_NEAR(mCannonObject->mTransform.mWorldScale.x, rest.x, 1e-4f);
        EXPECT_NEAR(mCannonObject->mTransform.mWorldScale.y, rest.y, 1e-4f);
    }
    FrameRateController::Instance()->mDt = kDt;
}

TEST_F(CannonTest, TheMouseYawsTheTurretAndTheCentreLeavesItAlone) {
    const glm::quat rest = mTurretObject->mTransform.mWorldQuat;
    Frames(3);
    EXPECT_LT(glm::length(mTurretObject->mTransform.mWorldQuat - rest), 1e-4f);
    // 100 pixels right of the centre should yaw by about 100 * 5.2 / 3600 = 0.14 radians, far
    // beyond the 0.01 asked for below.
    PointerPosition::Override() = [] { return glm::ivec2(740, 360); };
    Frame();
    // Pointer to the right turns the turret clockwise seen from above.
    EXPECT_LT(glm::eulerAngles(mTurretObject->mTransform.mWorldQuat).y, -0.01f);
}
