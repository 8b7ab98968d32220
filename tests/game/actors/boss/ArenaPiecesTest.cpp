/*
 * Checks the pieces of the boss arena one at a time in a small scene built by the fixture: floor
 * tiles, missiles, dart boards, the face, the weak point, explosions and the activator. Most tests
 * first shape the scene, then call Wake, set a piece going through the shared EventDispatcher or a
 * direct call, step time with Frame, Frames or Seconds, and read the component's fields. Collision
 * handlers are mostly called directly, so that one touch gives exactly one result; one test goes
 * through the real collision pass. The floor patterns are plain tables and need no scene, and the
 * last test saves the scene to JSON in mid-fight.
 */
#include "BossFixture.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/boss/RotatingAroundIdle.h"

#include <glm/gtc/constants.hpp>
#include <set>

namespace {

// Shorthand for reaching a piece by its index. The component is looked up on each call instead of
// being kept, because the controller gives the tiles their components on waking, after the fixture
// has built them. Marker goes through Missile(i) without a null check, so it is meant for missiles
// that carry a MissileAttack.
class ArenaTest : public BossTest {
protected:
    float TileY(int i) const { return mTiles[i]->mTransform.mPosition.y; }
    Collider* TileCollider(int i) const { return mTiles[i]->GetComponent<Collider>(); }
    MissileAttack* Missile(int i) const { return mMissiles[i]->GetComponent<MissileAttack>(); }
    GameObject* Marker(int i) const { return Missile(i)->mMarker; }

    // The first two vectors are the low and high corners of the target area as x and z: targets
    // fall between -42 and 48 in x and between -93 and 3 in z. The last is the launch point, where
    // all missiles stand right after the trigger.
    void Attack() {
        EventDispatcher::Instance()->Trigger(
            MissileAttackEvent(glm::vec2(-42.0f, -93.0f), glm::vec2(48.0f, 3.0f), glm::vec3(0.0f, 94.405f, 100.0f)));
    }
};

}  // namespace

TEST(FloorPatternsTest, TheSevenPatternsHoldTheirHeightsAndOutOfRangeIsSafe) {
    // The sum, and the sum weighted by tile index (which catches a tile in
    // the wrong place), of each pattern's heights.
    struct Row {
        const FloorHeights& heights;
        float sum;
        float weighted;
    };
    // The idle patterns balance around tile 12, so their weighted sum is twelve times the plain
    // one: 136 * 12 = 1632 and 264 * 12 = 3168. The damaged ones are lopsided: 368 * 12 would be
    // 4416, not 4864.
    const Row rows[] = {
        {FloorPatterns::Idle(0), 0.0f, 0.0f},        {FloorPatterns::Idle(1), 136.0f, 1632.0f},
        {FloorPatterns::Idle(2), 208.0f, 2496.0f},   {FloorPatterns::Idle(3), 264.0f, 3168.0f},
        {FloorPatterns::Damaged(1), 368.0f, 4864.0f}, {FloorPatterns::Damaged(2), 424.0f, 5872.0f},
        {FloorPatterns::Damaged(3), 512.0f, 6952.0f},
    };
    for (const Row& row : rows) {
        float sum = 0.0f;
        float weighted = 0.0f;
        for (int i = 0; i < UpdateFloorEvent::kTiles; ++i) {
            sum += row.heights[i];
            weighted += static_cast<float>(i) * row.heights[i];
        }
        EXPECT_FLOAT_EQ(sum, row.sum);
        EXPECT_FLOAT_EQ(weighted, row.weighted);
    }
    // Two misplaced heights can cancel out in both sums, for example one moved up a tile and an
    // equal one moved down a tile. Tile 11 is therefore also pinned by value, as it is raised in
    // one damaged pattern and flat in another.
    EXPECT_FLOAT_EQ(FloorPatterns::Damaged(3)[11], 32.0f);
    EXPECT_FLOAT_EQ(FloorPatterns::Damaged(2)[11], 0.0f);
    // The two families treat a number outside 1 to 3 differently. Idle falls back to the flat
    // floor, while Damaged goes to the nearest real pattern: 0 and -3 give pattern 1, and 9 gives
    // pattern 3.
    EXPECT_EQ(FloorPatterns::Idle(7), FloorPatterns::Flat());
    EXPECT_EQ(FloorPatterns::Damaged(0), FloorPatterns::Damaged(1)) << "no lives left still gives a real pattern";
    EXPECT_EQ(FloorPatterns::Damaged(-3), FloorPatterns::Damaged(1));
    EXPECT_EQ(FloorPatterns::Damaged(9), FloorPatterns::Damaged(3));
}

