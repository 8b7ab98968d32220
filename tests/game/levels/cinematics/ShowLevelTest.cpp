/*
 * Tests when a level's intro plays and what it does to the vehicle, the camera and the two black
 * bars. Wake sets the progress flag, attaches a ShowLevel to the camera and wakes it, and the
 * tests then run frames until it disables itself. The recorder's mBlocks gives the order in which
 * the vehicle was blocked (true) and freed (false), so a vehicle left blocked shows up as a list
 * without a closing false.
 */
#include "CinematicFixture.h"

#include "game/levels/cinematics/ShowLevel.h"
#include "vexlorengine/physics/Path3D.h"

#include <SDL2/SDL.h>

class ShowLevelTest : public CinematicTest {
protected:
    void SetUp() override {
        CinematicTest::SetUp();
        BuildDurvo();
        mProgress = Attach<LevelManager>(mDurvo);
        GameObject* hud = Make("HUD");
        // The bars rest at y 10 and -10. Wake uses a travel of 2, so a playing intro brings them
        // to 8 and -8.
        mTop = Make("TopBlack", hud, glm::vec3(0.0f, 10.0f, 0.0f));
        mTop->mTag.AddTag("BlackBars");
        mBottom = Make("BottomBlack", hud, glm::vec3(0.0f, -10.0f, 0.0f));
        mBottom->mTag.AddTag("BlackBars");
        mTarget = Make("ShowLevelObject", nullptr, glm::vec3(0.0f, 0.0f, -20.0f));
        Path3D* camera = Attach<Path3D>(mCameraObject);
        camera->mPoints.clear();
        camera->mSegments.clear();
        camera->AddPoint(0.0f, glm::vec3(-10.0f, 5.0f, 10.0f));
        camera->AddPoint(2.0f, glm::vec3(10.0f, 5.0f, 10.0f));
    }

    ShowLevel* Wake(bool introExecuted) {
        // Has to be set before Awake, which reads it to decide whether the intro plays. That
        // decision and the bars' move can be checked as soon as Wake returns.
        mProgress->mIntroExecuted = introExecuted;
        ShowLevel* show = Attach<ShowLevel>(mCameraObject, [](ShowLevel& s) {
            s.mMaxMinBlackBoxes = 2.0f;
            s.mPausedTime = 0.5f;
        });
        show->Awake();
        return show;
    }

    LevelManager* mProgress = nullptr;
    GameObject* mTop = nullptr;
    GameObject* mBottom = nullptr;
    GameObject* mTarget = nullptr;
};

// The intro plays on the first entry of a level, not again once shown, and
// never on a restart; whenever it does not play the bars stay where the
// level put them.
TEST_F(ShowLevelTest, TheIntroPlaysOnceAndNeverOnARestart) {
    struct Case {
        const char* what;
        const char* previous;
        bool executed;
        bool plays;
    };
    // A restart is recognised by the previous level being the level itself, here "Forest" entered
    // from "Forest".
    const Case cases[] = {
        {"first entry", "Overworld", false, true},
        {"entry after it was shown", "Overworld", true, false},
        {"restart", "Forest", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterFrom(c.previous, "Forest");
        ShowLevel* show = Wake(c.executed);
        EXPECT_EQ(show->mEnabled, c.plays);
        // True in all three cases: a restart marks the intro as executed although it did not play.
        EXPECT_TRUE(mProgress->mIntroExecuted);
        EXPECT_FLOAT_EQ(mTop->mTransform.mPosition.y, c.plays ? 8.0f : 10.0f);
        EXPECT_FLOAT_EQ(mBottom->mTransform.mPosition.y, c.plays ? -8.0f : -10.0f);
        // The next case attaches a new ShowLevel to the same camera, so the old one is removed and
        // the bars, perhaps left at 8 and -8, are put back by hand.
        mCameraObject->RemoveComponent<ShowLevel>();
        mTop->mTransform.mPosition.y = 10.0f;
        mBottom->mTransform.mPosition.y = -10.0f;
        mTop->mTransform.Update();
        mBottom->mTransform.Update();
    }
}

// A played intro blocks the vehicle, flies the path looking at the target,
// slides the bars out and frees the vehicle.
TEST_F(ShowLevelTest, AnIntroFliesItsPathLookingAtTheTargetThenFreesTheVehicle) {
    ShowLevel* show = Wake(false);
    Frame();
    EXPECT_EQ(mRecorder->mBlocks, std::vector<bool>{true});
    EXPECT_TRUE(mCameraTP->mBlocked);
    Frames(30);
    const glm::vec3 toTarget = glm::normalize(mTarget->mTransform.mWorldPosition - mCameraObject->mTransform.mWorldPosition);
    // The dot product of two unit vectors is 1 only when they point the same way, so the camera
    // looks straight at the target.
    EXPECT_NEAR(glm::dot(mCamera->GetForward(), toTarget), 1.0f, 1e-4f);
    // 31 frames have run by now; the whole intro takes about 150, so some 119 are left.
    const int frames = FramesUntil([&] { return !show->mEnabled; }, 600);
    // The rest of the 2 s path, then the bars' half second.
    EXPECT_NEAR((frames + 31) * kDt, 2.5f, 4 * kDt);
    EXPECT_EQ(mRecorder->mBlocks, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(mTop->mTransform.mPosition.y, 10.0f);
    EXPECT_FLOAT_EQ(mBottom->mTransform.mPosition.y, -10.0f);
}

TEST_F(ShowLevelTest, SpaceOnTheFirstFrameSkipsTheIntroBeforeTheVehicleIsBlocked) {
    ShowLevel* show = Wake(false);
    // Pressed before the very first frame, so the skip comes before any block is sent. The record
    // must hold just the freeing event.
    InputManager::Instance()->GetKey(SDLK_SPACE) = Pressed;
    Frame();
    EXPECT_FALSE(show->mEnabled);
    EXPECT_EQ(mRecorder->mBlocks, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(mTop->mTransform.mPosition.y, 10.0f);
}

TEST_F(ShowLevelTest, WithoutTheLookTargetTheVehicleIsFreedAtOnce) {
    // The target is looked up by name, so renaming it is enough to lose it. No frame is run: the
    // intro has to end inside Awake.
    mTarget->mName = "Elsewhere";
    ShowLevel* show = Wake(false);
    EXPECT_FALSE(show->mEnabled);
    EXPECT_EQ(mRecorder->mBlocks, std::vector<bool>{false});
}

TEST_F(ShowLevelTest, ACameraWithoutAPathEndsTheIntroInsteadOfHoldingTheVehicle) {
    mCameraObject->RemoveComponent<Path3D>();
    ShowLevel* show = Wake(false);
    // Without a path there is no flight to wait for. The vehicle has been blocked by then, so the
    // record must end with the event that frees it.
    FramesUntil([&] { return !show->mEnabled; }, 120);
    EXPECT_FALSE(show->mEnabled);
    EXPECT_EQ(mRecorder->mBlocks, (std::vector<bool>{true, false}));
}
