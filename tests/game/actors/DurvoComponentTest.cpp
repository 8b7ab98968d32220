/*
 * Checks how the vehicle turns keys into force, rests on the floor, and reacts to block, placement
 * and checkpoint events. Some tests step whole frames to see the resulting motion; others call
 * Move, ReadMoveInput or GroundSnap directly, so the force or velocity can be read before a
 * physics step changes it. The floor contact count links the parts: it selects the drive speed and
 * decides whether the stop drag applies. Tests of single steps therefore set it by hand.
 */
#include "EventRecorder.h"
#include "VehicleFixture.h"

#include <SDL2/SDL_keycode.h>
#include <sstream>

namespace {

class DurvoComponentTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MakeFloor();
        BuildDurvo();
        mManager->AwakeAll();
    }
};

}  // namespace

TEST_F(DurvoComponentTest, AKeyMovesTheVehicleOnlyFromItsSecondFrame) {
    // Written as Pressed, the state of a key's first frame; HoldKey then moves it on to the state
    // that counts as driving.
    InputManager::Instance()->GetKey(SDLK_w) = Pressed;
    const glm::vec3 start = mDurvo->mTransform.mWorldPosition;
    Frame();
    EXPECT_FALSE(mMove->mMoving) << "a key in its first frame is no movement input";
    HoldKey(SDLK_w);
    Frames(20);
    EXPECT_TRUE(mMove->mMoving);
    // The camera sits behind the turret, which faces +Z, so w drives toward +Z.
    EXPECT_GT(mDurvo->mTransform.mWorldPosition.z, start.z + 0.5f);
    EXPECT_NEAR(mDurvo->mTransform.mWorldPosition.x, start.x, 0.01f);
}

TEST_F(DurvoComponentTest, OpposingKeysFavourForwardAndRight) {
    struct Case {
        std::vector<int> keys;
        glm::vec3 direction;
    };
    const Case cases[] = {
        {{SDLK_w}, {0, 0, -1}},
        {{SDLK_s}, {0, 0, 1}},
        {{SDLK_d}, {1, 0, 0}},
        {{SDLK_a}, {-1, 0, 0}},
        {{SDLK_w, SDLK_s}, {0, 0, -1}},
        {{SDLK_d, SDLK_a}, {1, 0, 0}},
    };
    // An unrotated camera looks along -Z, so here w pushes toward -Z, the opposite of the test
    // above, where the camera faces +Z.
    mCameraObject->mTransform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (const Case& c : cases) {
        ResetInput();
        for (int key : c.keys) HoldKey(key);
        // The force is cleared so that the push read below comes from this case's keys alone; its
        // length is left out, as only the direction matters.
        mBody->mForce = glm::vec3(0.0f);
        mMove->ReadMoveInput();
        const glm::vec3 push = glm::normalize(mBody->mForce);
        EXPECT_NEAR(glm::distance(push, c.direction), 0.0f, 1e-4f) << "keys " << c.keys.size() << " first " << c.keys[0];
    }
}

TEST_F(DurvoComponentTest, InputInsideTheDeadZoneStopsOnAFloorButNotInTheAir) {
    mMove->mFloorContacts = 1;
    mBody->mVelocity = glm::vec3(4.0f, 0.0f, 2.0f);
    // Both axes at 0.19 still count as no input. The stop drag of 0.5 then turns (4, 0, 2) into
    // exactly (2, 0, 1), one halving per call with no scaling by the frame time.
    mMove->Move(glm::vec2(0.19f, -0.19f), kDt);
    EXPECT_EQ(mBody->mVelocity, glm::vec3(2.0f, 0.0f, 1.0f)) << "the stop drag scales the velocity";
    EXPECT_EQ(mBody->mForce, glm::vec3(0.0f));
    mMove->mFloorContacts = 0;
    mMove->Move(glm::vec2(0.0f), kDt);
    EXPECT_EQ(mBody->mVelocity, glm::vec3(2.0f, 0.0f, 1.0f)) << "no drag while airborne";
}

