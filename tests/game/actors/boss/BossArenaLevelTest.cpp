/*
 * Plays the boss fight on the shipped arena level to check that the level file, the archetypes,
 * the collision groups and the fight code fit together. SetUp loads all of this afresh for every
 * test. A test then either drives the vehicle with held keys or jumps to a phase by enabling the
 * boss and requesting a state by name, steps frames counted at 60 to the second, and reads
 * positions, lives and state names. The collision system is a singleton shared with other tests,
 * so its file path is put back at the end.
 */
#include "game/actors/EnemyFixture.h"
#include "game/actors/EventRecorder.h"
#include "game/actors/Mine.h"
#include "game/actors/boss/DamagedCinematic.h"
#include "game/actors/boss/FinalBoss.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/boss/MissileAttack.h"
#include "game/actors/boss/RotatingTarget.h"
#include "game/actors/boss/Screen.h"
#include "game/actors/boss/WeakPoint.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/TextureComponent.h"

#include <SDL2/SDL_keycode.h>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

// The arena as a player gets it: the generated level file, its archetypes
// and the game's own collision groups file, so the contacts the fight needs
// are the ones the shipped groups allow.
class BossArenaLevelTest : public EnemyTest {
protected:
    // The groups are loaded before the level, and the old groups and pairs are dropped first so
    // that only those of the shipped file count. A failed ASSERT in here makes the test framework
    // skip the test body, so the tests use mBoss and mDurvo without checking them.
    void SetUp() override {
        EnemyTest::SetUp();
        CollisionSystem* system = CollisionSystem::Instance();
        mSavedPath = system->mFilePath;
        system->mFilePath = AssetsFolder() + "CollisionGroups/ColGroups.json";
        system->mGroups.resize(1);
        system->mPairs.clear();
        system->FromJson();
        system->mFileWritable = false;
        for (const char* name : {"FlyingEnemy", "Explosion"}) LoadArchetype(name);
        Json::Value level;
        std::ifstream in(AssetsFolder() + "Levels/BossArena.json");
        ASSERT_TRUE(in.good());
        Json::CharReaderBuilder builder;
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(builder, in, &level, &errors)) << errors;
        std::stringstream printed;
        // Catches what loading and waking print, for the first test to search. The old buffer has
        // to be back before printed goes out of scope, or std::cout would write to a destroyed
        // buffer; no ASSERT stands in between, because it would return early.
        std::streambuf* old = std::cout.rdbuf(printed.rdbuf());
        mRoot->ReadChildren(level["GameObjects"]["mChildList"]);
        mManager->AwakeAll();
        std::cout.rdbuf(old);
        mLoadOutput = printed.str();
        mBossObject = mManager->FindByName("FinalBoss");
        ASSERT_NE(mBossObject, nullptr);
        mBoss = mBossObject->GetComponent<FinalBoss>();
        ASSERT_NE(mBoss, nullptr);
        mDurvo = mManager->FindByName("Durvo");
        ASSERT_NE(mDurvo, nullptr);
    }

    // Also runs when SetUp failed half-way. The path was saved before the first ASSERT there, so
    // it can be put back in that case too.
    void TearDown() override {
        EnemyTest::TearDown();
        CollisionSystem::Instance()->mFilePath = mSavedPath;
    }

    std::string State() const { return mBoss->CurrentStateName(); }

    // Hides the vehicle far away, so the fight's missiles and enemies leave
    // the contact under test alone.
    void ParkVehicle() {
        mDurvo->mTransform.SetWorldPosition(glm::vec3(500.0f, 500.0f, 500.0f));
        // A Solid body stays where it is put, whereas a Dynamic one would go on falling for the
        // rest of the test.
        mDurvo->GetComponent<RigidBody>()->SetState(Solid);
    }

    std::string mSavedPath;
    std::string mLoadOutput;
    GameObject* mBossObject = nullptr;
    FinalBoss* mBoss = nullptr;
};

}  // namespace

