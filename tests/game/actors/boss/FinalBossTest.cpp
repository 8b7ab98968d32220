/*
 * Follows the boss's state machine from waking to death and checks its timing, the events it sends
 * and the objects it spawns. Most tests start the fight, run or jump to a state and create
 * recorders at the point from which events should count. Deadlines are tested from both sides: a
 * run that stops just short, then a small step past. Rare situations such as the last life or an
 * exhausted pool are set up by writing the boss's fields directly.
 */
#include "BossFixture.h"
#include "game/actors/boss/AppearOnScreen.h"
#include "game/actors/boss/DamagedCinematic.h"
#include "game/actors/boss/Death.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/boss/RotatingAroundIdle.h"
#include "game/actors/boss/WeakPointAppears.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

namespace {

class FinalBossTest : public BossTest {
protected:
    // The idle pattern a floor event carries, or -1.
    static int IdlePatternOf(const UpdateFloorEvent& event) {
        // Exact comparison works because the event is expected to carry a pattern's heights
        // unchanged. The first match wins, so two equal patterns would both give the lower index.
        for (int i = 0; i < FloorPatterns::kIdleCount; ++i) {
            if (event.mHeights == FloorPatterns::Idle(i)) return i;
        }
        return -1;
    }

    RotatingAroundIdle* Idle() const { return mBoss->mRotatingAroundIdle.get(); }
};

// Every floor event while circling, with the time it came.
class FloorLog : public korb::Listener {
public:
    // Listen enters On in the handler map, and HandleEvent passes each incoming event through that
    // map to reach it. Unlike the recorders, of which the tests read a count and the last event,
    // this class keeps the full sequence.
    FloorLog() { korb::Listen(this, mHandlers, &FloorLog::On); }
    // The destructor must unregister, or a later floor event would be delivered to a destroyed
    // object.
    ~FloorLog() override { korb::StopListening<UpdateFloorEvent>(this); }
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }
    void On(const UpdateFloorEvent& event) { mEvents.push_back(event); }
    std::vector<UpdateFloorEvent> mEvents;

private:
    korb::HandlerMap mHandlers;
};

}  // namespace

TEST_F(FinalBossTest, AwakeItWaitsDisabledWithFullTargetsBothPoolsAndAFlatFloor) {
    // Must exist before Wake, since the flat floor is sent while the boss is being woken.
    EventRecorder<UpdateFloorEvent> floor;
    Wake();
    EXPECT_FALSE(mBoss->mEnabled);
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mBoss->mCamera, mCameraObject);
    EXPECT_EQ(mBoss->mFlyingEnemyPool->mSlots.size(), 8u);
    EXPECT_EQ(mBoss->mExplosionPool->mSlots.size(), 30u);
    EXPECT_EQ(mBoss->mLives, 3);
    ASSERT_EQ(floor.mCount, 1);
    EXPECT_EQ(floor.mLast.mHeights, FloorPatterns::Flat());
    EXPECT_FLOAT_EQ(floor.mLast.mDuration, 0.0f);
    // Two seconds pass with the boss disabled; an empty state name shows that its machine had no
    // update at all.
    Seconds(2.0f);
    EXPECT_EQ(State(), "") << "asleep, its machine stands still";
    // The order is fixed here with AppearOnScreen in front, which is where the fight begins and
    // where it restarts after a request for an unknown state.
    ASSERT_EQ(mBoss->mStateMachine.mStates.size(), 7u);
    const char* order[] = {"AppearOnScreen", "RotatingAroundIdle", "DamagedCinematic", "WeakPointAppears",
                           "BackToIdle", "Death", "LifeDecreased"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(mBoss->mStateMachine.mStates[i]->mName, order[i]);
}