TEST_F(ArenaTest, TheControllerMakesEachChildATileThatRisesSolidAndSinksPassable) {
    Wake();
    Frame();
    // Waking already sends the tiles to a flat floor, and one frame is enough to finish that. A
    // tile that has arrived switches its RisingFloor off, so mEnabled tells whether it is still
    // moving.
    for (GameObject* tile : mTiles) {
        EXPECT_FALSE(tile->GetComponent<RisingFloor>()->mEnabled) << "the boss's flat floor is done at once";
        EXPECT_FLOAT_EQ(tile->mTransform.mPosition.y, 0.0f);
    }
    for (int i = 0; i < kTiles; ++i) {
        Collider* collider = TileCollider(i);
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->mEnabled);
        EXPECT_EQ(collider->mCollisionGroup, 3u);
        ASSERT_EQ(collider->mShapes.size(), 1u);
        EXPECT_EQ(collider->mShapes[0]->mColType, OBB);
        EXPECT_EQ(collider->mShapes[0]->mScale, glm::vec3(1.0f));
        ASSERT_NE(mTiles[i]->GetComponent<RisingFloor>(), nullptr);
        ASSERT_NE(mTiles[i]->GetComponent<Material>(), nullptr);
        EXPECT_EQ(mTiles[i]->GetComponent<Material>()->mAmbient, mTiles[i]->GetComponent<Material>()->mDiffuse);
    }
    // The set drops equal values, so its size counts the distinct reds. Asking for more than 20
    // leaves room for a few tiles that happen to share one.
    std::set<float> reds;
    for (GameObject* tile : mTiles) reds.insert(tile->GetComponent<Material>()->mDiffuse.r);
    EXPECT_GT(reds.size(), 20u) << "random colours";

    // A negative duration selects the tile's default of 3 seconds. In this pattern tile 0 rises to
    // 24, tile 2 to 8, and tile 6 stays at 0.
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(FloorPatterns::Idle(3), -1.0f));
    EXPECT_TRUE(TileCollider(0)->mEnabled) << "a rising tile is solid at once";
    EXPECT_FALSE(TileCollider(6)->mEnabled) << "a tile staying at 0 is not";
    Seconds(1.5f);
    // 24 units in 3 seconds is 8 units a second, so 1.5 seconds gives 12. The tolerance of 0.5
    // allows for about 0.06 seconds of frame rounding.
    EXPECT_NEAR(TileY(0), 12.0f, 0.5f) << "half way at half the default 3 s";
    Seconds(1.6f);
    // After 3.1 seconds the move is over, and the height must be exactly the target, so the last
    // step has to land on it and not run past it.
    EXPECT_FLOAT_EQ(TileY(0), 24.0f);
    EXPECT_FLOAT_EQ(TileY(2), 8.0f);
    EXPECT_FALSE(mTiles[0]->GetComponent<RisingFloor>()->mEnabled) << "idle again";
    EXPECT_FLOAT_EQ(mTiles[0]->mTransform.mPosition.x, -36.0f) << "only the height changes";

    // The event alone moves nothing: the tile still stands at 24 and has to carry whatever is on
    // it. Only the update in the next frame brings it down and switches the collider off.
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(FloorPatterns::Flat(), 0.0f));
    EXPECT_TRUE(TileCollider(0)->mEnabled) << "solid until it arrives";
    Frame();
    EXPECT_FLOAT_EQ(TileY(0), 0.0f) << "duration 0: there on the first update";
    EXPECT_FALSE(TileCollider(0)->mEnabled) << "passable once flat";
}

