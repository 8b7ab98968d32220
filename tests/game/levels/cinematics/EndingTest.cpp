/*
 * Plays the final sequence of the game from the vehicle touching the train to the request for the
 * "Menu" level. The contact makes the train wait and then leave, and its departure opens the door
 * and starts the ending camera. The camera waits, removes the vehicle's controls, flies along its
 * path, rolls the credits and shows the end before it asks for the level through GlobalSettings.
 * The fixture builds the named objects the ending works with, awakens everything together and
 * keeps the times short, so tests can step frames and compare them with seconds.
 */
#include "CinematicFixture.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/MineDetection.h"
#include "game/actors/Trail.h"
#include "game/levels/cinematics/EndingCamera.h"
#include "game/levels/cinematics/MovingTrain.h"
#include "game/levels/cinematics/OpenDoor.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Path3D.h"

#include <glm/gtc/quaternion.hpp>

class EndingTest : public CinematicTest {
protected:
    void SetUp() override {
        CinematicTest::SetUp();
        // The ending asks for this level at its close, so the fixture adds it beforehand.
        AddLevel("Menu");
        BuildDurvo();
        Attach<MineDetection>(mDurvo);
        mTrail = Attach<Trail>(Make("DurvoTrail", mDurvo));
        mTrailParticles = Attach<ParticleSystem>(mTrail->mOwner);
        mCredits = Make("credits", nullptr, glm::vec3(0.0f, -50.0f, 0.0f));
        Attach<ModelRenderer>(mCredits);
        Attach<ModelRenderer>(Make("Line", mCredits));
        Attach<ModelRenderer>(Make("theend"));
        for (const char* name : {"confetti_0", "confetti_1"}) Attach<ParticleSystem>(Make(name));
        for (const char* name : {"limits_0", "limits_1", "limits_2"}) Make(name);
        Path3D* flight = Attach<Path3D>(mCameraObject);
        // Whatever the path starts with is dropped, so the flight consists of just the two points
        // below and lasts 2 s.
        flight->mPoints.clear();
        flight->mSegments.clear();
        flight->AddPoint(0.0f, glm::vec3(0.0f));
        flight->AddPoint(2.0f, glm::vec3(0.0f, 10.0f, 0.0f));
        mEnding = Attach<EndingCamera>(mCameraObject, [](EndingCamera& e) {
            // One second before the flight and three seconds of credits; the total times checked
            // below are built on these values.
            e.mMaxTimer = 1.0f;
            e.mMaxTimerCredits = 3.0f;
        });
        GameObject* doorParent = Make("doorParent");
        mDoor = Attach<OpenDoor>(doorParent);
        GameObject* train = Make("Train", nullptr, glm::vec3(0.0f, 0.0f, 5.0f));
        mTrain = Attach<MovingTrain>(train);
        // Runs after every object exists, because the ending looks up its named objects in Awake.
        mManager->AwakeAll();
    }

    Trail* mTrail = nullptr;
    ParticleSystem* mTrailParticles = nullptr;
    GameObject* mCredits = nullptr;
    EndingCamera* mEnding = nullptr;
    OpenDoor* mDoor = nullptr;
    MovingTrain* mTrain = nullptr;
};

