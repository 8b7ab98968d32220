// What the editor may do to a level in Play while its components keep
// references into other objects: update an archetype from one of its
// instances (every instance is rebuilt), or delete an object. Run under
// AddressSanitizer (the build-asan tree) these catch any stale pointer.
#include "VehicleFixture.h"
#include "game/actors/Mine.h"

#include <fstream>

namespace {

// Loads the real test level instead of building a vehicle by hand, because archetypes and
// references between objects are what these tests disturb. Tests call SetUp and TearDown
// themselves to get a fresh level for each case.
class EditorChangesInPlayTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        Json::Value level;
        std::ifstream in(AssetsFolder() + "Levels/Sandbox.json");
        ASSERT_TRUE(in.good());
        Json::CharReaderBuilder builder;
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(builder, in, &level, &errors)) << errors;
        mRoot->ReadChildren(level["GameObjects"]["mChildList"]);
        mManager->AwakeAll();
        mCannon = mManager->FindByName("DurvoCannon")->GetComponent<DurvoCannonComponent>();
        ASSERT_NE(mCannon, nullptr);
    }

    // Runs one full mine cycle: hold to charge, release to throw, let it fly for five frames,
    // press to detonate, then let the blast play out. Each step reaches the mine through the
    // cannon's reference, so a stale one would be used here.
    void ThrowAndDetonateTheMine() {
        InputManager::Instance()->mMouseRight = Held;
        Frames(40);
        InputManager::Instance()->mMouseRight = Up;
        Frame();
        ASSERT_NE(mCannon->mMine, nullptr);
        EXPECT_TRUE(mCannon->mMine->mEnabled) << "the mine was thrown";
        Frames(5);
        InputManager::Instance()->mMouseRight = Pressed;
        Frame();
        InputManager::Instance()->mMouseRight = Up;
        Frames(60);
    }
};

}  // namespace

TEST_F(EditorChangesInPlayTest, TheCannonUsesTheRebuiltMineAfterTheMineArchetypeIsUpdated) {
    // The update runs once with the mine asleep and once with it in flight, since the cannon uses
    // its reference differently in the two states.
    for (const bool thrownFirst : {false, true}) {
        SCOPED_TRACE(thrownFirst ? "mine out when updated" : "mine asleep when updated");
        SetUp();
        if (thrownFirst) {
            InputManager::Instance()->mMouseRight = Held;
            Frames(20);
            InputManager::Instance()->mMouseRight = Up;
            Frame();
        }
        std::vector<GameObject*> mines = ObjectsNamed("Mine");
        ASSERT_EQ(mines.size(), 1u);
        Archetype* archetype = mManager->FindArchetype("Mine");
        ASSERT_NE(archetype, nullptr);
        archetype->UpdateFromObject(mines.front());
        Frame();
        ASSERT_NE(mCannon->mMine, nullptr) << "the cannon finds the mine's rebuilt component";
        // The object survives the update while its component is replaced, so the component is
        // fetched anew and compared with the one the cannon now holds.
        EXPECT_EQ(static_cast<Mine*>(mCannon->mMine), mines.front()->GetComponent<Mine>());
        Frames(300);  // the mine recharges
        ThrowAndDetonateTheMine();
        TearDown();
    }
    // The test framework tears down once more after the body, so the level is built again to match
    // the TearDown that ended the last pass.
    SetUp();
}

TEST_F(EditorChangesInPlayTest, DeletingTheVehicleLeavesTheCameraAndTheEnemiesRunning) {
    for (const char* name : {"Durvo", "DurvoTurret", "DurvoCannon", "Cross", "DurvoCamera"}) {
        SCOPED_TRACE(name);
        SetUp();
        Frames(3);
        GameObject* doomed = mManager->FindByName(name);
        ASSERT_NE(doomed, nullptr);
        // Clearing the flag just marks the object; Refresh then takes it out. The 60 frames that
        // follow give the remaining objects time to use what they still refer to. Nothing is
        // asserted, because running through is the result.
        doomed->mAlive = false;
        mManager->Refresh();
        Frames(60);
        TearDown();
    }
    SetUp();
}