TEST_F(ArenaTest, ExtraChildrenKeepTheirPlaceAndChildrenWithoutATileAreSkipped) {
    // Waking turns this child into a tile as well, so the component is taken away again
    // afterwards. That leaves one child without a tile at the end of the list and one, tile 3, in
    // the middle of it.
    GameObject* extra = Make("Extra", mFloor, glm::vec3(0.0f, 5.0f, 0.0f));
    Wake();
    extra->RemoveComponent<RisingFloor>();
    mTiles[3]->RemoveComponent<RisingFloor>();
    FloorHeights heights{};
    // Each height is its slot plus one, so a tile's final height tells which slot it was given.
    // Tile 4 ends at 4, the value of slot 3; counting by child index would have given it 5.
    for (int i = 0; i < kTiles; ++i) heights[i] = static_cast<float>(i + 1);
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(heights, 0.0f));
    Frame();
    EXPECT_FLOAT_EQ(TileY(2), 3.0f);
    EXPECT_FLOAT_EQ(TileY(3), 0.0f) << "no tile component: skipped";
    EXPECT_FLOAT_EQ(TileY(4), 4.0f) << "the heights go on with the next tile";
    EXPECT_FLOAT_EQ(extra->mTransform.mPosition.y, 5.0f);
}

TEST_F(ArenaTest, AnAttackLaunchesEveryMissileUpwardFromTheBossThenEachFallsOnItsOwnPointOfTheArea) {
    Wake();
    for (int i = 0; i < kMissiles; ++i) {
        EXPECT_FALSE(Missile(i)->mEnabled);
        EXPECT_FALSE(mMissiles[i]->GetComponent<ModelRenderer>()->mVisible);
        EXPECT_FALSE(Marker(i)->GetComponent<ModelRenderer>()->mVisible);
        EXPECT_FALSE(mMissiles[i]->GetComponent<Collider>()->mEnabled);
    }
    Attack();
    for (int i = 0; i < kMissiles; ++i) {
        EXPECT_TRUE(Missile(i)->mEnabled);
        EXPECT_TRUE(mMissiles[i]->GetComponent<ModelRenderer>()->mVisible);
        EXPECT_EQ(mMissiles[i]->mTransform.mWorldPosition, glm::vec3(0.0f, 94.405f, 100.0f));
        // For a unit direction, a y above 0.9 means less than about 26 degrees off the vertical.
        EXPECT_GT(Missile(i)->mDirection.y, 0.9f) << "pitched at most a little off the vertical";
    }
    EXPECT_NE(Missile(0)->mDirection, Missile(1)->mDirection) << "different directions";
    Seconds(2.0f);
    for (int i = 0; i < kMissiles; ++i) {
        // More than 200 units gained in 2 seconds, so the climb averages over 100 units a second.
        EXPECT_GT(mMissiles[i]->mTransform.mWorldPosition.y, 94.405f + 200.0f) << "climbing";
        EXPECT_FALSE(Missile(i)->mFalling);
        EXPECT_EQ(Marker(i)->mParent, mMissiles[i]);
        // The nose (-Z) follows the flight.
        const glm::vec3 nose = mMissiles[i]->mTransform.mWorldQuat * glm::vec3(0.0f, 0.0f, -1.0f);
        EXPECT_GT(glm::dot(nose, Missile(i)->mDirection), 0.99f);
    }
    // The flight has now lasted 4.1 seconds in all. Between the 2 second check and this one each
    // missile has stopped climbing and been put high above its own target point.
    Seconds(2.1f);
    std::set<float> xs;
    for (int i = 0; i < kMissiles; ++i) {
        ASSERT_TRUE(Missile(i)->mFalling);
        const glm::vec3 p = mMissiles[i]->mTransform.mWorldPosition;
        EXPECT_GT(p.y, 300.0f);
        EXPECT_GE(p.x, -42.0f);
        EXPECT_LE(p.x, 48.0f);
        EXPECT_GE(p.z, -93.0f);
        EXPECT_LE(p.z, 3.0f);
        xs.insert(Missile(i)->mTargetX);
        // Falling is left to the physics, which needs a Dynamic body, and the hit needs the
        // collider, which was off while the missile waited for an attack.
        EXPECT_EQ(mMissiles[i]->GetComponent<RigidBody>()->mState, Dynamic);
        EXPECT_TRUE(mMissiles[i]->GetComponent<Collider>()->mEnabled);
        EXPECT_EQ(Marker(i)->mParent, mMissiles[i]) << "the marker is written with its missile";
        EXPECT_TRUE(Marker(i)->GetComponent<ModelRenderer>()->mVisible);
        EXPECT_TRUE(Marker(i)->mChildList[0]->GetComponent<ModelRenderer>()->mVisible);
        const glm::vec3 nose = mMissiles[i]->mTransform.mWorldQuat * glm::vec3(0.0f, 0.0f, -1.0f);
        EXPECT_LT(nose.y, -0.99f) << "nose down";
    }
    EXPECT_EQ(xs.size(), 3u) << "different random targets";
    const glm::vec3 marker = Marker(0)->mTransform.mWorldPosition;
    const float height = mMissiles[0]->mTransform.mWorldPosition.y;
    // The marker is still a child of the missile, so holding its world position takes a correction
    // against the falling parent. Without it the marker would sink by the same distance as the
    // missile, more than one unit here.
    Frames(10);
    EXPECT_LT(mMissiles[0]->mTransform.mWorldPosition.y, height - 1.0f);
    EXPECT_LT(glm::distance(Marker(0)->mTransform.mWorldPosition, marker), 1e-3f)
        << "without a floor group the marker stays where it is while its missile falls";
    // The marker's local z axis is its thin side. The absolute value accepts it pointing up or
    // down, since both lie flat.
    const glm::vec3 flat = Marker(0)->mTransform.mWorldQuat * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_GT(std::abs(flat.y), 0.99f) << "laid flat, thin side up";
}

