/*
 * Runs the shipped Props level, read from its JSON, so that the props are checked as the level
 * wires them together. The fixture loads the collision groups and then the level's objects, but
 * leaves waking them to StartAt. A test therefore calls StartAt first, which moves the vehicle to
 * the prop in question and wakes the level, and only then lets time pass. Results are looked up by
 * object name, so renaming an object in the level file breaks these tests.
 */
#include "PropFixture.h"

#include "game/levels/props/DestroyableFloor.h"
#include "game/levels/props/Hammer.h"
#include "vexlorengine/graphics/ModelRenderer.h"

#include <SDL2/SDL_keycode.h>
#include <fstream>
#include <glm/gtc/constants.hpp>

namespace {

// The "Props" test level as the game loads it, with the game's own
// collision groups file, so the pairs the props rely on are the shipped ones.
class PropsLevelTest : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        CollisionSystem* groups = CollisionSystem::Instance();
        // Despite its name, this holds the path that was set before. The collision system is a
        // shared instance, so the path is swapped only for the one Initialize call and then put
        // back.
        const std::string shipped = groups->mFilePath;
        groups->mFilePath = AssetsFolder() + "CollisionGroups/ColGroups.json";
        groups->Initialize();
        groups->mFilePath = shipped;
        groups->mFileWritable = false;
        ASSERT_EQ(groups->GetGroupIndex("Props"), 11u);
        Json::Value level;
        std::ifstream in(AssetsFolder() + "Levels/Props.json");
        ASSERT_TRUE(in);
        Json::CharReaderBuilder builder;
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(builder, in, &level, &errors)) << errors;
        mRoot->ReadChildren(level["GameObjects"]["mChildList"]);
        mDurvo = mManager->FindByName("Durvo");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null mDurvo.
        ASSERT_NE(mDurvo, nullptr);
    }

    // Puts the vehicle (and its camera behind it) at position, then wakes the level.
    void StartAt(const glm::vec3& position) {
        // Computed once, before the loop. Durvo is moved first, so a shift worked out inside the
        // loop would be zero for the camera and the cross.
        const glm::vec3 shift = position - mDurvo->mTransform.mWorldPosition;
        for (const char* name : {"Durvo", "DurvoCamera", "Cross"}) {
            GameObject* object = mManager->FindByName(name);
            object->mTransform.SetWorldPosition(object->mTransform.mWorldPosition + shift);
        }
        mManager->AwakeAll();
    }

    glm::vec3 PositionOf(const std::string& name) const {
        return mManager->FindByName(name)->mTransform.mWorldPosition;
    }
};

}  // namespace

TEST_F(PropsLevelTest, DrivingOverTheButtonsOpensTheDoorAndLiftsTheBlock) {
    StartAt(glm::vec3(0.0f));
    Run(0.5f);
    HoldKey(SDLK_w);
    Run(2.0f);
    ReleaseKey(SDLK_w);
    EXPECT_GT(PositionOf("Durvo").z, 25.0f) << "the vehicle did not drive over the buttons";
    Run(6.0f);
    const glm::quat door = mManager->FindByName("Drawbridge")->mTransform.mWorldQuat;
    EXPECT_NEAR(glm::angle(door), glm::half_pi<float>(), 0.01f) << "the door did not open";
    EXPECT_NEAR(PositionOf("Lift").y, 6.0f, 0.01f) << "the block did not move";
    EXPECT_LT(PositionOf("CraneLoad").y, 1.5f) << "the crane's load did not fall";
    EXPECT_EQ(mManager->FindByName("CraneLoad")->GetComponent<RigidBody>()->mState, Solid) << "it did not land";
    EXPECT_FALSE(mManager->FindByName("Screw")->GetComponent<ModelRenderer>()->mVisible)
        << "the screw beside the lane was not pulled in";
}

TEST_F(PropsLevelTest, WithoutItsMagnetTheScrewBesideTheLaneStays) {
    // The magnet is removed before StartAt wakes the level, so it takes no part in the drive that
    // follows.
    mManager->FindByName("CollectedMagnetize")->mAlive = false;
    mManager->Refresh();
    StartAt(glm::vec3(0.0f));
    Run(0.5f);
    HoldKey(SDLK_w);
    Run(1.5f);
    ReleaseKey(SDLK_w);
    EXPECT_TRUE(mManager->FindByName("Screw")->GetComponent<ModelRenderer>()->mVisible);
}

TEST_F(PropsLevelTest, TheHammerSwingsDownAndBackUp) {
    StartAt(glm::vec3(0.0f));
    Hammer* hammer = mManager->FindByName("Hammer")->GetComponent<Hammer>();
    // Holds the largest turn angle seen, not a height, so the quarter turn counts even if the
    // hammer has risen again by the last frame.
    float lowest = 0.0f;
    for (int i = 0; i < FramesFor(6.0f); ++i) {
        Frame();
        lowest = std::max(lowest, glm::angle(hammer->mOwner->mTransform.mWorldQuat));
    }
    EXPECT_NEAR(lowest, glm::half_pi<float>(), 0.01f);
    EXPECT_LT(PositionOf("HammerHead").y, 6.5f);
}

TEST_F(PropsLevelTest, TheTileFallsUnderTheVehicleAndComesBack) {
    StartAt(glm::vec3(20.0f, 3.0f, 0.0f));
    DestroyableFloor* tile = mManager->FindByName("FallingTile")->GetComponent<DestroyableFloor>();
    const float rest = PositionOf("FallingTile").y;
    Run(0.5f);
    EXPECT_EQ(tile->mCurrentState->mName, "Shaking");
    EXPECT_NEAR(PositionOf("Durvo").y, 3.08f, 0.05f);
    Run(1.5f);
    EXPECT_EQ(tile->mCurrentState->mName, "Falling");
    EXPECT_LT(PositionOf("FallingTile").y, rest - 1.0f);
    // From 3.08 on the tile to 0.08 on the yard is a drop of 3 units.
    EXPECT_NEAR(PositionOf("Durvo").y, 0.08f, 0.05f) << "the vehicle did not fall to the yard";
    Run(2.5f);
    EXPECT_EQ(tile->mCurrentState->mName, "Staying");
    EXPECT_FLOAT_EQ(PositionOf("FallingTile").y, rest);
}

TEST_F(PropsLevelTest, TheBeltCarriesTheVehicle) {
    StartAt(glm::vec3(40.0f, 0.05f, 0.0f));
    // Half a second to settle before the start is measured. No key is held, so the gain of more
    // than 5 units in 2 seconds has to come from the belt.
    Run(0.5f);
    const float start = PositionOf("Durvo").z;
    Run(2.0f);
    EXPECT_GT(PositionOf("Durvo").z, start + 5.0f);
    EXPECT_NEAR(PositionOf("Durvo").x, 40.0f, 0.1f);
}