TEST_F(FinalBossTest, TheEntranceEasesFromTheStartToItsPlaceInSixSecondsThenItCircles) {
    StartFight();
    Seconds(3.0f);
    EXPECT_EQ(State(), "AppearOnScreen");
    // The middle of 300 and 94.405 is about 197.2. Easing that is symmetric passes through it at
    // half time, so 3 s of 6 s is a point that can be checked without knowing the curve.
    EXPECT_NEAR(mBossObject->mTransform.mWorldPosition.y, (300.0f + 94.405f) / 2.0f, 2.0f) << "half way at 3 s";
    // That makes 5.9 s, still short of the end; the 0.2 s allowed next spans the six-second mark.
    Seconds(2.9f);
    EXPECT_EQ(State(), "AppearOnScreen");
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 0.2f));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. The expected value is a quarter turn about y, with glm's constructor taking w first.
    const glm::quat quarter = mBoss->mAppearOnScreen->mEndingQuat;
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(quarter), glm::quat(0.70710678f, 0.0f, 0.70710678f, 0.0f))), 1.0f,
                1e-4f);
    // Circling: P(a) around the centre at the radius.
    Seconds(20.0f);
    const glm::vec3 p = mBossObject->mTransform.mWorldPosition;
    EXPECT_NEAR(p.y, 94.405f, 1e-3f);
    // The centre lies at x 0 and z -45, so adding 45 to z gives the offset from it. The height is
    // left out because the circle is level.
    EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z + 45.0f)), 145.0f, 0.01f);
    EXPECT_GT(Idle()->mAngle, 0.0f);
    EXPECT_LE(Idle()->mAngularSpeed, RotatingAroundIdle::kMaxAngularSpeed + 0.001f);
}

TEST_F(FinalBossTest, CirclingItOpensATargetSixSecondsOfEveryTwelveAndPrintsIt) {
    StartFight();
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 7.0f));
    // Created after circling has begun, so the first event counted is the first target this state
    // opens.
    EventRecorder<TargetControlEvent> control;
    // The boss prints the chosen id to std::cout. The stream is redirected only for the run in
    // which the target opens, and put back before the assertions, which may leave the test early.
    std::stringstream printed;
    std::streambuf* old = std::cout.rdbuf(printed.rdbuf());
    Seconds(6.1f);
    std::cout.rdbuf(old);
    ASSERT_EQ(control.mCount, 1);
    // The choice is the boss's own, so the id is taken from the event and the rest of the test
    // follows that board.
    const int id = control.mLast.mId;
    EXPECT_TRUE(id >= 0 && id <= 2);
    EXPECT_NE(printed.str().find(std::to_string(id) + "\n"), std::string::npos);
    EXPECT_TRUE(mBoards[id]->mActive);
    // The open target is remembered here until its second event; kNoTarget means that none is
    // waiting to be closed.
    EXPECT_EQ(Idle()->mPendingTarget, id);
    // Now 12.1 s in: the same event with the same id closes the board, so the event acts as a
    // toggle and has to be sent in pairs.
    Seconds(6.0f);
    ASSERT_EQ(control.mCount, 2);
    EXPECT_EQ(control.mLast.mId, id) << "the same id again turns it back";
    EXPECT_FALSE(mBoards[id]->mActive);
    EXPECT_EQ(Idle()->mPendingTarget, RotatingAroundIdle::kNoTarget);
    Seconds(6.0f);
    EXPECT_EQ(control.mCount, 3) << "the next target opens six seconds later";
}

TEST_F(FinalBossTest, MissilesEveryTenSecondsAndTheFloorEveryEightNeverRepeating) {
    StartFight();
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 7.0f));
    EventRecorder<MissileAttackEvent> missiles;
    FloorLog floor;
    // The clock starts at entry into circling: 2.9 s is just before the first floor change and 3.1
    // s just after it.
    Seconds(2.9f);
    EXPECT_TRUE(floor.mEvents.empty());
    Seconds(0.2f);
    ASSERT_EQ(floor.mEvents.size(), 1u) << "the first change 3 s after entry";
    // Brings the time to 10.1 s, past the first missile attack and still before the second floor
    // change at 11 s.
    Seconds(7.0f);
    ASSERT_EQ(missiles.mCount, 1);
    EXPECT_EQ(missiles.mLast.mAreaMin, glm::vec2(-42.0f, -93.0f));
    EXPECT_EQ(missiles.mLast.mAreaMax, glm::vec2(48.0f, 3.0f));
    EXPECT_NEAR(missiles.mLast.mOrigin.y, 94.405f, 1e-3f);
    Seconds(109.0f);
    // Attacks fall at 10, 20 and so on up to 110 s, which makes eleven; the twelfth at 120 s lies
    // beyond the 119.1 s run so far.
    EXPECT_EQ(missiles.mCount, 11) << "every 10 s";
    // 3 s, then every 8 s: 3, 11, ..., 115 within 119 s of circling.
    EXPECT_EQ(floor.mEvents.size(), 15u);
    // Starting from 0 means the first change must also differ from pattern 0.
    int previous = 0;
    for (const UpdateFloorEvent& event : floor.mEvents) {
        const int pattern = IdlePatternOf(event);
        // A result of -1 means heights that match no idle pattern, and the test stops there
        // because the comparison with the previous one would mean nothing.
        ASSERT_GE(pattern, 0);
        EXPECT_NE(pattern, previous) << "never the same pattern twice in a row";
        EXPECT_FLOAT_EQ(event.RiseDuration(), 3.0f);
        previous = pattern;
    }
}

