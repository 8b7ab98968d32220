/*
 * Builds a small playable level inside the engine's shared singletons so that tests can drive the
 * vehicle without a window or a level file. SetUp puts the singletons into a known state, a test
 * then calls BuildDurvo and adds scenery through Make, AddBox and MakeFloor, and Frame or Frames
 * moves the game on. The vehicle pointers stay null until BuildDurvo has run. Objects own the
 * components attached to them, while the fixture owns only the archetypes it loaded. TearDown
 * destroys the object tree and undoes the pointer and input overrides.
 */
#pragma once
// A fresh level with the collision groups the vehicle relies on, a fixed
// frame time, a clean input state and the pointer at the window centre.
// BuildDurvo makes the vehicle's object tree in code, as the level file
// describes it; Frame runs one Play frame of logic.
#include "game/GameRegistration.h"
#include "game/actors/DurvoCameraTP.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/DurvoComponent.h"
#include "game/actors/DurvoHealthComponent.h"
#include "game/actors/DurvoTurretComponent.h"
#include "game/actors/PointerPosition.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/PhysicsSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// GoogleTest constructs a new fixture object for each test, so these members start afresh, but the
// singletons live on between tests. Whatever a test may have changed in them has to be written
// again in SetUp.
class VehicleTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        RegisterEngineComponents();
        RegisterGameComponents();
        mManager = ObjectManager::Instance();
        mRoot = mManager->CreateRoot();
        SetUpCollisionGroups();
        PhysicsSystem* physics = PhysicsSystem::Instance();
        physics->mEnabled = true;
        // The clock in FrameRateController runs on from test to test. Emptying the accumulator and
        // setting mLastTime to the present time keeps an earlier test's time from being simulated
        // in the first frame.
        physics->mAccumulator = 0.0;
        FrameRateController* frc = FrameRateController::Instance();
        frc->mDt = kDt;
        physics->mLastTime = frc->mTime;
        GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
        GraphicsManager::Instance()->mLevelLoaded = false;
        GraphicsManager::Instance()->mEditorCamera = nullptr;
        ResetInput();
        WindowSettings::Instance()->mWidth = 1280;
        WindowSettings::Instance()->mHeight = 720;
        // (640, 360) is half of the 1280 x 720 window set above, so the pointer pulls aim to
        // neither side until a test replaces the override.
        PointerPosition::Override() = [] { return glm::ivec2(640, 360); };
        // A fixed seed restarts the random sequence for each test, which keeps random choices
        // repeatable whatever order the tests run in.
        Random::Seed(7);
        LoadArchetype("Mine");
        LoadArchetype("DurvoBullet");
    }

    void TearDown() override {
        mManager->DestroyRoot();
        mArchetypes.clear();
        PointerPosition::Override() = nullptr;
        ResetInput();
    }

    static void ResetInput() {
        InputManager* input = InputManager::Instance();
        input->mKeys.clear();
        input->mController = nullptr;
        input->mMouseLeft = Up;
        input->mMouseRight = Up;
        input->mLeftTrigger = 0.0f;
        input->mRightTrigger = 0.0f;
    }

    // Groups 0..12 named as the game's groups file names them; the vehicle's
    // pairs switched on.
    void SetUpCollisionGroups() {
        // A group's number is its position in this list: Player is 1, PlayerBullet 2, Floor 3,
        // Walls 8 and Mine 12. Inserting or reordering a name shifts the numbers used in the pairs
        // below and in the AddBox calls.
        CollisionSystem* system = CollisionSystem::Instance();
        const char* names[] = {"BASIC", "Player", "PlayerBullet", "Floor", "Decoratives", "Enemy", "EnemyBullet",
                               "RayCast", "Walls", "Collectibles", "Triggers", "Props", "Mine"};
        system->mGroups.clear();
        for (const char* name : names) {
            CollisionGroup group;
            group.mName = name;
            system->mGroups.push_back(group);
        }
        // Player, PlayerBullet and Mine each meet Floor and Walls, which makes six pairs. {3, 12,
        // true}, for instance, switches on Floor against Mine.
        system->mPairs = {{1, 3, true}, {1, 8, true}, {2, 3, true}, {2, 8, true}, {3, 12, true}, {8, 12, true}};
        system->mPendingPairs.clear();
        system->mContactCount = 0;
        system->mIterations = 5;
        system->mFileWritable = false;
    }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr,
                     const glm::vec3& position = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f)) {
        GameObject* object = mManager->CreateObject(name, parent);
        object->mTransform.mPosition = position;
        object->mTransform.mScale = scale;
        object->mTransform.Update();
        return object;
    }

    // Component T on object, prepared before its Initialize (as a file read would).
    template <class T, class Prepare>
    T* Attach(GameObject* object, Prepare prepare) {
        // The object takes ownership of the component, and the returned raw pointer is only
        // borrowed. The settings must be written between insertion and Initialize, so that
        // Initialize already sees them.
        T* component = static_cast<T*>(object->InsertComponent(std::make_unique<T>()));
        prepare(*component);
        component->Initialize();
        return component;
    }
    template <class T>
    T* Attach(GameObject* object) {
        return Attach<T>(object, [](T&) {});
    }

    Collider* AddBox(GameObject* object, uint64_t group, const glm::vec3& size,
                     const glm::vec3& offset = glm::vec3(0.0f)) {
        // The group is set before Initialize, but the shape can be added only afterwards, once the
        // collider is attached.
        Collider* collider = Attach<Collider>(object, [group](Collider& c) { c.mCollisionGroup = group; });
        ColliderShape* shape = collider->AddShape(AABB);
        shape->mScale = size;
        shape->mRelativePos = offset;
        return collider;
    }

    GameObject* MakeFloor(const std::string& name = "Floor", float top = 0.0f) {
        // The slab is 1 high, so its centre goes half a unit below the wanted surface: top = 0
        // gives a centre at -0.5 and a slab from -1 to 0. The unit box added below takes its
        // extent from this scale.
        GameObject* floor = Make(name, nullptr, glm::vec3(0.0f, top - 0.5f, 0.0f), glm::vec3(200.0f, 1.0f, 200.0f));
        floor->mTag.AddTag("Floor");
        AddBox(floor, 3, glm::vec3(1.0f));
        return floor;
    }

    // The vehicle as the sandbox level holds it: body, turret, cannon with
    // its muzzle, camera and crosshair. Nothing is woken yet.
    void BuildDurvo(const glm::vec3& position = glm::vec3(0.0f, 0.08f, 0.0f)) {
        mDurvo = Make("Durvo", nullptr, position);
        mDurvo->mTag.AddTag("Player");
        mBody = Attach<RigidBody>(mDurvo, [](RigidBody& b) { b.mState = Dynamic; });
        // The box is 1 high and centred 0.45 above the origin, so it reaches from -0.05 to 0.95.
        // At the default height of 0.08 its underside is at 0.03, just clear of a floor at 0.
        mCollider = AddBox(mDurvo, 1, glm::vec3(1.6f, 1.0f, 2.0f), glm::vec3(0.0f, 0.45f, 0.0f));
        mMove = Attach<DurvoComponent>(mDurvo, [](DurvoComponent& d) {
            d.mSpeed = 3000.0f;
            d.mJumpingSpeed = 1000.0f;
            d.mRotSpeed = 6.0f;
            d.mStopDrag = 0.5f;
            d.mMineForce = 30000.0f;
        });
        mHealth = Attach<DurvoHealthComponent>(mDurvo, [](DurvoHealthComponent& h) { h.mHealthRestart = 100.0f; });
        // Turret, cannon and muzzle are nested, so each follows the turns of the one before.
        // Unrotated and at the default position, the muzzle ends up at height 0.08 + 1.1 + 0.15 =
        // 1.33 and at z = 0.7 + 0.6 = 1.3.
        mTurretObject = Make("DurvoTurret", mDurvo, glm::vec3(0.0f, 1.1f, 0.0f));
        mTurret = Attach<DurvoTurretComponent>(mTurretObject, [](DurvoTurretComponent& t) {
            t.maxRotSpeed = 10.0f;
            t.mSensibility = 1.0f;
        });
        mCannonObject = Make("DurvoCannon", mTurretObject, glm::vec3(0.0f, 0.15f, 0.7f));
        mCannon = Attach<DurvoCannonComponent>(mCannonObject, [](DurvoCannonComponent& c) {
            c.mMineThrowForce = 40.0f;
            c.mMineTime = 3.0f;
            c.mSensibility = 1.0f;
        });
        Make("BulletStart", mCannonObject, glm::vec3(0.0f, 0.0f, 0.6f));
        // The camera and the crosshair are not children of the vehicle, so they do not inherit its
        // movement.
        mCameraObject = Make("DurvoCamera", nullptr, glm::vec3(0.0f, 5.0f, 12.0f));
        mCamera = Attach<Camera>(mCameraObject);
        mCameraTP = Attach<DurvoCameraTP>(mCameraObject, [](DurvoCameraTP& c) {
            c.mPosOffset = 10.0f;
            c.mHeightOffset = 4.0f;
            c.mHeighChangeRatio = 4.0f;
        });
        mCross = Make("Cross", nullptr, glm::vec3(0.0f, 1.0f, -30.0f));
    }

    // Loads an archetype of the game's assets folder and registers it.
    void LoadArchetype(const std::string& name) {
        const std::string assets = AssetsFolder() + "Archetypes/";
        auto archetype = std::make_unique<Archetype>(assets + name + ".json");
        // ASSERT_TRUE leaves only this function, not SetUp. The fatal failure is still recorded,
        // and GoogleTest then skips the test body.
        ASSERT_TRUE(archetype->Load()) << name;
        mArchetypes.push_back(std::move(archetype));
    }

    static std::string AssetsFolder() {
        return std::string(ROVLET_SOURCE_DIR) + "/assets/";
    }

    // One Play frame of logic, as the frame update runs it.
    void Frame() {
        FrameRateController* frc = FrameRateController::Instance();
        // Physics gets the time before it is advanced below, so the first frame after SetUp passes
        // the very value stored in mLastTime.
        PhysicsSystem::Instance()->Update(frc->mTime);
        mManager->Update();
        CollisionSystem::Instance()->Update();
        frc->mTime += frc->mDt;
        mManager->Refresh();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // The key went down last frame and is held now.
    static void HoldKey(int key) { InputManager::Instance()->GetKey(key) = Held; }
    static void ReleaseKey(int key) { InputManager::Instance()->GetKey(key) = Up; }

    // Searches only the direct children of the root and leaves out objects no longer alive. A
    // nested object such as DurvoTurret is not found, and no match gives an empty vector.
    std::vector<GameObject*> ObjectsNamed(const std::string& name) const {
        std::vector<GameObject*> found;
        for (GameObject* child : mRoot->mChildList) {
            if (child->mName == name && child->mAlive) found.push_back(child);
        }
        return found;
    }

    ObjectManager* mManager = nullptr;
    GameObject* mRoot = nullptr;
    GameObject* mDurvo = nullptr;
    RigidBody* mBody = nullptr;
    Collider* mCollider = nullptr;
    DurvoComponent* mMove = nullptr;
    DurvoHealthComponent* mHealth = nullptr;
    GameObject* mTurretObject = nullptr;
    DurvoTurretComponent* mTurret = nullptr;
    GameObject* mCannonObject = nullptr;
    DurvoCannonComponent* mCannon = nullptr;
    GameObject* mCameraObject = nullptr;
    Camera* mCamera = nullptr;
    DurvoCameraTP* mCameraTP = nullptr;
    GameObject* mCross = nullptr;
    std::vector<std::unique_ptr<Archetype>> mArchetypes;
};