TEST_F(ArenaTest, AFallingMissileMarksTheFloorUnderItAndHurtsOnlyTheVehicle) {
    Wake();
    MakeFloor("Ground", 0.0f);
    Attack();
    Seconds(4.1f);
    Frame();
    const glm::vec3 marker = Marker(0)->mTransform.mWorldPosition;
    EXPECT_NEAR(marker.y, 0.0f, 1e-3f) << "on the floor";
    EXPECT_NEAR(marker.x, Missile(0)->mTargetX, 1e-3f);
    EXPECT_NEAR(marker.z, Missile(0)->mTargetZ, 1e-3f);

    // The recorder counts events from here on, so the handlers are called by hand below and each
    // call can be matched with its count.
    EventRecorder<DamageEvent> damage;
    ParticleSystem* burst = mMissiles[0]->FindChildByName("MissileExplodeParticles")->GetComponent<ParticleSystem>();
    // Switched off by hand first, so that finding it on after the touch proves that the touch
    // started it.
    burst->mEnabled = false;
    Missile(0)->OnCollisionEnter(Toucher("Rock", "", 3));
    EXPECT_EQ(damage.mCount, 0) << "anything but the vehicle: no damage";
    EXPECT_TRUE(burst->mEnabled) << "but it explodes";
    EXPECT_FALSE(Missile(0)->mEnabled);
    EXPECT_FALSE(mMissiles[0]->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_EQ(mMissiles[0]->GetComponent<RigidBody>()->mState, Solid);
    EXPECT_EQ(mMissiles[0]->GetComponent<RigidBody>()->mVelocity, glm::vec3(0.0f));
    EXPECT_EQ(Marker(0)->mParent, mMissiles[0]);
    EXPECT_FALSE(Marker(0)->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_LT(glm::distance(Marker(0)->mTransform.mWorldPosition, marker), 1e-3f) << "moved back keeping its place";

    // Missile 0 is already spent, so a second falling one is used for the vehicle. It deals its 10
    // damage in a single event.
    Missile(1)->OnCollisionEnter(mCollider);
    ASSERT_EQ(damage.mCount, 1);
    EXPECT_FLOAT_EQ(damage.mLast.mDamage, 10.0f);

    // Missile 2 is the one still in flight. Calling it off must end it as a touch would, marker
    // included, but without any damage, so the count stays at 1.
    EventDispatcher::Instance()->Trigger(MissileDeactivateEvent());
    EXPECT_EQ(damage.mCount, 1);
    EXPECT_FALSE(Missile(2)->mEnabled);
    EXPECT_EQ(Marker(2)->mParent, mMissiles[2]);
}

TEST_F(ArenaTest, AMissileReallyFallsOntoTheVehicleThroughTheCollisionPass) {
    Wake();
    MakeFloor("Ground", 0.0f);
    EventRecorder<DamageEvent> damage;
    Attack();
    Seconds(4.1f);
    ASSERT_TRUE(Missile(0)->mFalling);
    // Straight above the vehicle, as if that were its random target.
    mMissiles[0]->mTransform.SetWorldPosition(mDurvo->mTransform.mWorldPosition + glm::vec3(0.0f, 60.0f, 0.0f));
    // Stops as soon as the missile has ended, with 600 frames as the limit. The other two missiles
    // fall as well and may also hit the vehicle, which is why the damage count below is a minimum.
    FramesWhile(600, [&] { return Missile(0)->mEnabled; });
    EXPECT_FALSE(Missile(0)->mEnabled);
    EXPECT_GE(damage.mCount, 1);
}

TEST_F(ArenaTest, ATargetOpensAndClosesOnItsIdAndAHitWhileTurningOpenCounts) {
    Wake();
    RotatingTarget* board = mBoards[1];
    // Kept before any event turns the board, to compare with after it has closed again.
    const glm::quat closed = mBoards[1]->mDeActivatedRot;
    EventDispatcher::Instance()->Trigger(TargetControlEvent(0));
    EXPECT_FALSE(board->mActive) << "another id";
    EventDispatcher::Instance()->Trigger(TargetControlEvent(1));
    EXPECT_TRUE(board->mActive);
    Seconds(0.5f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign is dropped because q and -q are the same rotation. 0.8 to 0.99 stands for roughly
    // 74 to 16 degrees still to turn.
    const float half = std::abs(glm::dot(board->mOwner->mTransform.mQuat, board->mActivatedDir));
    EXPECT_GT(half, 0.8f);
    EXPECT_LT(half, 0.99f);
    Seconds(0.6f);
    EXPECT_NEAR(std::abs(glm::dot(board->mOwner->mTransform.mQuat, board->mActivatedDir)), 1.0f, 1e-4f);
    EXPECT_FALSE(board->mEnabled) << "still after its one-second turn";
    // The same event toggles: sent to an open board, it closes it.
    EventDispatcher::Instance()->Trigger(TargetControlEvent(1));
    EXPECT_FALSE(board->mActive);
    Seconds(1.1f);
    EXPECT_NEAR(std::abs(glm::dot(board->mOwner->mTransform.mQuat, closed)), 1.0f, 1e-4f);
    EXPECT_EQ(mBoardModels[1]->mModelName, "DartBoard1");

    // -1 opens all; a hit half-way open counts.
    EventDispatcher::Instance()->Trigger(TargetDeactiveEvent());
    EventDispatcher::Instance()->Trigger(TargetControlEvent(-1));
    for (RotatingTarget* each : mBoards) EXPECT_TRUE(each->mActive);
    // mActive is set when the turn begins, not when it ends, so a hit 0.3 seconds into the
    // one-second turn already counts. It takes id 1 off the boss's list and closes the board.
    Seconds(0.3f);
    board->OnCollisionEnter(PlayerBullet());
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 2}));
    EXPECT_FALSE(board->mActive);
    EXPECT_EQ(mBoardModels[1]->mModelName, "BoardActivated");
    board->OnCollisionEnter(PlayerBullet());
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 2})) << "a closed board counts nothing";
    EventDispatcher::Instance()->Trigger(TargetDeactiveEvent());
    for (RotatingTarget* each : mBoards) EXPECT_FALSE(each->mActive);
}

