/*
 * Checks objects that start, reverse or finish a movement when they are activated: doors, battle
 * gates, cranes and moving blocks with a camera cinematic. Most checks follow one pattern:
 * activate, run a known time, then compare the position or angle with the share of the movement
 * that should be done. Where a cinematic is involved, recorded block events also show that the
 * vehicle was stopped and later freed. Cases in a loop share one scene, so each deletes its object
 * and refreshes the manager before the next begins.
 */
#include "PropFixture.h"

#include "game/DebugLines.h"
#include "game/actors/Enemy.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/actors/EventRecorder.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/cinematics/BlackBar.h"
#include "game/levels/props/EndBattle.h"
#include "game/levels/props/FallingCrane.h"
#include "game/levels/props/MedievalDoor.h"
#include "game/levels/props/MovingBlockWithButton.h"
#include "game/levels/props/RotatingCrane.h"

#include <glm/gtc/constants.hpp>

class ReactionPropsTest : public PropTest {};

TEST_F(ReactionPropsTest, ADoorTurnedBackHalfWayClosesFromTheSameAngle) {
    GameObject* door = Make("Door");
    MedievalDoor* swing = Attach<MedievalDoor>(door);
    swing->Awake();
    EXPECT_FALSE(swing->mEnabled);
    swing->Activate();
    // A full opening is a quarter turn in 5 s, so 2.5 s gives half of it, pi/4.
    Run(2.5f);
    const glm::quat halfOpen = door->mTransform.mQuat;
    EXPECT_NEAR(glm::angle(halfOpen), glm::pi<float>() / 4.0f, 0.01f);
    swing->Deactivate();
    Frame();
    EXPECT_LT(glm::angle(door->mTransform.mQuat), glm::angle(halfOpen)) << "it kept opening";
    // Closing starts from the progress reached, so it needs the same 2.5 s. Starting again from
    // fully open would take 5 s and leave the door enabled here.
    Run(2.5f);
    EXPECT_FALSE(swing->mEnabled) << "closing took longer than the opening had";
    EXPECT_NEAR(glm::angle(door->mTransform.mQuat), 0.0f, 1e-3f);
    // Activating an opening door again changes nothing.
    swing->Activate();
    Run(1.0f);
    swing->Activate();
    // One second of five is 0.2. A second Activate that restarted the movement would put the
    // progress back to 0, and the 4 s below would then fall short.
    EXPECT_NEAR(swing->mProgress, 0.2f, 0.01f);
    Run(4.0f);
    EXPECT_NEAR(glm::angle(door->mTransform.mQuat), glm::pi<float>() / 2.0f, 1e-3f);
}