TEST_F(BossArenaLevelTest, TheLevelHoldsEverythingTheFightLooksUp) {
    EXPECT_EQ(mLoadOutput.find("builder not found"), std::string::npos) << mLoadOutput;
    for (const char* name : {"Life1", "Life2", "Life3", "ScreenLeft", "ScreenRight", "WeakPoint", "DamageParticles"}) {
        EXPECT_NE(mBossObject->FindChildByName(name), nullptr) << name;
    }
    GameObject* weak = mBossObject->FindChildByName("WeakPoint");
    EXPECT_NE(weak->GetComponent<WeakPoint>(), nullptr);
    EXPECT_EQ(weak->mParent, mBossObject) << "the weak point finds the boss as its parent";
    for (const char* name : {"ScreenLeft", "ScreenRight"}) {
        EXPECT_NE(mBossObject->FindChildByName(name)->GetComponent<Screen>(), nullptr) << name;
        EXPECT_NE(mBossObject->FindChildByName(name)->GetComponent<TextureComponent>(), nullptr) << name;
    }
    for (const char* name : {"ThrowMine", "Arrow", "particles"}) EXPECT_NE(weak->FindChildByName(name), nullptr) << name;
    // Gathered in a set, so the order of the boards among the boss's children does not matter.
    std::set<int> ids;
    for (GameObject* child : mBossObject->mChildList) {
        if (RotatingTarget* board = child->GetComponent<RotatingTarget>()) ids.insert(board->mId);
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2})) << "three dart boards, children of the boss";
    GameObject* floor = mManager->FindByName("RisingFloorController");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->mChildList.size(), 25u);
    int missiles = 0;
    for (GameObject* child : mRoot->mChildList) {
        MissileAttack* missile = child->GetComponent<MissileAttack>();
        // The root holds all sorts of objects; those without a MissileAttack are passed over.
        if (!missile) continue;
        ++missiles;
        EXPECT_NE(missile->mMarker, nullptr);
        EXPECT_NE(missile->mParticles, nullptr);
        EXPECT_NE(child->FindChildByName("MissileExplodeParticles"), nullptr);
        EXPECT_NE(child->GetComponent<SoundSource>(), nullptr);
    }
    EXPECT_GE(missiles, 3);
    EXPECT_NE(mManager->FindByName("LevelStart"), nullptr);
    EXPECT_NE(mManager->FindByName("FinalBossActivator"), nullptr);
    EXPECT_EQ(mBoss->mFlyingEnemyPool->mSlots.size(), 8u);
    EXPECT_EQ(mBoss->mExplosionPool->mSlots.size(), 30u);
    EXPECT_EQ(mBoss->mCamera, mManager->FindByName("DurvoCamera"));
}

TEST_F(BossArenaLevelTest, DrivingOntoTheActivatorWakesTheBossAndDropsTheBridge) {
    GameObject* bridge = mManager->FindByName("LevelStart");
    const float bridgeY = bridge->mTransform.mWorldPosition.y;
    HoldKey(SDLK_w);
    // Ends as soon as the activator has woken the boss, with 10 seconds as the limit. The key is
    // released before the ASSERT, which would otherwise return with it still held.
    FramesWhile(60 * 10, [this] { return !mBoss->mEnabled; });
    ReleaseKey(SDLK_w);
    ASSERT_TRUE(mBoss->mEnabled) << "the vehicle reached the activator";
    // One second lets the boss enter its first state and gives the bridge time to fall by more
    // than the one unit asked for below.
    Frames(60);
    EXPECT_EQ(State(), "AppearOnScreen");
    EXPECT_LT(bridge->mTransform.mWorldPosition.y, bridgeY - 1.0f) << "the bridge falls";
    EXPECT_GT(mDurvo->mTransform.mWorldPosition.y, -1.0f) << "the vehicle is on the arena ground";
}

