/*
 * Loads the sandbox level from the asset folder into the test's object tree and plays it through
 * simulated input, so the level file and the vehicle code are checked together. SetUp reads the
 * tree, awakens it and then points the vehicle and cannon members at the loaded objects. The other
 * tests check that the names and files the level depends on exist.
 */
#include "VehicleFixture.h"
#include "game/actors/Mine.h"

#include <SDL2/SDL_keycode.h>
#include <algorithm>
#include <fstream>

namespace {

// The test level as a player gets it: its whole object tree read from the
// file, with the archetypes its asset list names.
class SandboxLevelTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        Json::Value level;
        ASSERT_TRUE(ReadJson(AssetsFolder() + "Levels/Sandbox.json", level));
        // The children have to be read before AwakeAll, and the lookups by name come after both.
        mRoot->ReadChildren(level["GameObjects"]["mChildList"]);
        mManager->AwakeAll();
        mDurvo = mManager->FindByName("Durvo");
        ASSERT_NE(mDurvo, nullptr);
        mCannon = mManager->FindByName("DurvoCannon")->GetComponent<DurvoCannonComponent>();
        ASSERT_NE(mCannon, nullptr);
        // The timer's start is moved far into the past, so the cannon is ready and the first click
        // fires.
        mCannon->mFireTimer.mStart -= 1000.0f;
    }

    // Gives false both for a file that cannot be opened and for one that does not parse. The
    // parser's message is dropped.
    static bool ReadJson(const std::string& path, Json::Value& out) {
        std::ifstream in(path);
        if (!in) return false;
        Json::CharReaderBuilder builder;
        std::string errors;
        return Json::parseFromStream(builder, in, &out, &errors);
    }
};

}  // namespace

TEST_F(SandboxLevelTest, TheVehicleDrivesOnTheFloorFiresAndThrowsItsMine) {
    const glm::vec3 start = mDurvo->mTransform.mWorldPosition;
    // Half a second for the vehicle to settle on the floor before its height is read.
    Frames(30);
    EXPECT_NEAR(mDurvo->mTransform.mWorldPosition.y, 0.08f, 0.05f) << "the vehicle rests on the floor";
    HoldKey(SDLK_w);
    Frames(60);
    ReleaseKey(SDLK_w);
    EXPECT_GT(glm::distance(mDurvo->mTransform.mWorldPosition, start), 3.0f);

    // The button is pressed for a single frame, so exactly one bullet is expected.
    InputManager::Instance()->mMouseLeft = Pressed;
    Frame();
    InputManager::Instance()->mMouseLeft = Up;
    EXPECT_EQ(ObjectsNamed("DurvoBullet").size(), 1u);

    // The mine button is held for 40 frames and then let go for one; the mine is checked only
    // after the release.
    InputManager::Instance()->mMouseRight = Held;
    Frames(40);
    InputManager::Instance()->mMouseRight = Up;
    Frame();
    ASSERT_NE(mCannon->mMine, nullptr);
    EXPECT_TRUE(mCannon->mMine->mEnabled) << "the mine was thrown";
}

TEST_F(SandboxLevelTest, TheLevelHoldsTheObjectsTheVehicleLooksUp) {
    for (const char* name : {"DurvoTurret", "DurvoCannon", "BulletStart", "DurvoCamera", "Cross", "MineThrowPart",
                             "MotorSound", "DeathSound", "CannonSound", "MineArrow", "DurvoParticle"}) {
        EXPECT_NE(mManager->FindByName(name), nullptr) << name;
    }
    EXPECT_TRUE(mDurvo->mTag.HasTag("Player"));
    GameObject* floor = mManager->FindByName("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->mTag.HasTag("Floor"));
    // The flying turret's floor test passes the same group number for its floor.
    EXPECT_EQ(floor->GetComponent<Collider>()->mCollisionGroup, 3u);
}

TEST_F(SandboxLevelTest, EveryFileOfTheAssetListExists) {
    Json::Value list;
    ASSERT_TRUE(ReadJson(AssetsFolder() + "Levels/Assets/SandboxAssets.json", list));
    int entries = 0;
    for (const char* kind : {"Archetypes", "Banks", "Sounds"}) {
        for (const Json::Value& entry : list[kind]) {
            std::string path = entry["PathFile"].asString();
            // The list may hold backslashes, which are not separators on every platform, so they
            // are turned into slashes before opening.
            std::replace(path.begin(), path.end(), '\\', '/');
            // Listed paths start at the parent of the asset folder, hence the step up.
            std::ifstream file(AssetsFolder() + "../" + path);
            EXPECT_TRUE(file.good()) << path;
            ++entries;
        }
    }
    // A missing or empty list would run the loops zero times and pass unnoticed; the minimum count
    // prevents that.
    EXPECT_GE(entries, 8);
}