TEST_F(FinalBossTest, EnemiesComeEveryTenSecondsAtMostTwoAliveAndADeathFreesAPlace) {
    StartFight();
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 7.0f));
    // Setting the clock back gives the first spawn a full ten seconds from here, whatever had
    // built up before.
    mBoss->mRotatingAroundIdle->mEnemyClock = 0.0f;
    Seconds(10.1f);
    // The pool's occupied slots and the boss's own count are checked together; if they drifted
    // apart, the limit of two would be applied to a wrong number.
    EXPECT_EQ(AliveEnemies(), 1);
    EXPECT_EQ(mBoss->mAliveEnemies, 1);
    Seconds(10.0f);
    EXPECT_EQ(AliveEnemies(), 2);
    // Two more spawn times pass in these 20 s, and both must be skipped.
    Seconds(20.0f);
    EXPECT_EQ(AliveEnemies(), 2) << "spawns are skipped with two alive";
    EXPECT_EQ(mBoss->mAliveEnemies, 2);
    // A spawned enemy is awake, pooled and tells the boss when it dies.
    GameObject* enemy = nullptr;
    // Keeps the last occupied slot found; either of the two enemies would do.
    for (const PoolSlot& slot : mBoss->mFlyingEnemyPool->mSlots) {
        if (slot.inUse) enemy = slot.object;
    }
    ASSERT_NE(enemy, nullptr);
    FlyingTurret* turret = enemy->GetComponent<FlyingTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_TRUE(turret->mEnabled);
    EXPECT_EQ(turret->mPool, mBoss->mFlyingEnemyPool.get());
    ASSERT_NE(enemy->GetComponent<EnemyDeathEvent>(), nullptr);
    // This link back to the boss is how a death reaches its count, while mPool is how the object
    // finds its way back to its slot.
    EXPECT_EQ(enemy->GetComponent<EnemyDeathEvent>()->mReactionObject, mBossObject);
    turret->Die();
    EXPECT_EQ(mBoss->mAliveEnemies, 1);
    EXPECT_EQ(AliveEnemies(), 1) << "back in its pool";
    // Puts the next spawn a hundredth of a second away, so the freed place is filled without
    // waiting ten seconds.
    mBoss->mRotatingAroundIdle->mEnemyClock = 9.99f;
    Seconds(0.1f);
    EXPECT_EQ(AliveEnemies(), 2);
}

