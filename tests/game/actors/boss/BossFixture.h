/*
 * Sets up a boss fight that a test can steer frame by frame. SetUp goes from files to objects:
 * archetypes first, then the vehicle, floor, boss and missiles, with parent components attached
 * after the children they work with. A test then calls StartFight, or Wake alone, moves time on
 * with Seconds or RunUntilState, and jumps between boss states with Enter. The pointers kept in
 * the fields let tests read and change single parts directly. TearDown restores the shared audio
 * setting and deletes the scratch folder.
 */
#pragma once
// The boss as the arena holds it, built in code: the boss with its lives,
// face screens, weak point (mine hint, arrow, particles), damage particles
// and three dart boards; the floor controller with 25 tiles; three
// missiles; the vehicle with its camera; small "FlyingEnemy" and
// "Explosion" archetypes written to a scratch folder. Nothing is woken
// until Wake.
#include "game/actors/EnemyFixture.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/actors/EventRecorder.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/boss/FinalBoss.h"
#include "game/actors/boss/FinalBossActivator.h"
#include "game/actors/boss/FreeExplosion.h"
#include "game/actors/boss/MissileAttack.h"
#include "game/actors/boss/RisingFloor.h"
#include "game/actors/boss/RisingFloorController.h"
#include "game/actors/boss/RotatingTarget.h"
#include "game/actors/boss/Screen.h"
#include "game/actors/boss/WeakPoint.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/TextureComponent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

class BossTest : public EnemyTest {
protected:
    static constexpr int kTiles = 25;
    static constexpr int kMissiles = 3;

    void SetUp() override {
        EnemyTest::SetUp();
        // The audio engine is a singleton that outlives a test, so its music is copied before the
        // fight can change it.
        mSavedMusic = BaseAudioEngine::Instance()->mLevelMusic;
        WriteArchetypes();
        BuildDurvo(glm::vec3(0.0f, 0.08f, -45.0f));
        mBody->SetState(Solid);
        BuildFloor();
        BuildBoss();
        for (int i = 0; i < kMissiles; ++i) mMissiles.push_back(BuildMissile(i));
    }

    void TearDown() override {
        EnemyTest::TearDown();
        // The boss's death changes the level music; later tests get it back.
        BaseAudioEngine::Instance()->mLevelMusic = mSavedMusic;
        std::filesystem::remove_all(mScratch);
    }

    void WriteArchetype(const std::string& name, const Json::Value& form) {
        const std::string path = mScratch + "/" + name + ".json";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before Load reads it below.
        std::ofstream(path) << form.toStyledString();
        auto archetype = std::make_unique<Archetype>(path);
        // A failed ASSERT returns from this helper alone. The archetype is then not stored, and
        // the caller carries on with the test already marked as failed.
        ASSERT_TRUE(archetype->Load()) << name;
        mArchetypes.push_back(std::move(archetype));
    }