TEST_F(DurvoComponentTest, TheDriveForceUsesTheJumpingSpeedInTheAir) {
    mMove->mFloorContacts = 0;
    mMove->Move(glm::vec2(0.0f, 1.0f), 0.5f);
    // The push is speed times frame time: 1000 * 0.5 = 500 in the air and 3000 * 0.5 = 1500 on a
    // floor. Two contacts serve as well as one.
    EXPECT_NEAR(glm::length(mBody->mForce), 1000.0f * 0.5f, 1e-2f);
    mBody->mForce = glm::vec3(0.0f);
    mMove->mFloorContacts = 2;
    mMove->Move(glm::vec2(0.0f, 1.0f), 0.5f);
    EXPECT_NEAR(glm::length(mBody->mForce), 3000.0f * 0.5f, 1e-2f);
}

TEST_F(DurvoComponentTest, TheGroundSnapHoldsTheOriginJustAboveTheFloor) {
    struct Case {
        float height;
        float expected;
    };
    // The snap acts from 1 unit below the surface up to 0.08 above it.
    const Case cases[] = {{0.02f, 0.08f}, {-0.3f, 0.08f}, {0.08f, 0.08f}, {0.5f, 0.5f}, {-1.5f, -1.5f}};
    for (const Case& c : cases) {
        mDurvo->mTransform.mPosition = glm::vec3(0.0f, c.height, 0.0f);
        mDurvo->mTransform.Update();
        // A falling speed gives the snap something to cancel. Where it moves the vehicle, this
        // speed must become zero, or the next step would press the vehicle into the floor again.
        mBody->mVelocity.y = -3.0f;
        mMove->GroundSnap();
        EXPECT_NEAR(mDurvo->mTransform.mPosition.y, c.expected, 1e-4f) << "from " << c.height;
        if (c.expected != c.height) {
            EXPECT_EQ(mBody->mVelocity.y, 0.0f);
        }
    }
}

TEST_F(DurvoComponentTest, TheSnapReportsTheFloorSoTheVehicleCountsItAsTouched) {
    CollisionSystem::Instance()->mContactCount = 1;
    // Resting for three frames must leave the count at one: a floor that stays touched is not
    // counted anew each frame.
    Frames(3);
    EXPECT_EQ(mMove->mFloorContacts, 1);
    mDurvo->mTransform.SetWorldPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    Frame();
    EXPECT_EQ(mMove->mFloorContacts, 0) << "leaving the floor ends the contact";
}