TEST_F(FinalBossTest, ThreeHitTargetsStartTheDamagedCinematicWithTheLivesPatternAndRefillTheTargets) {
    StartFight();
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 7.0f));
    EventRecorder<UpdateFloorEvent> floor;
    EventRecorder<CameraShowcaseEvent> showcase;
    EventRecorder<TransformDurvoEvent> place;
    Collider* bullet = PlayerBullet();
    // The boards are hit out of order, because the cinematic depends on the list running empty and
    // not on which board is last.
    for (int id : {2, 0, 1}) {
        // Each board is opened first, then the contact is delivered by calling its handler
        // directly, so no bullet has to fly.
        EventDispatcher::Instance()->Trigger(TargetControlEvent(id));
        mBoards[id]->OnCollisionEnter(bullet);
        EXPECT_EQ(mBoardModels[id]->mModelName, "BoardActivated");
        // Checked before the frame runs: after the first two hits the boss must still be circling,
        // while the third is left to the assertions after the loop.
        if (id != 1) {
            EXPECT_EQ(State(), "RotatingAroundIdle");
        }
        Frame();
    }
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 1, 2})) << "refilled by the last hit";
    EXPECT_EQ(State(), "DamagedCinematic");
    // The boss still has three lives, and the pattern follows that number.
    EXPECT_EQ(mBoss->mDamaged->mFloorPattern, 3);
    EXPECT_EQ(floor.mLast.mHeights, FloorPatterns::Damaged(3));
    EXPECT_FLOAT_EQ(floor.mLast.mDuration, 6.0f);
    EXPECT_EQ(showcase.mLast.mName, "Damaged");
    EXPECT_EQ(place.mLast.mPosition, glm::vec3(0.0f, 0.0f, -45.0f));
    // Angles are in radians, so this is a turn of 45 degrees about y.
    EXPECT_NEAR(place.mLast.mRotation.y, glm::quarter_pi<float>(), 1e-6f);
    EXPECT_TRUE(mDamageParticles->mLoop && mDamageParticles->mEnabled && mDamageParticles->mVisible);
    for (RotatingTarget* board : mBoards) EXPECT_FALSE(board->mActive);
    // glm takes this angle from an arcsine, which loses precision close to 90 degrees, so a
    // tolerance as tight as the one above could fail on rounding alone.
    EXPECT_NEAR(glm::eulerAngles(mBossObject->mTransform.mWorldQuat).y, glm::half_pi<float>(), 1e-3f);
    // The cinematic lasts as long as the floor's 6 s change; the extra 0.2 s leaves room for the
    // frame in which the state switches.
    ASSERT_TRUE(RunUntilState("WeakPointAppears", 6.2f));
    EXPECT_NEAR(glm::distance(mBossObject->mTransform.mWorldPosition, glm::vec3(-65.0f, -15.0f, 83.0f)), 0.0f, 0.5f);
    EXPECT_TRUE(mWeakPoint->mShown);
    EXPECT_TRUE(mWeakPointCollider->mEnabled);
}

TEST_F(FinalBossTest, WithoutAHitTheWeakPointWindowLastsNinetySecondsThenTheBossFliesBack) {
    StartFight();
    Enter("WeakPointAppears");
    EventRecorder<UpdateFloorEvent> floor;
    // Enter has already spent one frame in the state, so this stops just under 90 s.
    Seconds(89.9f);
    EXPECT_EQ(State(), "WeakPointAppears");
    EXPECT_EQ(AliveEnemies(), 2) << "enemies keep coming, two at most";
    ASSERT_TRUE(RunUntilState("BackToIdle", 0.2f));
    EXPECT_EQ(floor.mLast.mHeights, FloorPatterns::Flat());
    EXPECT_FLOAT_EQ(floor.mLast.mDuration, 3.0f);
    // Leaving the window returns the enemies to their pool and clears the count. If the count
    // stayed at 2, no enemy could spawn in the next round.
    EXPECT_EQ(AliveEnemies(), 0);
    EXPECT_EQ(mBoss->mAliveEnemies, 0);
    EXPECT_FALSE(mWeakPoint->mShown);
    EXPECT_FALSE(mWeakPointCollider->mEnabled);
    EXPECT_FALSE(mDamageParticles->mEnabled);
    Seconds(3.0f);
    // Half of a six-second flight from y -15 to 94.405, so the boss should be near 39.7.
    EXPECT_NEAR(mBossObject->mTransform.mWorldPosition.y, (-15.0f + 94.405f) / 2.0f, 2.0f);
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 3.2f));
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 1, 2}));
}