TEST_F(BossArenaLevelTest, APlayerBulletHitsAnOpenBoardAndAMineHitsTheShownWeakPoint) {
    ParkVehicle();
    // The boss gets one frame to enter its own first state before another is requested; the
    // requested state is then in place after the next frame.
    mBoss->mEnabled = true;
    Frame();
    mBoss->mStateMachine.RequestState("RotatingAroundIdle");
    Frame();
    EventDispatcher::Instance()->Trigger(TargetControlEvent(2));
    GameObject* board = nullptr;
    for (GameObject* child : mBossObject->mChildList) {
        RotatingTarget* target = child->GetComponent<RotatingTarget>();
        if (target && target->mId == 2) board = child;
    }
    ASSERT_NE(board, nullptr);
    GameObject* bullet = mManager->FindArchetype("DurvoBullet")->Instantiate(board->mTransform.mWorldPosition);
    // The bullet is put right on the board and not shot at it, so only the collision groups decide
    // whether the two touch. A few frames are enough, and the circling board has no time to move
    // away.
    bullet->mTransform.SetWorldPosition(board->mTransform.mWorldPosition);
    FramesWhile(10, [this] { return mBoss->mTargets.size() == 3; });
    EXPECT_EQ(mBoss->mTargets, (std::vector<int>{0, 1})) << "the shipped groups let a bullet hit a board";

    mBoss->mStateMachine.RequestState("WeakPointAppears");
    // Four seconds cover the weak point's slide of 3 seconds, so it stands still in its outer
    // place when the mine is put there.
    Frames(60 * 4);
    ASSERT_EQ(State(), "WeakPointAppears");
    GameObject* weak = mBossObject->FindChildByName("WeakPoint");
    GameObject* mine = mManager->FindArchetype("Mine")->Instantiate(weak->mTransform.mWorldPosition);
    mine->mTransform.SetWorldPosition(weak->mTransform.mWorldPosition);
    // Thrown, as the cannon leaves it.
    mine->GetComponent<Mine>()->Activate();
    FramesWhile(10, [this] { return mBoss->mLives == 3; });
    EXPECT_EQ(mBoss->mLives, 2) << "the shipped groups let a mine touch the weak point";
    // The life is lost inside the collision, and the state machine gets a frame to follow with the
    // new state.
    Frame();
    EXPECT_EQ(State(), "LifeDecreased");
}

TEST_F(BossArenaLevelTest, AMissileFallsOntoTheGroundAndMarksItThenStops) {
    ParkVehicle();
    EventDispatcher::Instance()->Trigger(
        MissileAttackEvent(glm::vec2(-42.0f, -93.0f), glm::vec2(48.0f, 3.0f), glm::vec3(0.0f, 94.405f, 100.0f)));
    MissileAttack* missile = mManager->FindByName("Missile0")->GetComponent<MissileAttack>();
    // 245 frames are a little over 4 seconds, just past the moment when the missile turns from
    // climbing to falling. The boss is not woken for this: the missiles answer the event
    // themselves.
    Frames(60 * 4 + 5);
    ASSERT_TRUE(missile->mFalling);
    FramesWhile(60 * 20, [missile] { return missile->mEnabled; });
    EXPECT_FALSE(missile->mEnabled) << "it ended at the ground";
    // The floor point stays readable after the missile has ended, so it still tells where the
    // marker lay.
    EXPECT_NEAR(missile->mFloorPoint.y, 0.0f, 0.1f) << "its marker was on the arena floor";
}

TEST_F(BossArenaLevelTest, TheVehicleSurvivesTheDamagedCinematicsFloorAndPlacement) {
    mBoss->mEnabled = true;
    Frame();
    // Goes through all three damaged floors, each entered from a different idle floor: 3 lives
    // starts from idle pattern 1, 2 from pattern 2 and 1 from pattern 3.
    for (int lives = 3; lives >= 1; --lives) {
        // Every tile is raised by some idle pattern; the cinematic starts
        // with the floor as the circling left it.
        EventDispatcher::Instance()->Trigger(UpdateFloorEvent(FloorPatterns::Idle(4 - lives), 0.0f));
        Frame();
        mBoss->mLives = lives;
        // The pattern is set by hand because the state is requested directly, without the boss
        // losing a life.
        mBoss->mDamaged->mFloorPattern = lives;
        mBoss->mStateMachine.RequestState("DamagedCinematic");
        // The height is checked in every one of the 480 frames, since a vehicle that drops through
        // a moving floor might be placed back on it later. The ASSERT stops at the first bad frame
        // and names it.
        for (int i = 0; i < 60 * 8; ++i) {
            Frame();
            ASSERT_GT(mDurvo->mTransform.mWorldPosition.y, -1.0f) << "pattern " << lives << " frame " << i;
        }
        EXPECT_EQ(State(), "WeakPointAppears");
        EXPECT_LT(glm::distance(mDurvo->mTransform.mWorldPosition, glm::vec3(0.0f, 0.0f, -45.0f)), 2.0f)
            << "pattern " << lives;
        // Leads the boss out of the weak point phase and gives it 7 seconds, so the next pass does
        // not begin in the middle of this one.
        mBoss->mStateMachine.RequestState("BackToIdle");
        Frames(60 * 7);
    }
}