TEST_F(ArenaTest, ATargetWithoutTheBossAsParentChangesOnlyItsOwnLooks) {
    GameObject* lone = Make("LoneBoard", nullptr, glm::vec3(50.0f, 0.0f, 0.0f));
    ModelRenderer* model = Attach<ModelRenderer>(lone);
    RotatingTarget* target = Attach<RotatingTarget>(lone, [](RotatingTarget& t) { t.mId = 7; });
    GameObject* loneWeak = Make("LoneWeakPoint", nullptr, glm::vec3(60.0f, 0.0f, 0.0f));
    WeakPoint* weak = Attach<WeakPoint>(loneWeak);
    Wake();
    EventDispatcher::Instance()->Trigger(TargetControlEvent(7));
    // The board has no parent to report to, so the hit swaps its model while the boss's list stays
    // whole. The weak point below follows the same rule: a mine touches it, and the boss keeps its
    // 3 lives.
    target->OnCollisionEnter(PlayerBullet());
    EXPECT_EQ(model->mModelName, "BoardActivated");
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 1, 2}));
    weak->Show(true);
    weak->OnCollisionEnter(Toucher("Mine", "", 12));
    EXPECT_EQ(mBoss->mLives, 3);
}

TEST_F(ArenaTest, TheFaceWinksSmilesHurtsAngersDarkensAndLaughsBackToIdle) {
    Wake();
    struct Row {
        int animation;
        float seconds;
        const char* face;
    };
    // Each row starts its animation afresh and reads the face after that long.
    const Row rows[] = {
        {ScreenIdle, 1.0f, "BossWink"},     {ScreenIdle, 3.9f, "BossWink"},     {ScreenIdle, 4.1f, "BossSmile"},
        {ScreenIdle, 7.9f, "BossSmile"},    {ScreenIdle, 9.2f, "BossWink"},     {ScreenDamaged, 1.0f, "BossDamaged"},
        {ScreenDamaged, 2.1f, "BossAngry"}, {ScreenDamaged, 7.0f, "BossAngry"}, {ScreenDamaged, 9.2f, "BossDamaged"},
        {ScreenDeath, 3.0f, "BossDeath"},   {ScreenLaughing, 1.0f, "BossLaughing"},
    };
    // The times sit on both sides of each change. Idle winks until about 4 seconds, then smiles,
    // and is winking again at 9.2; damaged turns angry by 2.1 seconds and has started over by 9.2.
    for (const Row& row : rows) {
        EventDispatcher::Instance()->Trigger(ChangeAnimationEvent(row.animation));
        Seconds(row.seconds);
        EXPECT_EQ(mLeftFace->mTexture->mTexName, row.face) << row.animation << " after " << row.seconds;
        EXPECT_EQ(mRightFace->mTexture->mTexName, row.face);
    }
    // Hurt during the damaged face: a 2 s laugh, then idle, not damaged.
    EventDispatcher::Instance()->Trigger(ChangeAnimationEvent(ScreenDamaged));
    // One second in, the damaged face still shows. The vehicle's damage then replaces it with the
    // laugh, which is still there after 1.5 seconds and over after 2.1.
    Seconds(1.0f);
    EventDispatcher::Instance()->Trigger(DamageEvent(10.0f));
    Seconds(1.5f);
    EXPECT_EQ(mLeftFace->mTexture->mTexName, "BossLaughing");
    Seconds(0.6f);
    EXPECT_EQ(mLeftFace->mAnimation, ScreenIdle);
    Seconds(0.2f);
    EXPECT_EQ(mLeftFace->mTexture->mTexName, "BossWink");
}