TEST_F(FinalBossTest, EachLifeLostHidesItsMarkerAndTheThirdEntersDeathOnceWithItsMusic) {
    StartFight();
    Enter("WeakPointAppears");
    EventRecorder<ChangeAnimationEvent> face;
    EventRecorder<SetDurvoLifeEvent> health;
    EventRecorder<CameraShowcaseEvent> showcase;
    Collider* mine = Toucher("Mine", "", 12);
    mWeakPoint->OnCollisionEnter(mine);
    // The marker is gone right after the contact, before any frame runs. With three lives the last
    // one, index 2, goes first and the others stay.
    EXPECT_FALSE(mLifeModels[2]->mVisible);
    EXPECT_TRUE(mLifeModels[1]->mVisible);
    Frame();
    EXPECT_EQ(State(), "LifeDecreased");
    EXPECT_EQ(mBoss->mLives, 2);
    EXPECT_EQ(face.mLast.mAnimation, ScreenDamaged);
    EXPECT_FLOAT_EQ(health.mLast.mHealth, 50.0f);
    EXPECT_EQ(showcase.mLast.mName, "LifeDecreased");
    // The boss is put straight back at the entrance's end position, which is also a point on the
    // circle, so circling can resume from there.
    EXPECT_EQ(mBossObject->mTransform.mWorldPosition, glm::vec3(0.0f, 94.405f, 100.0f));
    ASSERT_TRUE(RunUntilState("RotatingAroundIdle", 6.2f));
    EXPECT_EQ(face.mLast.mAnimation, ScreenIdle);

    // The last life goes in the middle of the window: its exit still runs.
    Enter("WeakPointAppears");
    // The second life is taken by a direct call, without a mine, to get quickly to the last one.
    mBoss->LoseLife();
    Frame();
    EXPECT_EQ(mBoss->mLives, 1);
    Enter("WeakPointAppears");
    // Thirty seconds in, the weak point is shown and enemies have had time to spawn, so the exit
    // has something to clean up when the last life goes.
    Seconds(30.0f);
    mWeakPoint->OnCollisionEnter(mine);
    Frame();
    EXPECT_EQ(State(), "Death");
    EXPECT_EQ(mBoss->mLives, 0);
    for (ModelRenderer* life : mLifeModels) EXPECT_FALSE(life->mVisible);
    EXPECT_FALSE(mWeakPoint->mShown) << "the weak point's exit ran";
    EXPECT_EQ(AliveEnemies(), 0);
    EXPECT_EQ(showcase.mLast.mName, "Death");
    EXPECT_EQ(face.mLast.mAnimation, ScreenDeath);
    const std::string music = BaseAudioEngine::Instance()->mLevelMusic.Name;
    EXPECT_TRUE(music == "VEZOZE_Level_2" || music == "Choose Sound") << music << " (no sound device here)";
    // The fade is checked apart from the name, since it is set even where no sound device lets the
    // track load.
    EXPECT_FLOAT_EQ(BaseAudioEngine::Instance()->mLevelMusic.FadeInOut[0], 12.0f);

    // Lives stop at 0: more hits neither go below nor enter Death again.
    const float deathClock = mBoss->mDeath->mTimeInState;
    // Two further hits at zero lives. The state's clock must keep growing, because entering Death
    // again would start it over.
    mBoss->LoseLife();
    mBoss->LoseLife();
    Frame();
    EXPECT_EQ(mBoss->mLives, 0);
    EXPECT_EQ(State(), "Death");
    EXPECT_GT(mBoss->mDeath->mTimeInState, deathClock) << "not re-entered";
}