// The whole ending: the train waits a second and leaves with the vehicle,
// the door opens, the camera takes the controls away (the trail then stops
// quietly), flies, the credits roll, "the end" shows, and "Menu" is asked
// for once.
TEST_F(EndingTest, TheTrainCarriesTheVehicleOffAndTheEndingReturnsToTheMenu) {
    EXPECT_FALSE(mCredits->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_FALSE(FindObject("theend")->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_FALSE(FindObject("confetti_0")->GetComponent<ParticleSystem>()->mEnabled);

    mTrain->OnCollisionEnter(mCollider);
    // Taken at the contact, this is the train's position less the vehicle's, and it must stay the
    // same during the ride.
    const glm::vec3 offset = mTrain->mOffset;
    // 30 frames are half of the one-second wait; the 35 after them bring it to about 1.08 s, just
    // past it.
    Frames(30);
    EXPECT_EQ(mTrain->mState, MovingTrain::Waiting);
    Frames(35);
    EXPECT_EQ(mTrain->mState, MovingTrain::Moving);
    EXPECT_TRUE(mDoor->mOpening);
    EXPECT_TRUE(mEnding->mStarted);
    // The train began at z = 5 and leaves towards smaller z.
    EXPECT_LT(mTrain->mOwner->mTransform.mWorldPosition.z, 5.0f);
    EXPECT_LT(glm::distance(mTrain->mOwner->mTransform.mWorldPosition - mDurvo->mTransform.mWorldPosition, offset),
              1e-3f);

    // Past the wait the controls go; the trail's vehicle loses its body.
    FramesUntil([&] { return mEnding->mFollowingPath; }, 200);
    // The components themselves are removed, not just switched off, so other code must cope with a
    // null result from GetComponent.
    EXPECT_EQ(mDurvo->GetComponent<DurvoComponent>(), nullptr);
    EXPECT_EQ(mDurvo->GetComponent<MineDetection>(), nullptr);
    EXPECT_EQ(mTurretObject->GetComponent<DurvoTurretComponent>(), nullptr);
    EXPECT_EQ(mCannonObject->GetComponent<DurvoCannonComponent>(), nullptr);
    EXPECT_FALSE(FindObject("limits_1")->mActive);
    // The trail's object is still updated in these frames, now with its vehicle component gone,
    // and has to shut down its particles by itself.
    Frames(5);
    EXPECT_FALSE(mTrailParticles->mActive);
    EXPECT_FALSE(mCameraTP->mEnabled);

    FramesUntil([&] { return mEnding->mCreditsRolling; }, 400);
    EXPECT_TRUE(mCredits->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_TRUE(mCredits->mChildList.front()->GetComponent<ModelRenderer>()->mVisible);
    const float creditsY = mCredits->mTransform.mWorldPosition.y;
    Frames(60);
    // 60 frames are one second, so the credits rise by their speed of 54 units.
    EXPECT_NEAR(mCredits->mTransform.mWorldPosition.y - creditsY, 54.0f, 1.0f);

    GlobalSettings* settings = GlobalSettings::Instance();
    FramesUntil([&] { return mEnding->mFinished; }, 400);
    // The roll stops after its time: 54 units a second for 3 s.
    const float rolled = mCredits->mTransform.mWorldPosition.y - creditsY;
    Frames(30);
    // An exact comparison, since the credits may not move at all once the ending has finished.
    EXPECT_EQ(mCredits->mTransform.mWorldPosition.y - creditsY, rolled);
    EXPECT_NEAR(rolled, 54.0f * 3.0f, 2.0f);
    EXPECT_TRUE(FindObject("theend")->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_TRUE(FindObject("confetti_1")->GetComponent<ParticleSystem>()->mEnabled);
    // The 30 frames already stepped since mFinished are added back, so the whole 6 s on "the end"
    // are measured.
    const int wait = FramesUntil([&] { return settings->mChangeLevel; }, 600) + 30;
    EXPECT_NEAR(wait * kDt, 6.0f, 2 * kDt);
    EXPECT_EQ(settings->mNextLevel.mName, "Menu");
    // Clearing the request makes a second one visible: were it asked for again, the flag would be
    // true after the next frames.
    settings->mChangeLevel = false;
    Frames(10);
    EXPECT_FALSE(settings->mChangeLevel);
}

// The vehicle rides on the wagon, so it touches it again while the train
// moves (a contact is reported every frame here) and the train would start
// the ending again: the ending still plays once through and reaches "Menu"
// in its own time, and the train never jumps back to the platform.
TEST_F(EndingTest, ContactsWhileTheTrainMovesDoNotStartTheEndingAgain) {
    GlobalSettings* settings = GlobalSettings::Instance();
    // This flag ends the loop below, so it must not be left set beforehand.
    settings->mChangeLevel = false;
    mTrain->OnCollisionEnter(mCollider);
    float lastZ = mTrain->mOwner->mTransform.mWorldPosition.z;
    bool jumpedBack = false;
    bool creditsSeen = false;
    const int frames = FramesUntil(
        [&] {
            // Repeats the contact in each step, including those after the train has left.
            mTrain->OnCollisionEnter(mCollider);
            const float z = mTrain->mOwner->mTransform.mWorldPosition.z;
            // The train only moves towards smaller z, so a larger z than in the step before means
            // it was put back.
            jumpedBack = jumpedBack || z > lastZ;
            lastZ = z;
            creditsSeen = creditsSeen || mEnding->mCreditsRolling;
            return settings->mChangeLevel;
        },
        60 * 60);
    EXPECT_FALSE(jumpedBack);
    EXPECT_TRUE(creditsSeen);
    EXPECT_EQ(mTrain->mState, MovingTrain::Moving);
    // 1 s at the platform, 1 s before the flight, the 2 s flight, 3 s of
    // credits and 6 s on "the end".
    EXPECT_NEAR(frames * kDt, 13.0f, 0.5f);
    EXPECT_EQ(settings->mNextLevel.mName, "Menu");
    settings->mChangeLevel = false;
}

TEST_F(EndingTest, AStartedEndingIsNotStartedAgain) {
    mEnding->Start();
    FramesUntil([&] { return mEnding->mCreditsRolling; }, 600);
    ASSERT_TRUE(mEnding->mCreditsRolling);
    Frames(60);
    // Taken one second into the credits. A restart would set the sequence back, whereas an ignored
    // Start lets the timer grow by exactly one step.
    const float timer = mEnding->mTimer;
    mEnding->Start();
    Frame();
    EXPECT_FALSE(mEnding->mStarted);
    EXPECT_FALSE(mEnding->mFollowingPath);
    EXPECT_NEAR(mEnding->mTimer, timer + kDt, 1e-4f) << "the credits' time runs on";
}

TEST_F(EndingTest, OpenDoorReachesEightyFiveDegreesInAboutThirtySeconds) {
    mDoor->mOpening = true;
    const int frames = FramesUntil([&] { return mDoor->mDone; }, 60 * 60);
    // 85 degrees in 29.7 s is a little under 2.9 degrees a second.
    EXPECT_NEAR(frames * kDt, 29.7f, 0.1f);
    // eulerAngles gives y between -90 and 90 degrees, so an opening of 85 can be read directly;
    // one past 90 could not.
    const float yaw = glm::degrees(glm::eulerAngles(mDoor->mOwner->mTransform.mWorldQuat).y);
    EXPECT_NEAR(yaw, 85.0f, 0.1f);
    const glm::quat done = mDoor->mOwner->mTransform.mWorldQuat;
    Frames(60);
    // Another second of frames may not turn the door any further, not even by a rounding error.
    EXPECT_EQ(mDoor->mOwner->mTransform.mWorldQuat, done);
}

TEST_F(EndingTest, TheEndingWithoutItsNamedObjectsSaysSoAndGoesOn) {
    for (const char* name : {"credits", "theend", "confetti_0"}) FindObject(name)->mAlive = false;
    mManager->Refresh();
    ::testing::internal::CaptureStdout();
    // SetUp has already awakened the ending with all its objects present. This second Awake, after
    // Refresh has removed three of them, makes it look them up again.
    mEnding->Awake();
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("credits"), std::string::npos);
    // Starts the ending by its flag, without the train; it must still reach its finish with the
    // credits, the end and one confetti missing.
    mEnding->mStarted = true;
    FramesUntil([&] { return mEnding->mFinished; }, 600);
    EXPECT_TRUE(mEnding->mFinished);
}