    void WriteArchetypes() {
        // A folder of its own: ctest runs many of these processes at once,
        // and a name made from the seed and an address repeats across them.
        std::string pattern = (std::filesystem::temp_directory_path() / "boss_test_XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, so it needs a
        // writable buffer, and mScratch can take the name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mScratch = pattern;
        Json::Value enemy;
        enemy["mName"] = "FlyingEnemy";
        enemy["mComponentMap"]["FlyingTurret"]["mHeight"] = 6.0;
        enemy["mComponentMap"]["FlyingTurret"]["mChasePlayer"]["mRadius"] = 10.0;
        enemy["mComponentMap"]["ModelRenderer"]["mModelName"] = "Cube";
        enemy["mTransform"]["mScale"]["x"] = 1.0;
        enemy["mTransform"]["mScale"]["y"] = 1.0;
        enemy["mTransform"]["mScale"]["z"] = 1.0;
        WriteArchetype("FlyingEnemy", enemy);
        Json::Value explosion;
        explosion["mName"] = "Explosion";
        // An explicit empty object lists the component with no settings. Merely reading the key
        // would leave a JSON null there instead.
        explosion["mComponentMap"]["FreeExplosion"] = Json::Value(Json::objectValue);
        explosion["mComponentMap"]["ModelRenderer"]["mModelName"] = "Sphere";
        explosion["mTransform"] = enemy["mTransform"];
        WriteArchetype("Explosion", explosion);
    }

    void BuildFloor() {
        mFloor = Make("RisingFloorController", nullptr, glm::vec3(3.0f, -1.0f, -45.0f));
        for (int i = 0; i < kTiles; ++i) {
            // Lays the tiles out row by row on a 5 by 5 grid centred on zero. Tile 0 gets (-36, 0,
            // -36), tile 12 gets (0, 0, 0) and tile 24 gets (36, 0, 36). The step of 18 equals the
            // tile's x and z scale, so change them together.
            const glm::vec3 at(18.0f * (i % 5 - 2), 0.0f, 18.0f * (i / 5 - 2));
            mTiles.push_back(Make("Tile" + std::to_string(i), mFloor, at, glm::vec3(18.0f, 2.0f, 18.0f)));
        }
        mController = Attach<RisingFloorController>(mFloor);
    }

    GameObject* Child(GameObject* parent, const std::string& name, const glm::vec3& at = glm::vec3(0.0f)) {
        return Make(name, parent, at);
    }

    void BuildBoss() {
        // Same position as mStartingPos in the settings below; keep the two equal.
        mBossObject = Make("FinalBoss", nullptr, glm::vec3(0.0f, 300.0f, 100.0f));
        // Life names count from 1 but the vector from 0, so mLifeModels[0] is "Life1". The dart
        // boards further down count from 0 in both.
        for (int i = 1; i <= 3; ++i) {
            mLifeModels.push_back(Attach<ModelRenderer>(Child(mBossObject, "Life" + std::to_string(i))));
        }
        mLeftFace = Attach<Screen>(Child(mBossObject, "ScreenLeft"));
        mRightFace = Attach<Screen>(Child(mBossObject, "ScreenRight"));
        mWeakPointObject = Child(mBossObject, "WeakPoint");
        mWeakPointCollider = AddBox(mWeakPointObject, 5, glm::vec3(1.0f));
        mWeakPointModel = Attach<ModelRenderer>(mWeakPointObject);
        mThrowMine = Attach<ModelRenderer>(Child(mWeakPointObject, "ThrowMine"));
        mArrow = Attach<ModelRenderer>(Child(mWeakPointObject, "Arrow"));
        mWeakPointParticles = AddParticles(Child(mWeakPointObject, "particles"), false);
        // Attached once the collider, model and three children of the weak point exist, so it can
        // find them whenever it looks for them.
        mWeakPoint = Attach<WeakPoint>(mWeakPointObject);
        mDamageParticles = AddParticles(Child(mBossObject, "DamageParticles"), false);
        for (int id = 0; id < 3; ++id) {
            // Spreads the boards along x at -4, 0 and 4 for ids 0, 1 and 2.
            GameObject* board = Child(mBossObject, "DartBoard" + std::to_string(id), glm::vec3(-4.0f + 4.0f * id, 0, 5));
            mBoardColliders.push_back(AddBox(board, 5, glm::vec3(1.0f)));
            mBoardModels.push_back(Attach<ModelRenderer>(board));
            mBoards.push_back(Attach<RotatingTarget>(board, [id](RotatingTarget& t) {
                t.mId = id;
                // A quarter turn about the x axis.
                t.mActivatedDir = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
            }));
        }
        mBoss = Attach<FinalBoss>(mBossObject, [](FinalBoss& boss) {
            Json::Value settings;
            // The arrow is part of the key's text, not a nested object. The mDamaged entries below
            // are truly nested, with one array element for each end of the path.
            JsonWriteVec3(glm::vec3(0.0f, 300.0f, 100.0f), settings["mAppearOnScreen->mStartingPos"]);
            JsonWriteVec3(glm::vec3(0.0f, 94.405f, 100.0f), settings["mAppearOnScreen->mEndingPos"]);
            JsonWriteVec3(glm::vec3(0.0f, 94.405f, 100.0f), settings["mDamaged"]["mPositionStart"][0]);
            JsonWriteVec3(glm::vec3(-65.0f, -15.0f, 83.0f), settings["mDamaged"]["mPositionEnd"][0]);
            JsonWriteVec3(glm::vec3(0.0f, 94.405f, -45.0f), settings["mRotatingAroundIdle->mCenterToRotate"]);
            // The radius matches the other points: mEndingPos has z 100 and the centre z -45, at
            // the same x and height, so they lie exactly 145 apart. The boss therefore ends its
            // appearance on the circle. Moving either point means changing the radius too.
            settings["mRotatingAroundIdle->mRadius"] = 145.0;
            settings["mRadiusOfExplosions"] = 20.0;
            boss.FromJson(settings);
        });
    }

    GameObject* BuildMissile(int i) {
        // All missiles start at one spot far below the floor, out of the way of the vehicle.
        GameObject* missile = Make("Missile" + std::to_string(i), nullptr, glm::vec3(0.0f, -200.0f, 0.0f));
        Attach<RigidBody>(missile, [](RigidBody& b) { b.mState = Solid; });
        AddBox(missile, 6, glm::vec3(1.0f));
        Attach<ModelRenderer>(missile);
        GameObject* marker = Make("Marker", missile);
        Attach<ModelRenderer>(marker);
        Attach<ModelRenderer>(Make("Ring", marker));
        AddParticles(Make("Particles", missile), true);
        AddParticles(Make("MissileExplodeParticles", missile), false);
        // Comes last, when the body, collider, marker, ring and both particle children are in
        // place.
        Attach<MissileAttack>(missile);
        return missile;
    }

    // The vehicle cannot die during a long fight.
    void Wake() {
        mHealth->mHealthRestart = 1.0e9f;
        mManager->AwakeAll();
    }

    // Woken and enabled, as the activator leaves it.
    void StartFight() {
        Wake();
        mBoss->mEnabled = true;
    }

    // Empty until the boss's state machine has had its first update, which Enter relies on.
    std::string State() const { return mBoss->CurrentStateName(); }

    // The half rounds to the nearest whole frame. A quotient of 389.99 gives 390 frames, where the
    // cast alone would drop one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    // Runs frames until the boss is in state (at most limit seconds).
    bool RunUntilState(const std::string& state, float limit) {
        // The state is tested before each frame, so a boss already there costs no frames. The
        // frame count is cut off rather than rounded, which keeps the run within limit. The test
        // after the loop also catches a state reached on the very last frame.
        for (int i = 0; i < static_cast<int>(limit / kDt) && State() != state; ++i) Frame();
        return State() == state;
    }

    // The boss's machine switched to state now, as a request and one frame.
    void Enter(const std::string& state) {
        // A request before the machine's first update would be discarded.
        if (State().empty()) Frame();
        mBoss->mStateMachine.RequestState(state);
        Frame();
        // A state that hands over to another within its first frame fails here, so Enter suits
        // states that last longer.
        ASSERT_EQ(State(), state);
    }

    int AliveEnemies() const {
        int alive = 0;
        // Counts occupied pool slots, not objects in the scene. The pool pointer is used
        // unchecked, so the boss must have its pool by now.
        for (const PoolSlot& slot : mBoss->mFlyingEnemyPool->mSlots) alive += slot.inUse ? 1 : 0;
        return alive;
    }

    std::string mScratch;
    LevelMusic mSavedMusic;
    GameObject* mFloor = nullptr;
    RisingFloorController* mController = nullptr;
    std::vector<GameObject*> mTiles;
    GameObject* mBossObject = nullptr;
    FinalBoss* mBoss = nullptr;
    // Indexed by life number minus one.
    std::vector<ModelRenderer*> mLifeModels;
    Screen* mLeftFace = nullptr;
    Screen* mRightFace = nullptr;
    GameObject* mWeakPointObject = nullptr;
    Collider* mWeakPointCollider = nullptr;
    ModelRenderer* mWeakPointModel = nullptr;
    ModelRenderer* mThrowMine = nullptr;
    ModelRenderer* mArrow = nullptr;
    ParticleSystem* mWeakPointParticles = nullptr;
    WeakPoint* mWeakPoint = nullptr;
    ParticleSystem* mDamageParticles = nullptr;
    // The three board vectors run in parallel: the same index gives the collider, model and target
    // of one board, and equals its mId.
    std::vector<Collider*> mBoardColliders;
    std::vector<ModelRenderer*> mBoardModels;
    std::vector<RotatingTarget*> mBoards;
    std::vector<GameObject*> mMissiles;
};