TEST_F(BossArenaLevelTest, AfterTheLastLifeThePortalIsShownBeforeTheVehicleAndLeadsToTheEnding) {
    EventRecorder<StartEndingAnimation> exit;
    // The exit door opens only to a level of the list.
    struct LevelList {
        // mSaved is empty at first, so the swap moves the real list out and leaves an empty one,
        // which then gets a single entry.
        LevelList() {
            mSaved.swap(GlobalSettings::Instance()->mLevels);
            GlobalSettings::Instance()->mLevels["train"] = std::make_unique<LevelEntry>();
        }
        // As a destructor this also runs when an ASSERT returns early. The swap brings the real
        // list back, and the test's entry is destroyed together with mSaved.
        ~LevelList() { GlobalSettings::Instance()->mLevels.swap(mSaved); }
        std::map<std::string, std::unique_ptr<LevelEntry>> mSaved;
    } levels;
    mBoss->mEnabled = true;
    Frame();
    // With one life left, a single LoseLife begins the boss's end.
    mBoss->mLives = 1;
    mBoss->LoseLife();
    GameObject* portal = mManager->FindByName("FinalPortal");
    ASSERT_NE(portal, nullptr);
    ModelRenderer* model = portal->GetComponent<ModelRenderer>();
    Collider* collider = portal->GetComponent<Collider>();
    // The steps are timed from the lost life: the portal is still hidden after 12 seconds, visible
    // after 14 and open to the vehicle after 19.
    Frames(60 * 12);
    ASSERT_EQ(State(), "Death");
    EXPECT_FALSE(model->mVisible) << "hidden until the boss's death names it";
    Frames(60 * 2);
    EXPECT_TRUE(model->mVisible);
    const glm::vec3 before = mDurvo->mTransform.mWorldPosition;
    // Holding W drives towards greater z, so a smaller z than the portal's means that driving
    // straight on leads into it.
    EXPECT_LT(before.z, portal->mTransform.mWorldPosition.z) << "the vehicle is put before the portal";
    Frames(60 * 5);
    EXPECT_TRUE(collider->mEnabled) << "open once the showcase ends";
    HoldKey(SDLK_w);
    FramesWhile(60 * 5, [&exit] { return exit.mCount == 0; });
    ReleaseKey(SDLK_w);
    ASSERT_EQ(exit.mCount, 1) << "driving into the portal leaves the arena";
    EXPECT_EQ(exit.mLast.mNextLevel, "train");
}

TEST_F(BossArenaLevelTest, AMineThrownFromThePitsEdgeReachesTheWeakPoint) {
    mBoss->mEnabled = true;
    Frame();
    mBoss->mDamaged->mFloorPattern = 3;
    mBoss->mStateMachine.RequestState("DamagedCinematic");
    // Lets the cinematic run to its end, then adds four seconds for the weak point to slide out
    // before its position is read as the target.
    FramesWhile(60 * 12, [this] { return State() != "WeakPointAppears"; });
    Frames(60 * 4);
    GameObject* weak = mBossObject->FindChildByName("WeakPoint");
    const glm::vec3 target = weak->mTransform.mWorldPosition;
    // The vehicle drives up to the edge of the ground facing the weak point.
    mDurvo->mTransform.SetWorldPosition(glm::vec3(target.x, 0.1f, 50.0f));
    mDurvo->mTransform.SetWorldRotationEuler(glm::vec3(0.0f));
    Frames(30);
    // The button is held for 20 frames and then let go, as a player would do it, by setting the
    // state straight on the input manager.
    InputManager::Instance()->mMouseRight = Held;
    Frames(20);
    InputManager::Instance()->mMouseRight = Up;
    // Allows four seconds for the mine's flight and ends early on a hit. If it misses, the message
    // below gives the weak point's place.
    FramesWhile(60 * 4, [this] { return mBoss->mLives == 3; });
    EXPECT_EQ(mBoss->mLives, 2) << "weak point at " << target.x << ", " << target.y << ", " << target.z;
}