TEST_F(DurvoComponentTest, WithoutACameraTheVehicleDrivesAlongXAndSaysSo) {
    mMove->mCamera = nullptr;
    std::ostringstream captured;
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    const glm::vec3 dir = mMove->CameraRelativeDirection(glm::vec2(0.0f, 1.0f));
    // The stream gets its own buffer back before the checks, so failure messages are not swallowed
    // and std::cout does not keep a buffer that dies with this test.
    std::cout.rdbuf(old);
    EXPECT_EQ(dir, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(captured.str(), "mCamera wrong set in DurvoComponent in Durvo\n");
}

TEST_F(DurvoComponentTest, SteeringDoesNotSwingTheTurret) {
    mTurretObject->mTransform.SetWorldRotation(glm::angleAxis(0.3f, glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::quat aim = mTurretObject->mTransform.mWorldQuat;
    mMove->Move(glm::vec2(1.0f, 0.0f), 0.1f);
    // The difference of two unit quaternions is about half the angle between them, so 0.01 asks
    // for a body turn of roughly 0.02 radians. The turret is compared in world space, where its
    // aim must hold while the body turns.
    EXPECT_GT(glm::length(mDurvo->mTransform.mWorldQuat - glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.01f)
        << "the body turns toward the travel direction";
    EXPECT_LT(glm::length(mTurretObject->mTransform.mWorldQuat - aim), 1e-4f);
}

TEST_F(DurvoComponentTest, BlockedControlsStopDrivingButKeepTheLastMovingFlag) {
    HoldKey(SDLK_w);
    Frame();
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    mBody->mForce = glm::vec3(0.0f);
    // The key is still held, so the missing force is the block's doing. A blocked Update leaves
    // mMoving as the last free frame set it.
    mMove->Update();
    EXPECT_TRUE(mMove->mMoving);
    EXPECT_EQ(mBody->mForce, glm::vec3(0.0f));
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    EXPECT_FALSE(mMove->mBlocked);
}

TEST_F(DurvoComponentTest, ATransformEventPlacesTheVehicleAtRestEvenWhenBlockedAndResetsTheTurret) {
    // Driving when a cinematic takes over.
    HoldKey(SDLK_d);
    Frames(20);
    // Without real speed at this point the test would prove little: it must be the placement that
    // brings the vehicle to rest.
    ASSERT_GT(glm::length(mBody->mVelocity), 1.0f);
    InputManager::Instance()->GetKey(SDLK_d) = Released;
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    mTurretObject->mTransform.SetRotationEuler(glm::vec3(0.0f, 1.0f, 0.0f));
    EventDispatcher::Instance()->Trigger(TransformDurvoEvent(glm::vec3(0.0f, 0.0f, -45.0f), glm::vec3(0.0f, 0.5f, 0.0f)));
    EXPECT_EQ(mDurvo->mTransform.mWorldPosition, glm::vec3(0.0f, 0.0f, -45.0f));
    EXPECT_NEAR(glm::eulerAngles(mDurvo->mTransform.mWorldQuat).y, 0.5f, 1e-4f);
    // This is the local rotation, so the turret must point straight ahead on the newly turned
    // body.
    EXPECT_LT(glm::length(mTurretObject->mTransform.mQuat - glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1e-5f);
    Frames(60);
    const glm::vec3 at = mDurvo->mTransform.mWorldPosition;
    // Only the horizontal distance from (0, -45) is measured, because the ground snap may lift the
    // origin from 0 to 0.08.
    EXPECT_LT(glm::length(glm::vec2(at.x, at.z + 45.0f)), 0.05f) << "it stays where the cinematic put it";
}

TEST_F(DurvoComponentTest, TouchingACheckpointReportsItsId) {
    // The recorder has to exist before the contact, or the event would pass unheard.
    EventRecorder<CheckPointSettter> checkpoints;
    GameObject* checkpoint = Make("Checkpoint1");
    checkpoint->mTag.AddTag("Checkpoint");
    Collider* collider = AddBox(checkpoint, 1, glm::vec3(1.0f));
    mMove->OnCollisionEnter(collider);
    EXPECT_EQ(checkpoints.mCount, 1);
    EXPECT_EQ(checkpoints.mLast.mId, static_cast<int>(checkpoint->mId));
    EXPECT_EQ(mMove->mFloorContacts, 0) << "a checkpoint is not a floor";
}

TEST_F(DurvoComponentTest, SettingsSurviveAWriteAndRead) {
    // Changed from what the fixture set up, so that the copy shows a value really carried through
    // the JSON.
    mMove->mOverworld = true;
    Json::Value saved;
    mMove->ToJson(saved);
    DurvoComponent copy;
    copy.FromJson(saved);
    EXPECT_FLOAT_EQ(copy.mSpeed, 3000.0f);
    EXPECT_FLOAT_EQ(copy.mJumpingSpeed, 1000.0f);
    EXPECT_FLOAT_EQ(copy.mStopDrag, 0.5f);
    EXPECT_FLOAT_EQ(copy.mMineForce, 30000.0f);
    EXPECT_TRUE(copy.mOverworld);
    // Adding or dropping a saved setting changes this count, and the test has to be updated with
    // it.
    EXPECT_EQ(saved.size(), 7u);
}
