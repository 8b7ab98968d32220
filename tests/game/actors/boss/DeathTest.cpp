#include "BossFixture.h"
#include "game/actors/boss/Death.h"

namespace {
class DeathTest : public BossTest {};
}  // namespace

// The editor (or the level's own logic) may delete a face screen while the
// boss dies: the timeline darkens what is left.
TEST_F(DeathTest, AScreenDeletedDuringTheDeathIsSkipped) {
    StartFight();
    mLeftFace->mEnabled = mRightFace->mEnabled = false;
    mBoss->mLives = 1;
    Enter("WeakPointAppears");
    mBoss->LoseLife();
    Frame();
    ASSERT_EQ(mBoss->CurrentStateName(), "Death");
    mLeftFace->mOwner->mAlive = false;
    mManager->Refresh();
    Seconds(6.5f);
    EXPECT_EQ(mRightFace->mTexture->mTexName, "BossDeath");
    EXPECT_EQ(static_cast<TextureComponent*>(mBoss->mDeath->mLeftScreen), nullptr);
}