TEST_F(FinalBossTest, TheDeathSinksTurnsDarkensTheScreensShowsThePortalAndExplodesFasterAndFaster) {
    StartFight();
    // The faces' own animation would darken them at once; here only the
    // death's timeline sets them.
    mLeftFace->mEnabled = mRightFace->mEnabled = false;
    mBoss->mLives = 1;
    Enter("WeakPointAppears");
    mBoss->LoseLife();
    // Created after LoseLife but before the frame: the death's opening events are sent when the
    // state is entered during that frame, so both recorders still catch them.
    EventRecorder<CameraShowcaseEvent> showcase;
    EventRecorder<TransformDurvoEvent> place;
    Frame();
    ASSERT_EQ(State(), "Death");
    EXPECT_EQ(place.mLast.mPosition, glm::vec3(0.0f, 0.0f, -6.0f));
    EXPECT_EQ(mBoss->mDeath->mLeftScreen, mLeftFace->mTexture);
    // Counts the explosions currently out of their pool.
    auto inUse = [this] {
        int n = 0;
        for (const PoolSlot& slot : mBoss->mExplosionPool->mSlots) n += slot.inUse ? 1 : 0;
        return n;
    };
    EXPECT_EQ(inUse(), 1) << "the first explosion on the first update";
    const float startY = mBossObject->mTransform.mWorldPosition.y;
    Seconds(1.0f);
    EXPECT_NEAR(mBossObject->mTransform.mWorldPosition.y, startY - 5.0f, 0.1f) << "sinks 5 a second";
    // Each explosion shortens the wait by 0.75, never below 0.1. The first comes at 0 s and leaves
    // 1.25, the second at 1.25 s leaves 0.5, and the third at 1.75 s would leave -0.25 and is held
    // at 0.1.
    EXPECT_FLOAT_EQ(mBoss->mDeath->mExplosionInterval, 1.25f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(mBoss->mDeath->mExplosionInterval, 0.1f) << "2, 1.25, 0.5, then 0.1";
    // The timeline is walked in small steps from here: 4.9 s, 5.1 s, 6.1 s, 12.9 s and 13.1 s,
    // around the left screen at 5 s, the right at 6 s and the portal at 13 s.
    Seconds(2.9f);
    EXPECT_NE(mLeftFace->mTexture->mTexName, "BossDeath");
    Seconds(0.2f);
    EXPECT_EQ(mLeftFace->mTexture->mTexName, "BossDeath") << "at 5 s";
    EXPECT_NE(mRightFace->mTexture->mTexName, "BossDeath");
    Seconds(1.0f);
    EXPECT_EQ(mRightFace->mTexture->mTexName, "BossDeath") << "1 s after the left";
    Seconds(6.8f);
    EXPECT_NE(showcase.mLast.mName, "FinalPortal");
    Seconds(0.2f);
    EXPECT_EQ(showcase.mLast.mName, "FinalPortal") << "8 s after the left screen";
    EXPECT_EQ(showcase.mCount, 2) << "\"Death\", then \"FinalPortal\"";
    // Each explosion goes back after a second: about ten are out at 0.1 s.
    EXPECT_LE(inUse(), 11);
    EXPECT_GE(inUse(), 8);
    // Ten more seconds must bring neither another state nor a second portal showcase.
    Seconds(10.0f);
    EXPECT_EQ(State(), "Death") << "it never ends";
    EXPECT_EQ(showcase.mCount, 2);
}

TEST_F(FinalBossTest, AnExhaustedPoolSpawnsNothingAndUsesNoPlace) {
    StartFight();
    // Marking the slots as taken imitates an exhausted pool without creating objects; they are
    // released again before the next frame runs.
    for (PoolSlot& slot : mBoss->mFlyingEnemyPool->mSlots) slot.inUse = true;
    mBoss->SpawnFlyingEnemy();
    EXPECT_EQ(mBoss->mAliveEnemies, 0) << "no enemy came, so both places stay free";
    for (PoolSlot& slot : mBoss->mFlyingEnemyPool->mSlots) slot.inUse = false;
    for (PoolSlot& slot : mBoss->mExplosionPool->mSlots) slot.inUse = true;
    // Gives the machine its first update, so that the request LoseLife makes for Death is kept.
    Frame();
    mBoss->mLives = 1;
    mBoss->LoseLife();
    Seconds(3.0f);
    EXPECT_EQ(State(), "Death") << "explosions skipped, the death goes on";
    // The enemy slots are free again by now, so the absent camera is the only thing that can stop
    // this spawn.
    mBoss->mCamera = nullptr;
    mBoss->SpawnFlyingEnemy();
    EXPECT_EQ(mBoss->mAliveEnemies, 0) << "no camera, no spawn";
}

TEST_F(FinalBossTest, ABossDeletedMidFightLeavesNoPointerToItInItsEnemiesOrExplosions) {
    StartFight();
    mBoss->SpawnFlyingEnemy();
    GameObject* enemy = nullptr;
    for (const PoolSlot& slot : mBoss->mFlyingEnemyPool->mSlots) {
        if (slot.inUse) enemy = slot.object;
    }
    ASSERT_NE(enemy, nullptr);
    // Taken by hand, so the pool pointer is filled in by hand too; otherwise there would be
    // nothing for the boss's removal to clear.
    GameObject* explosion = mBoss->mExplosionPool->Take(glm::vec3(1.0f));
    ASSERT_NE(explosion, nullptr);
    explosion->GetComponent<FreeExplosion>()->mPool = mBoss->mExplosionPool.get();
    // Ids are copied while the objects exist, because their pointers must not be used once the
    // objects are gone.
    const uint32_t enemyId = enemy->mId;
    // Clearing the flag only marks the boss; it is removed during the next frame.
    mBossObject->mAlive = false;
    Frame();
    ASSERT_EQ(mManager->FindById(enemyId), enemy) << "an enemy in use stays in the world";
    // The pools go away with the boss, so a pointer left here would be followed when the enemy
    // dies.
    EXPECT_EQ(enemy->GetComponent<FlyingTurret>()->mPool, nullptr);
    EXPECT_EQ(enemy->GetComponent<EnemyDeathEvent>()->mReactionObject, nullptr);
    EXPECT_EQ(explosion->GetComponent<FreeExplosion>()->mPool, nullptr);
    // Its death and the explosion's end run without the boss.
    enemy->GetComponent<FlyingTurret>()->Die();
    const uint32_t explosionId = explosion->mId;
    // An explosion lasts one second, so 1.1 s takes it past its end.
    Seconds(1.1f);
    // With no pool to return to, both objects leave the world instead of waiting in a slot.
    EXPECT_EQ(mManager->FindById(enemyId), nullptr);
    EXPECT_EQ(mManager->FindById(explosionId), nullptr);
}

TEST_F(FinalBossTest, TheDebugKeysNeedTheDevelopersCtrlShift) {
    StartFight();
    Frame();
    ASSERT_EQ(State(), "AppearOnScreen");
    Seconds(3.0f);
    // GetKey gives back a reference, so the key state can be written directly.
    InputManager::Instance()->GetKey(SDLK_2) = Pressed;
    Frame();
    EXPECT_EQ(mBoss->mLives, 3) << "a player's 2 does nothing";
    HoldKey(SDLK_LCTRL);
    HoldKey(SDLK_LSHIFT);
    InputManager::Instance()->GetKey(SDLK_2) = Pressed;
    Frame();
    EXPECT_EQ(mBoss->mLives, 2);
    ReleaseKey(SDLK_2);
    // Key 1 asks for a state that does not exist: the machine warns and
    // restarts the entrance.
    Enter("RotatingAroundIdle");
    // Ctrl and Shift are still held from the step above, so this press counts as the developers'
    // shortcut.
    InputManager::Instance()->GetKey(SDLK_1) = Pressed;
    std::stringstream printed;
    std::streambuf* old = std::cout.rdbuf(printed.rdbuf());
    // Two frames leave room for the key to be read in one and the request to be handled in the
    // next.
    Frame();
    Frame();
    std::cout.rdbuf(old);
    EXPECT_NE(printed.str().find("STATE MACHINE WARNING"), std::string::npos);
    EXPECT_EQ(State(), "AppearOnScreen");
    // The state had run before, so a clock near zero shows that it was entered afresh.
    EXPECT_LT(mBoss->mAppearOnScreen->mTimeInState, 0.1f);
}

TEST_F(FinalBossTest, ItsSettingsSurviveAJsonRoundTripAndBadValuesKeepTheBuiltOnes) {
    Json::Value written;
    mBoss->ToJson(written);
    EXPECT_TRUE(written["mDamaged"]["mPositionEnd"].isArray());
    EXPECT_FLOAT_EQ(written["mDamaged"]["mPositionEnd"][0]["x"].asFloat(), -65.0f);
    EXPECT_FLOAT_EQ(written["mRotatingAroundIdle->mRadius"].asFloat(), 145.0f);
    EXPECT_TRUE(written["mDeath"]["mEndingQuat"].isMember("w"));
    // Settings are read into a new boss that belongs to no game object, then written again; a
    // value lost or changed in either direction makes the two documents differ.
    FinalBoss copy;
    copy.FromJson(written);
    Json::Value again;
    copy.ToJson(again);
    EXPECT_EQ(written, again);

    Json::Value bad = written;
    // Three kinds of bad input: text for a number, a number for a vector, and an empty array where
    // a first element is expected.
    bad["mRotatingAroundIdle->mRadius"] = "far";
    bad["mAppearOnScreen->mEndingPos"] = 7;
    bad["mDamaged"]["mPositionStart"] = Json::Value(Json::arrayValue);
    const Json::Value before = bad;
    FinalBoss kept;
    kept.FromJson(bad);
    // Indexing a non-const Json::Value inserts missing members, so a reader could alter the
    // document merely by looking; comparing with the copy catches that.
    EXPECT_EQ(bad, before) << "reading leaves the file's JSON untouched";
    // The value kept is the one a new boss is built with, 0 here, and not the 145 of the boss that
    // wrote the document.
    EXPECT_FLOAT_EQ(kept.mRotatingAroundIdle->mRadius, 0.0f);
    EXPECT_EQ(kept.mAppearOnScreen->mEndingPos, glm::vec3(0.0f));
    // A valid setting beside a bad one is still read, so an error in one value does not discard
    // the whole block.
    EXPECT_EQ(kept.mDamaged->mPositionEnd, glm::vec3(-65.0f, -15.0f, 83.0f));
}