TEST_F(ReactionPropsTest, EndBattleMovesOnlyAtTheLastDeath) {
    struct Case {
        int enemies;
        int deathsToMove;  // 0: never moves
    };
    // With no enemies to count, the gate must stay put however many deaths arrive. The other two
    // rows start moving exactly at their last death.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemies);
        EventRecorder<TurretHUDUpdate> hud;
        GameObject* gate = Make("Gate", nullptr, glm::vec3(0.0f));
        EndBattle* battle = Attach<EndBattle>(gate, [&](EndBattle& e) {
            e.mEnemiesCount = c.enemies;
            e.mFinalPos = glm::vec3(0.0f, -4.0f, 0.0f);
            e.mMovingTimer = 2.0f;
        });
        // Four deaths exceed each count, so the loop also covers surplus ones. With one enemy the
        // gate has already arrived when deaths 2 to 4 come, and the component is still expected to
        // be enabled.
        for (int death = 1; death <= 4; ++death) {
            battle->Activate();
            const bool moving = c.deathsToMove != 0 && death >= c.deathsToMove;
            EXPECT_EQ(battle->mEnabled, moving) << "after death " << death;
            if (death == c.deathsToMove) {
                Run(1.0f);
                // Half of the 2 s move: -4 * 1 / 2 = -2. The next 2 s run past the end, so the
                // gate must stop at -4 and not go on to -6.
                EXPECT_NEAR(gate->mTransform.mWorldPosition.y, -2.0f, 0.05f);
                Run(2.0f);
                EXPECT_FLOAT_EQ(gate->mTransform.mWorldPosition.y, -4.0f);
            }
        }
        EXPECT_EQ(hud.mCount, 4) << "every death updates the HUD";
        if (c.deathsToMove == 0) {
            EXPECT_FLOAT_EQ(gate->mTransform.mWorldPosition.y, 0.0f);
        }
        gate->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(ReactionPropsTest, EndBattleCameraCutComesBackAndFreesTheVehicle) {
    BuildDurvo();
    EventRecorder<DurvoBlockEvent> blocks;
    const glm::vec3 cameraBefore = mCameraObject->mTransform.mWorldPosition;
    GameObject* gate = Make("Gate");
    EndBattle* battle = Attach<EndBattle>(gate, [](EndBattle& e) {
        e.mEnemiesCount = 1;
        e.mFinalPos = glm::vec3(0.0f, 4.0f, 0.0f);
        e.mCameraEffect = true;
        e.mCameraTime = 0.5f;
        e.mCameraPosition = glm::vec3(30.0f, 10.0f, 0.0f);
    });
    battle->Activate();
    // The camera jump and the block event happen inside Activate, before any update has run.
    EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, glm::vec3(30.0f, 10.0f, 0.0f));
    EXPECT_TRUE(blocks.mLast.mBlock);
    // Updates the gate alone, without frames, so the vehicle's own camera code has no chance to
    // move the camera before the exact comparison. 0.6 s is just past the 0.5 s cut.
    for (int i = 0; i < FramesFor(0.6f); ++i) battle->Update();
    EXPECT_EQ(blocks.mCount, 2);
    EXPECT_FALSE(blocks.mLast.mBlock);
    EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, cameraBefore);
    // The cut (0.5 s) was shorter than the gate's move (1 s): the gate goes on.
    EXPECT_LT(gate->mTransform.mWorldPosition.y, 4.0f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(gate->mTransform.mWorldPosition.y, 4.0f) << "the gate stopped part-way";
    // Still one block and one release: finishing the move must not end the cut a second time.
    EXPECT_EQ(blocks.mCount, 2);
    EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, cameraBefore);
}

TEST_F(ReactionPropsTest, ACraneFallsAndStopsOnTheFloorAndOneWithoutABodyIsReported) {
    MakeFloor();
    GameObject* crane = Make("Crane", nullptr, glm::vec3(0.0f, 5.0f, 0.0f));
    RigidBody* body = Attach<RigidBody>(crane);
    AddBox(crane, kProps, glm::vec3(1.0f));
    FallingCrane* fall = Attach<FallingCrane>(crane);
    fall->Awake();
    fall->Activate();
    EXPECT_EQ(body->mState, Dynamic);
    DebugLines::SetOn(true);
    testing::internal::CaptureStdout();
    // The limit of 300 frames makes a crane that misses the floor fail the checks below instead of
    // looping forever.
    for (int i = 0; i < 300 && body->mState == Dynamic; ++i) Frame();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FLORRR colliding"), std::string::npos);
    // The switch is global, so it is turned off again before other tests run.
    DebugLines::SetOn(false);
    EXPECT_EQ(body->mState, Solid);
    EXPECT_LT(crane->mTransform.mWorldPosition.y, 1.5f);

    FallingCrane* bare = Attach<FallingCrane>(Make("Bare"));
    bare->Awake();
    // Capturing starts after Awake, so the one expected line has to come from Activate.
    testing::internal::CaptureStdout();
    bare->Activate();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_F(ReactionPropsTest, ARotatingCraneTurnsAtTheSameSpeedAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        GameObject* crane = Make("Crane");
        Attach<RotatingCrane>(crane, [](RotatingCrane& r) { r.speed = 0.01f; });
        const int frames = static_cast<int>(fps / 2.0f);
        // Each rate covers half a second: 15, 30 or 72 frames. At 0.01 rad per 60th of a second
        // that makes 0.3 rad; a fixed step per frame would give 0.15, 0.3 and 0.72.
        for (int i = 0; i < frames; ++i) FrameAt(1.0f / fps);
        // Half a second at 0.01 rad per 60th of a second.
        EXPECT_NEAR(glm::angle(crane->mTransform.mWorldQuat), 0.3f, 1e-3f);
        crane->mAlive = false;
        mManager->Refresh();
    }
}