TEST_F(ArenaTest, TheWeakPointSlidesOutInThreeSecondsWithItsHintAndBackHidden) {
    Wake();
    EXPECT_FALSE(mWeakPoint->mEnabled);
    EXPECT_FALSE(mWeakPointCollider->mEnabled);
    mBoss->ShowWeakPoint(true);
    EXPECT_TRUE(mWeakPointCollider->mEnabled);
    EXPECT_TRUE(mWeakPointModel->mVisible && mThrowMine->mVisible && mArrow->mVisible);
    EXPECT_TRUE(mWeakPointParticles->mLoop && mWeakPointParticles->mEnabled);
    Seconds(1.5f);
    // Half way is the mean of 3.0 and -0.331, about 1.33. The slide covers 3.331 units in 3
    // seconds, so the tolerance of 0.1 is worth about 0.09 seconds.
    EXPECT_NEAR(mWeakPointObject->mTransform.mPosition.x, (3.0f - 0.331f) / 2.0f, 0.1f);
    Seconds(1.6f);
    EXPECT_NEAR(glm::distance(mWeakPointObject->mTransform.mPosition, mWeakPoint->mOutPosition), 0.0f, 0.01f);
    EXPECT_FALSE(mWeakPoint->mEnabled);
    mWeakPoint->OnCollisionEnter(Toucher("Bullet", "", 2));
    EXPECT_EQ(mBoss->mLives, 3) << "only a mine hurts it";
    // Hiding takes effect in two steps: collider and hints go at once, so a mine can no longer
    // hit, while the model stays visible until it has slid back in.
    mBoss->ShowWeakPoint(false);
    EXPECT_FALSE(mWeakPointCollider->mEnabled);
    EXPECT_FALSE(mThrowMine->mVisible || mArrow->mVisible);
    EXPECT_TRUE(mWeakPointModel->mVisible) << "hidden once it is back in";
    Seconds(3.1f);
    EXPECT_NEAR(glm::distance(mWeakPointObject->mTransform.mPosition, mWeakPoint->mInPosition), 0.0f, 0.01f);
    EXPECT_FALSE(mWeakPointModel->mVisible);
}

