/*
 * Checks the camera effects and the black bars of the cinematics. The tests call Update by hand,
 * each call being one fixed step of kDt, so durations become frame counts. The swing and the
 * showcase sleep until an event from the EventDispatcher wakes them, while a bar is started by
 * Slide; all three switch themselves off when their time is over. The overworld camera has no such
 * timer and is placed anew by each Update.
 */
#include "CinematicFixture.h"

#include "game/levels/cinematics/BlackBar.h"
#include "game/levels/cinematics/CameraShowcase.h"
#include "game/levels/cinematics/LookAtWithTime.h"
#include "game/levels/cinematics/OverWorldCamera.h"
#include "vexlorengine/ecs/EventDispatcher.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace {

float Angle(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle, hence the factor 2.
    // A quaternion and its negative are the same rotation, so the sign is dropped, and min keeps
    // rounding above 1 from making acos return NaN.
    return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b)))));
}

}  // namespace

using CinematicCamerasTest = CinematicTest;

// The camera swing: a pose reached over the duration (exactly at its end),
// a zero duration arriving at once, and two false flags keeping the pose.
TEST_F(CinematicCamerasTest, LookAtWithTimeSwingsTheCameraToThePoseInItsDuration) {
    struct Case {
        const char* what;
        bool position, rotation;
        float duration;
        int frames;
    };
    // The last number is the count of Updates until the swing switches itself off: 60 for a
    // second, and 30 for half a second even when neither position nor rotation may change.
    const Case cases[] = {
        {"one second", true, true, 1.0f, 60},
        {"zero duration", true, true, 0.0f, 1},
        {"both flags false", false, false, 0.5f, 30},
    };
    const glm::vec3 target(10.0f, 6.0f, -5.0f);
    const glm::quat turn = glm::angleAxis(1.2f, glm::vec3(0.0f, 1.0f, 0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = Make("SwingCamera", nullptr, glm::vec3(0.0f, 2.0f, 8.0f));
        auto* swing = Attach<LookAtWithTime>(object);
        ASSERT_NE(swing->mCamera, nullptr);
        swing->Awake();
        // Awake switches the swing off, so the event must come after it.
        EXPECT_FALSE(swing->mEnabled);
        EventDispatcher::Instance()->Trigger(CameraMovementEvent(c.position, c.rotation, target, turn, c.duration));
        EXPECT_TRUE(swing->mEnabled);
        int frames = 0;
        // The bound ends the loop if the swing never switches off; the longest case needs about 60
        // frames.
        while (swing->mEnabled && frames < 200) {
            swing->Update();
            ++frames;
        }
        // Adding up kDt in floating point may end the swing one frame early or late.
        EXPECT_NEAR(frames, c.frames, 1);
        // With a flag false, the expected value is the pose the object was made with: (0, 2, 8)
        // and no rotation.
        const glm::vec3 end = c.position ? target : glm::vec3(0.0f, 2.0f, 8.0f);
        const glm::quat endRotation = c.rotation ? turn : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_LT(glm::distance(object->mTransform.mWorldPosition, end), 1e-3f);
        EXPECT_LT(Angle(object->mTransform.mWorldQuat, endRotation), 1e-3f);
        // With a zero duration, dividing elapsed time by duration could give NaN, so this is
        // checked by itself.
        EXPECT_FALSE(std::isnan(object->mTransform.mWorldPosition.x));
        object->mAlive = false;
        mManager->Refresh();
    }
}

// Only the showcase object named exactly by the event runs; it holds the
// vehicle camera on its pose with the vehicle blocked, then puts it back.
TEST_F(CinematicCamerasTest, CameraShowcaseRunsForItsExactNameAndPutsTheCameraBack) {
    BuildDurvo();
    auto* showcase = Attach<CameraShowcase>(Make("Damaged"), [](CameraShowcase& s) {
        s.mCameraPosition = glm::vec3(3.0f, 20.0f, -4.0f);
        s.mCameraRotation = glm::vec3(-0.5f, 0.25f, 0.0f);
        s.mCameraTime = 0.5f;
    });
    EXPECT_FALSE(showcase->mEnabled);
    // This is the place the camera has to come back to once the showcase ends.
    mCameraObject->mTransform.SetWorldPosition(glm::vec3(1.0f, 5.0f, 12.0f));
    // A different case, a trailing blank, a shorter name and another event's name: none may count
    // as a match.
    for (const char* other : {"damaged", "Damaged ", "Damage", "LifeDecreased"}) {
        EventDispatcher::Instance()->Trigger(CameraShowcaseEvent(other));
        EXPECT_FALSE(showcase->mEnabled) << other;
    }
    EXPECT_TRUE(mRecorder->mBlocks.empty());
    EventDispatcher::Instance()->Trigger(CameraShowcaseEvent("Damaged"));
    EXPECT_TRUE(showcase->mCameraEffect);
    EXPECT_EQ(mRecorder->mBlocks, std::vector<bool>{true});
    // No Update has run yet, so the event alone must move the camera and block the vehicle.
    EXPECT_LT(glm::distance(mCameraObject->mTransform.mWorldPosition, glm::vec3(3.0f, 20.0f, -4.0f)), 1e-4f);
    // 20 steps are about 0.33 s, within the 0.5 s of mCameraTime; the 20 after them bring it to
    // about 0.67 s, past the end.
    for (int i = 0; i < 20; ++i) showcase->Update();
    EXPECT_LT(glm::distance(mCameraObject->mTransform.mWorldPosition, glm::vec3(3.0f, 20.0f, -4.0f)), 1e-4f);
    for (int i = 0; i < 20; ++i) showcase->Update();
    EXPECT_FALSE(showcase->mEnabled);
    EXPECT_EQ(mRecorder->mBlocks, (std::vector<bool>{true, false}));
    EXPECT_LT(glm::distance(mCameraObject->mTransform.mWorldPosition, glm::vec3(1.0f, 5.0f, 12.0f)), 1e-4f);
}

TEST_F(CinematicCamerasTest, CameraShowcaseWithoutTheVehicleCameraOnlyRestartsItsTimer) {
    auto* showcase = Attach<CameraShowcase>(Make("FinalPortal"));
    // Any value but zero will do: it makes the restart of the timer visible. No vehicle was built
    // in this test, so there is no camera to take over.
    showcase->mTimer = 3.0f;
    EventDispatcher::Instance()->Trigger(CameraShowcaseEvent("FinalPortal"));
    EXPECT_FALSE(showcase->mCameraEffect);
    EXPECT_FLOAT_EQ(showcase->mTimer, 0.0f);
    EXPECT_TRUE(mRecorder->mBlocks.empty());
}

TEST_F(CinematicCamerasTest, CameraShowcaseStoresItsKeysWithTheirBlanks) {
    auto* showcase = Attach<CameraShowcase>(Make("Death"), [](CameraShowcase& s) {
        s.mCameraRotation = glm::vec3(90.0f, 0.0f, 180.0f);
        s.mCameraTime = 4.0f;
    });
    showcase->RotationToRadians();
    EXPECT_NEAR(showcase->mCameraRotation.x, 1.5707963f, 1e-5f);
    EXPECT_NEAR(showcase->mCameraRotation.z, 3.1415927f, 1e-5f);
    Json::Value form;
    showcase->ToJson(form);
    // The blank at the end is part of both keys. A reader or writer without it would miss the
    // value, since keys are compared exactly.
    EXPECT_TRUE(form.isMember("mCameraEffect ") && form.isMember("mCameraTime "));
    CameraShowcase copy;
    copy.FromJson(form);
    EXPECT_FLOAT_EQ(copy.mCameraTime, 4.0f);
    // The form holds the angle in radians and reading it does not convert again: 90 degrees became
    // 1.5707963 and stays so.
    EXPECT_NEAR(copy.mCameraRotation.x, 1.5707963f, 1e-5f);
}

// A level made by hand may hold a wrong type: the setting keeps its value
// with one line, and the rest of the section (and of the level) is read.
TEST_F(CinematicCamerasTest, CameraShowcaseKeepsItsPoseForWrongTypesAndAddsNoKeys) {
    Json::Value object;
    object["mName"] = "FinalPortal";
    Json::Value& section = object["mComponentMap"]["CameraShowcase"];
    section["mCameraPosition"] = "up there";
    section["CameraRotation"]["x"] = "ninety";
    section["mCameraTime "] = 3.0;
    GameObject* portal = mManager->CreateObject("FinalPortal");
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(portal->FromJson(object));
    const std::string out = testing::internal::GetCapturedStdout();
    // One line each for the position and the rotation; the valid time adds none.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
    CameraShowcase* showcase = portal->GetComponent<CameraShowcase>();
    ASSERT_NE(showcase, nullptr) << "the section was refused";
    EXPECT_EQ(showcase->mCameraPosition, glm::vec3(0.0f));
    EXPECT_EQ(showcase->mCameraRotation, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(showcase->mCameraTime, 3.0f);

    Json::Value bare(Json::objectValue);
    bare["mCameraTime "] = 2.0;
    showcase->FromJson(bare);
    // In JsonCpp, looking up a missing key with [] on a non-const value adds it as null, so a
    // reader working that way would show up here.
    EXPECT_EQ(bare.getMemberNames(), std::vector<std::string>{"mCameraTime "}) << "the reader added keys";
}

// The overworld camera follows the vehicle along x within its limits, and
// sits at the maximum when the limits are crossed.
TEST_F(CinematicCamerasTest, OverWorldCameraKeepsOverTheVehicleWithinItsLimits) {
    BuildDurvo();
    struct Case {
        float minX, maxX, vehicleX, expected;
    };
    // In the crossed limits 40 and 10, x = 20 is first raised to 40 and then cut to 10, which is
    // why the upper limit has to be applied last.
    const Case cases[] = {{-10, 50, 20, 20}, {-10, 50, -30, -10}, {-10, 50, 80, 50}, {40, 10, 20, 10},
                          {40, 10, 0, 10}, {40, 10, 60, 10}};
    GameObject* object = Make("OverworldCamera", nullptr, glm::vec3(0.0f, 30.0f, 40.0f));
    auto* follow = Attach<OverWorldCamera>(object);
    follow->Awake();
    for (const Case& c : cases) {
        follow->mMinX = c.minX;
        follow->mMaxX = c.maxX;
        mDurvo->mTransform.SetWorldPosition(glm::vec3(c.vehicleX, 0.0f, 3.0f));
        follow->Update();
        // Only x follows the vehicle; the camera keeps its own y and z although the vehicle is at
        // z = 3.
        EXPECT_EQ(object->mTransform.mWorldPosition, glm::vec3(c.expected, 30.0f, 40.0f))
            << c.minX << ".." << c.maxX << " at " << c.vehicleX;
    }
}

TEST_F(CinematicCamerasTest, ABlackBarSlidesInAndBackToItsPlaceInSevenTenths) {
    GameObject* hud = Make("HUD");
    GameObject* top = Make("TopBlack", hud, glm::vec3(0.0f, 6.0f, -1.0f));
    GameObject* bottom = Make("BottomBlack", hud, glm::vec3(0.0f, -6.0f, -1.0f));
    auto* topBar = Attach<BlackBar>(top);
    auto* bottomBar = Attach<BlackBar>(bottom);
    topBar->Awake();
    bottomBar->Awake();
    EXPECT_FALSE(topBar->mEnabled);
    topBar->Slide(true);
    bottomBar->Slide(true);
    // 0.7 s rounded up to whole steps, about 42, so the slide is over when the loop ends.
    const int slide = static_cast<int>(std::ceil(0.7f / kDt));
    for (int i = 0; i < slide; ++i) {
        topBar->Update();
        bottomBar->Update();
    }
    EXPECT_FALSE(topBar->mEnabled);
    // Each bar moves 1.5 units towards the middle: the upper from 6 to 4.5, the lower from -6 to
    // -4.5.
    EXPECT_NEAR(top->mTransform.mWorldPosition.y, 4.5f, 1e-4f);
    EXPECT_NEAR(bottom->mTransform.mWorldPosition.y, -4.5f, 1e-4f);
    topBar->Slide(false);
    for (int i = 0; i < slide; ++i) topBar->Update();
    EXPECT_NEAR(top->mTransform.mWorldPosition.y, 6.0f, 1e-4f);
}