// Vehicle, camera and a HUD with two bars resting at y = 10 and -10. The bars are tagged and woken
// before MakeBlock is called, because a block looks for them while it is being made.
class LetterboxTest : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        BuildDurvo();
        GameObject* hud = Make("HUD");
        mTop = Make("TopBlack", hud, glm::vec3(0.0f, 10.0f, 0.0f));
        mBottom = Make("BottomBlack", hud, glm::vec3(0.0f, -10.0f, 0.0f));
        // The HUD's texts and icons come after the bars and must stay put.
        mLabel = Make("TurretCountText", hud, glm::vec3(5.0f, 3.0f, 0.0f));
        for (GameObject* bar : {mTop, mBottom}) {
            bar->mTag.AddTag("BlackBars");
            Attach<BlackBar>(bar)->Awake();
        }
    }

    // With these times the cinematic ends 0.5 + 1.0 = 1.5 s after the activation, well before the
    // block arrives at 5 s. Tests that need the opposite order overwrite the times afterwards.
    MovingBlockWithButton* MakeBlock() {
        GameObject* block = Make("Block");
        MovingBlockWithButton* mover = Attach<MovingBlockWithButton>(block, [](MovingBlockWithButton& m) {
            m.mFinalPos = glm::vec3(0.0f, 5.0f, 0.0f);
            m.mCameraEffect = true;
            m.mPausedTime = 0.5f;
            m.mCameraTime = 1.0f;
            m.mMaxMinBlackBoxes = 2.0f;
            m.mCameraPosition = glm::vec3(20.0f, 3.0f, 0.0f);
        });
        mover->Awake();
        return mover;
    }

    GameObject* mTop = nullptr;
    GameObject* mBottom = nullptr;
    GameObject* mLabel = nullptr;
};