TEST_F(BossArenaLevelTest, ARestartAtTheCheckpointNeverDropsTheBridgeUnderTheVehicle) {
    GameObject* bridge = mManager->FindByName("LevelStart");
    GameObject* checkpoint = mManager->FindByName("ArenaCheckpoint");
    ASSERT_NE(checkpoint, nullptr);
    const float bridgeY = bridge->mTransform.mWorldPosition.y;
    // The end of the bridge towards the arena: its centre plus half its length along z.
    const float bridgeEnd = bridge->mTransform.mWorldPosition.z + bridge->mTransform.mScale.z / 2.0f;
    // Where a restart puts it, as a player who backs off first.
    mDurvo->mTransform.SetWorldPosition(checkpoint->mTransform.mWorldPosition + glm::vec3(0.0f, 0.1f, 0.0f));
    Frames(30);
    HoldKey(SDLK_s);
    // A second and a half of reversing, starting from the checkpoint, must neither touch the
    // activator nor move the bridge.
    Frames(90);
    ReleaseKey(SDLK_s);
    Frames(30);
    EXPECT_FALSE(mBoss->mEnabled) << "backing off the checkpoint does not wake the boss";
    EXPECT_FLOAT_EQ(bridge->mTransform.mWorldPosition.y, bridgeY) << "the bridge stays";
    EXPECT_GT(mDurvo->mTransform.mWorldPosition.y, -1.0f);
    HoldKey(SDLK_w);
    FramesWhile(60 * 10, [this] { return !mBoss->mEnabled; });
    ASSERT_TRUE(mBoss->mEnabled) << "the vehicle reached the activator";
    // The 15 units are the margin for the second of reversing that follows. If the activator stood
    // closer to the bridge, the vehicle could back into the gap the bridge leaves.
    EXPECT_GT(mDurvo->mTransform.mWorldPosition.z, bridgeEnd + 15.0f) << "the bridge falls far behind the vehicle";
    ReleaseKey(SDLK_w);
    HoldKey(SDLK_s);
    Frames(60);
    ReleaseKey(SDLK_s);
    Frames(120);
    EXPECT_LT(bridge->mTransform.mWorldPosition.y, bridgeY - 1.0f) << "the bridge fell";
    EXPECT_GT(mDurvo->mTransform.mWorldPosition.y, -1.0f) << "a second of reversing after the wake-up is safe";
}