TEST_F(ArenaTest, AnExplosionGoesBackToItsPoolAfterOneSecondOrIsRemovedWithoutOne) {
    Wake();
    ObjectPool* pool = mBoss->mExplosionPool.get();
    GameObject* explosion = pool->Take(glm::vec3(5.0f));
    ASSERT_NE(explosion, nullptr);
    // The pool is handed to the component here. With it the explosion returns its slot and becomes
    // inactive; without it, as for the loose one below, the object is removed from the manager.
    explosion->GetComponent<FreeExplosion>()->mPool = pool;
    Seconds(0.9f);
    EXPECT_TRUE(pool->mSlots[0].inUse);
    Seconds(0.2f);
    EXPECT_FALSE(pool->mSlots[0].inUse);
    EXPECT_FALSE(explosion->mActive);
    GameObject* loose = Make("LooseExplosion");
    Attach<FreeExplosion>(loose);
    // The id is taken now because the object is gone after its second is up, and the pointer must
    // not be used then.
    const uint32_t id = loose->mId;
    Seconds(1.1f);
    EXPECT_EQ(mManager->FindById(id), nullptr);
}

TEST_F(ArenaTest, TheActivatorStartsTheFightOnceAndDropsTheStart) {
    // Nothing links the start to the activator here, so the activator has to find it by itself.
    // The body begins Solid so that the start holds until the touch makes it Dynamic.
    GameObject* start = Make("LevelStart", nullptr, glm::vec3(0.0f, -2.0f, -45.0f));
    Attach<RigidBody>(start, [](RigidBody& b) { b.mState = Solid; });
    Collider* startCollider = AddBox(start, 3, glm::vec3(10.0f, 1.0f, 10.0f));
    GameObject* trigger = Make("FinalBossActivator", nullptr, glm::vec3(0.0f, 0.0f, -45.0f));
    Collider* triggerCollider = AddBox(trigger, 10, glm::vec3(4.0f));
    FinalBossActivator* activator = Attach<FinalBossActivator>(trigger);
    Wake();
    EXPECT_FALSE(mBoss->mEnabled);
    activator->OnCollisionEnter(mCollider);
    EXPECT_TRUE(mBoss->mEnabled);
    // With its own collider off, the trigger cannot be touched a second time.
    EXPECT_FALSE(triggerCollider->mEnabled);
    EXPECT_FALSE(startCollider->mEnabled);
    EXPECT_EQ(start->GetComponent<RigidBody>()->mState, Dynamic);
    Frame();
    EXPECT_EQ(State(), "AppearOnScreen");
}