TEST_F(LetterboxTest, TheBarsEndAtRestWhateverTheFrameRate) {
    // At 61 and 97 fps the phase times do not fall on whole frames, so steps overshoot them. Bars
    // moved by summed steps would then end slightly off their rest position.
    for (const float fps : {60.0f, 61.0f, 97.0f}) {
        SCOPED_TRACE(fps);
        EventRecorder<DurvoBlockEvent> blocks;
        MovingBlockWithButton* mover = MakeBlock();
        mover->Activate();
        EXPECT_TRUE(blocks.mLast.mBlock);
        // 0.75 s lies after the 0.5 s pause and before the cinematic's end at 1.5 s, so the camera
        // is away and the bars are fully in.
        for (int i = 0; i < static_cast<int>(fps * 0.75f); ++i) FrameAt(1.0f / fps);
        EXPECT_EQ(mCameraObject->mTransform.mWorldPosition, glm::vec3(20.0f, 3.0f, 0.0f));
        EXPECT_NEAR(mTop->mTransform.mPosition.y, 10.0f - BlackBar::kShownOffset, 1e-3f) << "the bars did not come in";
        // Brings the total to about 5.75 s, past both the cinematic and the block's 5 s move.
        for (int i = 0; i < static_cast<int>(fps * 5.0f); ++i) FrameAt(1.0f / fps);
        EXPECT_FALSE(mover->mEnabled);
        EXPECT_FALSE(blocks.mLast.mBlock) << "the vehicle stays blocked";
        EXPECT_FALSE(mCannon->mCinematicHold);
        EXPECT_FLOAT_EQ(mTop->mTransform.mPosition.y, 10.0f);
        EXPECT_FLOAT_EQ(mBottom->mTransform.mPosition.y, -10.0f);
        EXPECT_EQ(mLabel->mTransform.mPosition, glm::vec3(5.0f, 3.0f, 0.0f));
        EXPECT_FLOAT_EQ(mover->mOwner->mTransform.mWorldPosition.y, 5.0f);
        mover->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

// The cinematic's end (camera time + paused time after the activation) may
// come after the block's arrival (5 s, less after a reversal).
TEST_F(LetterboxTest, TheVehicleIsFreedWhenTheCinematicOutlastsTheMove) {
    struct Case {
        float pausedTime;
        float cameraTime;
        bool reversedFirst;
    };
    // In the first row the cinematic ends at 1 + 4 = 5 s, together with the block's arrival; in
    // the second at 6.5 s, when the block has already been standing for 1.5 s. The component must
    // stay enabled until both are over, or the release is lost.
    const Case cases[] = {{1.0f, 4.0f, false}, {2.0f, 4.5f, false}, {0.5f, 2.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraTime);
        EventRecorder<DurvoBlockEvent> blocks;
        MovingBlockWithButton* mover = MakeBlock();
        // Set after Awake has run, so the block has to read these times at activation or later,
        // not keep copies from load.
        mover->mPausedTime = c.pausedTime;
        mover->mCameraTime = c.cameraTime;
        if (c.reversedFirst) {
            // Gone 3 s toward its start after a first move: 2 s left once turned.
            mover->mCameraEffect = false;
            mover->Activate();
            Run(5.5f);
            mover->Deactivate();
            Run(3.0f);
            // Kept off during the preparation so that the first move and its reversal play no
            // cinematic; the activation below is the first to block the vehicle.
            mover->mCameraEffect = true;
        }
        mover->Activate();
        ASSERT_TRUE(blocks.mLast.mBlock);
        Run(c.pausedTime + c.cameraTime + 1.0f);
        EXPECT_FALSE(blocks.mLast.mBlock) << "the vehicle stays blocked";
        EXPECT_FALSE(mCannon->mCinematicHold);
        EXPECT_FALSE(mCameraTP->mFollowWhenBlocked);
        EXPECT_FALSE(mover->mEnabled);
        EXPECT_FLOAT_EQ(mover->mOwner->mTransform.mWorldPosition.y, 5.0f);
        // The bars slid back to where they were at load.
        EXPECT_NEAR(mTop->mTransform.mPosition.y, 10.0f, 1e-3f);
        EXPECT_NEAR(mBottom->mTransform.mPosition.y, -10.0f, 1e-3f);
        mover->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(LetterboxTest, ABarDeletedWhileTheBlockWaitsIsSkipped) {
    MovingBlockWithButton* mover = MakeBlock();
    // Deleted after the block was made, so the block has already found both bars and must notice
    // that one is gone before moving it.
    mTop->mAlive = false;
    mManager->Refresh();
    EventRecorder<DurvoBlockEvent> blocks;
    mover->Activate();
    Run(6.0f);
    EXPECT_FALSE(blocks.mLast.mBlock);
    EXPECT_FLOAT_EQ(mover->mOwner->mTransform.mWorldPosition.y, 5.0f);
    EXPECT_NEAR(mBottom->mTransform.mPosition.y, -10.0f, 1e-3f);
}

TEST_F(LetterboxTest, ABlockWithoutHUDBarsSaysSoOnceAndStillMoves) {
    // Has to happen before MakeBlock, since the search for the bars and its message belong to the
    // block's Awake.
    mManager->FindByName("HUD")->mAlive = false;
    mManager->Refresh();
    testing::internal::CaptureStdout();
    MovingBlockWithButton* mover = MakeBlock();
    const std::string out = testing::internal::GetCapturedStdout();
    // Exactly one line, although two bars are missing.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    mover->Activate();
    Run(5.5f);
    EXPECT_FLOAT_EQ(mover->mOwner->mTransform.mWorldPosition.y, 5.0f);
}

namespace {
// Adds nothing to Enemy, so the death under test is the base class's own.
class ArenaEnemy : public Enemy {
    VEXLOR_COMPONENT(ArenaEnemy, Enemy)
};
}  // namespace

TEST_F(ReactionPropsTest, TheArenaGateOpensWhenItsLastEnemyDies) {
    GameObject* gate = Make("Gate");
    EndBattle* battle = Attach<EndBattle>(gate, [](EndBattle& e) {
        e.mEnemiesCount = 3;
        e.mFinalPos = glm::vec3(0.0f, -4.0f, 0.0f);
    });
    for (int i = 0; i < 3; ++i) {
        // Checked before each death, that is after 0, 1 and 2 of them, so a gate opening too early
        // fails here.
        EXPECT_FALSE(battle->mEnabled);
        ArenaEnemy* enemy = Attach<ArenaEnemy>(Make("Enemy" + std::to_string(i), nullptr, glm::vec3(i, 1.0f, 5.0f)));
        // The gate is found by its object name, which must match the one given to Make above. The
        // name is set before Awake is called.
        Attach<EnemyDeathEvent>(enemy->mOwner, [](EnemyDeathEvent& e) { e.mReactionObjectName = "Gate"; })->Awake();
        // Nothing activates the gate directly in this test: the call has to travel from the dying
        // enemy through its death event. No frame runs in between, so it must arrive within Die
        // itself.
        enemy->Die();
    }
    EXPECT_TRUE(battle->mEnabled);
    Run(1.1f);
    EXPECT_FLOAT_EQ(gate->mTransform.mWorldPosition.y, -4.0f);
}