TEST_F(BossArenaLevelTest, AnOpenBoardCirclesSlowlyNearTheStripsMiddleFacingIt) {
    ParkVehicle();
    const glm::vec3 gun(0.0f, 2.0f, 30.0f);  // the cannon of a vehicle in the strip's middle
    // Together these give a reach of 60 * 1.5 = 90 units, and the check below asks for less than
    // half of it, 45.
    const float bulletSpeed = 60.0f, bulletLife = 1.5f;
    mBoss->mEnabled = true;
    Frame();
    mBoss->mStateMachine.RequestState("RotatingAroundIdle");
    Frames(60 * 12);  // the circling at its full speed
    std::vector<GameObject*> boards;
    for (GameObject* child : mBossObject->mChildList) {
        if (child->GetComponent<RotatingTarget>()) boards.push_back(child);
    }
    ASSERT_EQ(boards.size(), 3u);
    // Closes all boards first so that their state is known, since the event for one id toggles. 70
    // frames are enough for the one-second turn, and then only board 1 is opened.
    EventDispatcher::Instance()->Trigger(TargetDeactiveEvent());
    Frames(70);
    EventDispatcher::Instance()->Trigger(TargetControlEvent(1));
    Frames(70);
    int seenOpen = 0, seenClosed = 0;
    // Six samples, one second and a few frames apart, so the boards are measured at different
    // places on their circle.
    for (int step = 0; step < 6; ++step) {
        for (GameObject* board : boards) {
            RotatingTarget* target = board->GetComponent<RotatingTarget>();
            const bool open = target->mActive;
            const bool turning = target->mEnabled;
            const glm::vec3 at = board->mTransform.mWorldPosition;
            const glm::vec3 toGun = gun - at;
            const float distance = glm::length(toGun);
            // The angle above the horizontal at which the cannon would have to aim. A board 20
            // units higher at a distance of 40 gives asin(0.5), about 0.52, just under the limit.
            const float elevation = std::asin((at.y - gun.y) / distance);
            const glm::vec3 face = board->mTransform.mWorldQuat * glm::vec3(0.0f, 0.0f, 1.0f);
            const glm::vec3 before = at;
            // Everything read so far belongs to the same moment. This one frame then moves the
            // board, and the distance covered times 60 is its speed per second.
            Frame();
            const float speed = glm::distance(board->mTransform.mWorldPosition, before) * 60.0f;
            const float hitBox = board->GetComponent<Collider>()->mShapes[0]->mScale.x * board->mTransform.mScale.x;
            EXPECT_LT(distance, bulletSpeed * bulletLife * 0.5f) << "in easy reach";
            EXPECT_LT(elevation, 0.55f) << "below the cannon's highest aim";
            EXPECT_GT(at.y - hitBox / 2.0f, 4.0f) << "out of the vehicle's reach";
            // The board's movement while a bullet is on its way. At a distance of 40 the bullet
            // needs 2/3 of a second; a board moving at 3 units a second shifts by 2 in that time,
            // so its box has to be wider than 8.
            EXPECT_LT(speed * distance / bulletSpeed, hitBox / 4.0f) << "moves a small part of itself in a shot's flight";
            const float facing = glm::dot(face, glm::normalize(toGun));
            // In the middle of a turn a board shows neither side clearly, so its facing is not
            // judged.
            if (turning) {
            } else if (open) {
                ++seenOpen;
                EXPECT_GT(facing, 0.9f) << "an open board shows its rings to the strip";
            } else {
                ++seenClosed;
                EXPECT_LT(facing, -0.9f) << "a closed board shows its back";
            }
        }
        Frames(60);
    }
    // Shows that both branches above were really taken; without these counts the facing checks
    // could pass by not running at all.
    EXPECT_GT(seenOpen, 0);
    EXPECT_GT(seenClosed, 0);
}

// A flying enemy the boss calls in ends up hovering about as far from the
// cannon as the aim's cross lies ahead of it (30 units), where a shot goes
// where the dot shows it, and low enough for the cannon's highest aim
// (0.6 rad) to reach it all along its bobbing.
TEST_F(BossArenaLevelTest, ACalledInFlyingEnemyHoversWhereTheAimIsTrueAndTheCannonReaches) {
    mDurvo->mTransform.SetWorldPosition(glm::vec3(0.0f, 0.5f, 30.0f));
    // The vehicle has to stay put, since the flyer's distance and height are measured from its
    // cannon.
    mDurvo->GetComponent<RigidBody>()->SetState(Solid);
    mBoss->SpawnFlyingEnemy();
    GameObject* flyer = nullptr;
    // The boss itself is not enabled here, so the one slot in use is the enemy just called in.
    for (const PoolSlot& slot : mBoss->mFlyingEnemyPool->mSlots) {
        if (slot.inUse) flyer = slot.object;
    }
    ASSERT_NE(flyer, nullptr);
    // Twenty seconds for the flyer to arrive and settle into hovering.
    Frames(60 * 20);
    GameObject* cannon = mManager->FindByName("DurvoCannon");
    ASSERT_NE(cannon, nullptr);
    // Ten samples at 15 frames each follow the bobbing for two and a half seconds. At a distance
    // of 30, the allowed angles of 0.2 to 0.6 mean a height of about 6 to 17 units above the
    // cannon.
    for (int step = 0; step < 10; ++step) {
        const glm::vec3 line = flyer->mTransform.mWorldPosition - cannon->mTransform.mWorldPosition;
        const float distance = glm::length(line);
        const float elevation = std::asin(line.y / distance);
        EXPECT_NEAR(distance, 30.0f, 6.0f);
        EXPECT_GT(elevation, 0.2f);
        EXPECT_LT(elevation, 0.6f);
        Frames(15);
    }
}