TEST_F(ArenaTest, TargetAndFloorSettingsRoundTripAndBadValuesAreKept) {
    RotatingTarget* board = mBoards[2];
    Json::Value written;
    board->ToJson(written);
    EXPECT_EQ(written["mId"].asInt(), 2);
    // A bare component without an owner is enough, since reading and writing settings touches only
    // its own fields.
    RotatingTarget copy;
    copy.FromJson(written);
    EXPECT_EQ(copy.mId, 2);
    EXPECT_NEAR(std::abs(glm::dot(copy.mActivatedDir, board->mActivatedDir)), 1.0f, 1e-6f);
    Json::Value bad;
    bad["mId"] = "two";
    bad["mActivatedDir"] = 3;
    copy.FromJson(bad);
    EXPECT_EQ(copy.mId, 2);
    Json::Value floor;
    mController->mId = 4;
    mController->ToJson(floor);
    RisingFloorController other;
    other.FromJson(floor);
    EXPECT_EQ(other.mId, 4);
}

namespace {

// The objects named name anywhere under the saved object value.
int CountNamed(const Json::Value& object, const std::string& name) {
    // Counts the object itself and then goes down through its children. A missing name or child
    // list reads as null in a const Json::Value, which gives an empty string and no children; the
    // isObject check keeps entries of another kind from being indexed by name.
    int count = object["mName"].asString() == name ? 1 : 0;
    for (const Json::Value& child : object["mChildList"]) {
        if (child.isObject()) count += CountNamed(child, name);
    }
    return count;
}

// Looks at direct children only and returns the first match, or null. The pointer leads into the
// given value, so it holds only while that value is alive and unchanged.
const Json::Value* SavedChild(const Json::Value& object, const std::string& name) {
    for (const Json::Value& child : object["mChildList"]) {
        if (child.isObject() && child["mName"].asString() == name) return &child;
    }
    return nullptr;
}

}  // namespace

TEST_F(ArenaTest, ASaveDuringTheFightWritesTheArenaAsMadeAndTheFightGoesOnAfterIt) {
    // A tile that brought its own colour keeps it in the file.
    Attach<Material>(mTiles[7]);
    Wake();
    MakeFloor("Ground", 0.0f);
    FloorHeights heights{};
    // All tiles go to 8 within one second, well before the missiles fall, so a marker ends up on
    // the ground or on a tile top, below 10 either way.
    heights.fill(8.0f);
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(heights, 1.0f));
    Attack();
    Seconds(4.1f);
    Frame();
    ASSERT_TRUE(Missile(0)->mFalling);
    const glm::vec3 marker = Marker(0)->mTransform.mWorldPosition;
    EXPECT_LT(marker.y, 10.0f) << "on the floor, or a raised tile";
    EXPECT_LT(glm::distance(marker, Missile(0)->mFloorPoint), 1e-3f);

    Json::Value saved;
    mRoot->ToJson(saved);

    EXPECT_EQ(SavedChild(saved, "Marker"), nullptr) << "no marker under the root";
    for (int i = 0; i < kMissiles; ++i) {
        const Json::Value* missile = SavedChild(saved, "Missile" + std::to_string(i));
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(CountNamed(*missile, "Marker"), 1) << "missile " << i << " is written with its marker";
    }
    const Json::Value* floor = SavedChild(saved, "RisingFloorController");
    ASSERT_NE(floor, nullptr);
    for (int i = 0; i < kTiles; ++i) {
        const Json::Value* tile = SavedChild(*floor, "Tile" + std::to_string(i));
        ASSERT_NE(tile, nullptr);
        const Json::Value& components = (*tile)["mComponentMap"];
        for (const char* made : {"RisingFloor", "Collider"}) {
            EXPECT_FALSE(components.isMember(made)) << made << " of tile " << i << " is the fight's";
        }
        // The controller gives a material to tiles that have none, and those are left out of the
        // file. Tile 7 had its own before Wake, so only that one is written.
        EXPECT_EQ(components.isMember("Material"), i == 7) << "tile " << i;
    }

    // Saving must leave the running scene as it was, so the fight is stepped on and the marker and
    // the raised tiles are looked at again.
    Frames(5);
    EXPECT_LT(glm::distance(Marker(0)->mTransform.mWorldPosition, marker), 1e-3f) << "still on the floor";
    EXPECT_TRUE(mTiles[0]->GetComponent<Collider>()->mEnabled) << "the raised tiles stay solid";
}
