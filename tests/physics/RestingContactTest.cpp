#include "PhysicsFixture.h"

#include "vexlorengine/core/FrameRateController.h"

#include <cmath>

namespace {

// A body resting on a floor under gravity, run as the game's frame runs it
// (the fixed physics steps, the update pass, the collision pass) at a
// given frame rate. Frames without a physics step happen above 62.5 fps.
class RestingContactTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        mFloor = MakeBody("Floor", AABB, {0.0f, -1.0f, 0.0f}, 2.0f, Solid);
        mFloor->mTag.AddTag("Floor");
        mBody = MakeBody("Body", AABB, {0.0f, 0.45f, 0.0f}, 1.0f, Dynamic);
        mBody->mTag.AddTag("Player");
        mTime = 0.0;
        PhysicsSystem::Instance()->mLastTime = mTime;
    }

    void FrameAt(float fps) {
        FrameRateController::Instance()->mDt = 1.0f / fps;
        PhysicsSystem::Instance()->Update(mTime);
        mManager->Update();
        mSystem->Update();
        mTime += 1.0 / fps;
    }

    void Seconds(float fps, float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(fps * seconds)); ++i) FrameAt(fps);
    }

    GameObject* mFloor = nullptr;
    GameObject* mBody = nullptr;
    double mTime = 0.0;
};

}  // namespace

TEST_F(RestingContactTest, ARestingContactIsHeldAtEveryFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f, 240.0f, 1000.0f}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        SetUp();
        Seconds(fps, 0.5f);  // lands and settles
        ContactLog* log = LogOf(mBody);
        ASSERT_GE(log->Count("Enter"), 1) << "it never touched the floor";
        log->mCalls.clear();
        LogOf(mFloor)->mCalls.clear();
        Seconds(fps, 1.0f);
        EXPECT_EQ(log->Count("Enter"), 0);
        EXPECT_EQ(log->Count("Exit"), 0);
        EXPECT_EQ(log->Count("Stay"), static_cast<int>(std::lround(fps))) << "a stay every frame";
        EXPECT_EQ(LogOf(mFloor)->Count("Exit"), 0);
        EXPECT_NEAR(mBody->mTransform.mWorldPosition.y, 0.5f, 0.01f);

        // Lifted away by game code between two steps, the contact ends by
        // the next step, once.
        mBody->mTransform.mPosition.y = 5.0f;
        mBody->mTransform.Update();
        Seconds(fps, 0.02f);
        EXPECT_EQ(log->Count("Exit"), 1);
        EXPECT_EQ(log->Count("Enter"), 0);
        TearDown();
    }
}
