#include "MinigameFixture.h"

// Once the countdown has run out the score is settled: a bullet that hits a
// target still standing (it pops a moment later) gives no points, since the
// score decides between the portal and the vehicle's death.
TEST_F(MinigameTest, ATargetHitAfterTheTimeUpScoresNothing) {
    mTimer->mFinishTime = 0.5f;
    mTimer->Initialize();
    MinigameTarget* board = MakeTarget(TargetBoard);
    MakeTarget(TargetBoard);
    EventRecorder<MinigameFinished> finished;
    EventRecorder<TargetBeaten> beaten;
    Wake();
    FramesUntil(120, [&] { return finished.mCount > 0; });
    ASSERT_EQ(finished.mCount, 1);
    ASSERT_TRUE(finished.mLast.mTimeRanOut);
    Shoot(board);
    EXPECT_EQ(beaten.mCount, 0);
    EXPECT_EQ(mRules->mScore, 0);
}
