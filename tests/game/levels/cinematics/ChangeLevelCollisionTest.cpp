/*
 * Checks the door that takes the vehicle to another level. Each test builds a door at x = 10 and
 * mostly calls OnCollisionEnter itself, then reads from mRecorder which endings, vehicle blocks
 * and camera moves were asked for. Whether a door opens depends on its own settings and on the key
 * count in the shared GlobalSettings, which also holds the passed flag of the current level. Awake
 * is called only by the tests about the sign for missing keys, which first write and load a small
 * archetype file.
 */
#include "CinematicFixture.h"

#include "game/levels/cinematics/ChangeLevelCollision.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/graphics/Text.h"

#include <algorithm>
#include <fstream>
#include <glm/gtc/quaternion.hpp>

class ChangeLevelCollisionTest : public CinematicTest {
protected:
    void SetUp() override {
        CinematicTest::SetUp();
        BuildDurvo(glm::vec3(0.0f, 0.08f, 20.0f));
    }
    void TearDown() override {
        // The archetypes owned by the test and the manager's own list are both emptied before the
        // base class tears the rest down.
        mOwnArchetypes.clear();
        mManager->mArchetypes.clear();
        CinematicTest::TearDown();
    }

    ChangeLevelCollision* MakeDoor(bool overworld, int needed, bool withSign = true) {
        GameObject* door = Make("Door", nullptr, glm::vec3(10.0f, 0.0f, 0.0f));
        // Starts as true so that a closed door's Awake can be seen to turn it off.
        Attach<ModelRenderer>(door)->mMaterialFromLoad = true;
        // The sign is the door's first child, which is where the tests look for its particles;
        // without it the door has no child at all.
        if (withSign) Attach<ParticleSystem>(Make("Sign", door));
        return Attach<ChangeLevelCollision>(door, [&](ChangeLevelCollision& c) {
            c.mNextLevel = "Overworld";
            c.mOverworld = overworld;
            c.mScrewsNeeded = needed;
        });
    }

    // A "MissingKeys" archetype whose text sits on the top object or not at all.
    void LoadMissingKeys(bool withText) {
        std::filesystem::create_directories("assets/Archetypes");
        // With text the file reads {"mName": "MissingKeys", "mComponentMap": {"Text": null}};
        // without it the component map itself is null.
        const char* components = withText ? R"({"Text": null})" : "null";
        // The stream is a temporary, so it is closed at the end of this statement and Load below
        // reads a complete file.
        std::ofstream("assets/Archetypes/MissingKeys.json")
            << R"({"mName": "MissingKeys", "mComponentMap": )" << components << "}";
        mOwnArchetypes.push_back(std::make_unique<Archetype>("assets/Archetypes/MissingKeys.json"));
        ASSERT_TRUE(mOwnArchetypes.back()->Load());
    }

    std::vector<std::unique_ptr<Archetype>> mOwnArchetypes;
};

// The vehicle touching a door: an overworld door lets it through only with
// enough keys and never marks the level passed; a normal door marks the
// level passed before the exit animation is asked for.
TEST_F(ChangeLevelCollisionTest, DoorsLetTheVehicleThroughByTheirKeys) {
    struct Case {
        const char* what;
        bool overworld;
        int needed;
        int keys;
        bool through;
        bool passed;
    };
    const Case cases[] = {
        {"overworld, keys below", true, 5, 3, false, false},
        {"overworld, keys equal", true, 5, 5, true, false},
        {"overworld, keys above", true, 5, 9, true, false},
        {"normal door", false, 5, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The passed flag and the key count live in shared settings and would carry over from the
        // case before, as would the recorder's lists.
        GlobalSettings::Instance()->GetCurrentLevel()->mPassedLevel = false;
        GlobalSettings::Instance()->mCollectedKeys = c.keys;
        mRecorder->Clear();
        ChangeLevelCollision* door = MakeDoor(c.overworld, c.needed);
        door->OnCollisionEnter(mCollider);
        EXPECT_EQ(GlobalSettings::Instance()->GetCurrentLevel()->mPassedLevel, c.passed);
        // An assertion rather than an expectation, because the first ending is read below and must
        // exist.
        ASSERT_EQ(mRecorder->mEndings.size(), c.through ? 1u : 0u);
        // An open door blocks the vehicle exactly once; a shut one sends no block event, not even
        // one with false.
        EXPECT_EQ(mRecorder->mBlocks, c.through ? std::vector<bool>{true} : std::vector<bool>{});
        if (c.through) {
            EXPECT_EQ(mRecorder->mEndings[0].mNextLevel, "Overworld");
            // The turning point lies 4 units above the door at (10, 0, 0).
            EXPECT_EQ(mRecorder->mEndings[0].mRotationPoint, glm::vec3(10.0f, 4.0f, 0.0f));
            // The recorder noted the flag at the moment the ending was asked for, so this proves
            // the order; the check on the level above shows only the final value.
            EXPECT_EQ(mRecorder->mPassedAtEnding[0], c.passed);
        }
        // Refresh removes the dead door, so the next case starts without a second object named
        // "Door".
        door->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

// A door made in the editor may name no level, or one not in the list:
// opening it would leave the vehicle blocked and falling for good.
TEST_F(ChangeLevelCollisionTest, ADoorToNoKnownLevelStaysShutWithOneLine) {
    for (const char* next : {"", "Nowhere"}) {
        SCOPED_TRACE(next);
        mRecorder->Clear();
        ChangeLevelCollision* door = MakeDoor(false, 0);
        door->mNextLevel = next;
        testing::internal::CaptureStdout();
        door->OnCollisionEnter(mCollider);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        // The name is searched for with its quotes, so the message has to show exactly what the
        // door was given.
        EXPECT_NE(out.find("\"" + std::string(next) + "\""), std::string::npos) << out;
        EXPECT_TRUE(mRecorder->mEndings.empty());
        EXPECT_TRUE(mRecorder->mBlocks.empty()) << "the vehicle was blocked";
        EXPECT_TRUE(mRecorder->mMoves.empty());
        EXPECT_FALSE(GlobalSettings::Instance()->GetCurrentLevel()->mPassedLevel);
        door->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(ChangeLevelCollisionTest, OnlyThePlayerOpensADoor) {
    // A normal door with a known next level would open for the vehicle, so the crate's collider is
    // the only reason for it to stay shut.
    ChangeLevelCollision* door = MakeDoor(false, 0);
    GameObject* crate = Make("Crate");
    Collider* collider = AddBox(crate, 4, glm::vec3(1.0f));
    door->OnCollisionEnter(collider);
    EXPECT_TRUE(mRecorder->mEndings.empty());
    EXPECT_FALSE(GlobalSettings::Instance()->GetCurrentLevel()->mPassedLevel);
}

// The exit camera moves 15 units out from the door on the side it came
// from, 6 above it, and looks at the door: the door lies straight ahead of
// the pose's viewing direction.
TEST_F(ChangeLevelCollisionTest, TheExitCameraLooksAtTheDoorFromFifteenUnits) {
    // Seen from the door the camera is at (20, 0, 20) on the ground plane. Scaled to 15 units that
    // is about (10.6, 0, 10.6), so the pose is expected near (20.6, 6, 10.6).
    mCameraObject->mTransform.SetWorldPosition(glm::vec3(30.0f, 5.0f, 20.0f));
    ChangeLevelCollision* door = MakeDoor(false, 0);
    door->OnCollisionEnter(mCollider);
    ASSERT_EQ(mRecorder->mMoves.size(), 1u);
    const CameraMovementEvent& move = mRecorder->mMoves[0];
    EXPECT_TRUE(move.mMovePosition && move.mMoveRotation);
    EXPECT_FLOAT_EQ(move.mDuration, 1.0f);
    const glm::vec3 door3(10.0f, 0.0f, 0.0f);
    // Height is left out because the 15 units are measured along the ground; with the 6 units of
    // height the straight distance is about 16.2.
    const glm::vec3 flat(move.mPosition.x - door3.x, 0.0f, move.mPosition.z - door3.z);
    EXPECT_NEAR(glm::length(flat), 15.0f, 1e-4f);
    EXPECT_NEAR(move.mPosition.y, 6.0f, 1e-5f);
    // On the camera's side of the door.
    EXPECT_GT(glm::dot(flat, glm::vec3(20.0f, 0.0f, 20.0f)), 0.0f);
    // An unturned camera looks along -z, so turning that axis gives the viewing direction. Its dot
    // product with the unit vector towards the door is 1 only when both agree. That vector has no
    // y part, so the view must be level although the camera is 6 units higher.
    const glm::vec3 view = move.mRotation * glm::vec3(0.0f, 0.0f, -1.0f);
    EXPECT_NEAR(glm::dot(view, -flat / 15.0f), 1.0f, 1e-4f);
}

TEST_F(ChangeLevelCollisionTest, AClosedOverworldDoorShowsTheMissingKeys) {
    LoadMissingKeys(true);
    GlobalSettings::Instance()->mCollectedKeys = 3;
    ChangeLevelCollision* door = MakeDoor(true, 5);
    door->Awake();
    ASSERT_NE(door->mMissingKeys, nullptr);
    // 5 keys needed less 3 collected leaves "x2".
    EXPECT_EQ(door->mMissingKeys->GetComponent<Text>()->lEnglish, "x2");
    EXPECT_EQ(door->mMissingKeys->mTransform.mWorldPosition, glm::vec3(10.0f, 2.0f, 0.0f));
    EXPECT_FALSE(door->mOwner->GetComponent<ModelRenderer>()->mMaterialFromLoad);
    EXPECT_FALSE(door->mOwner->mChildList.front()->GetComponent<ParticleSystem>()->mEnabled);

    // With the keys the door shows no sign.
    GlobalSettings::Instance()->mCollectedKeys = 5;
    // The key count was raised before this door's Awake, and the first door still stands, so each
    // door must keep its own sign pointer.
    ChangeLevelCollision* open = MakeDoor(true, 5);
    open->Awake();
    EXPECT_EQ(open->mMissingKeys, nullptr);
    EXPECT_TRUE(open->mOwner->GetComponent<ModelRenderer>()->mMaterialFromLoad);
}

// A door without its sign child, or a "MissingKeys" without a Text, is
// reported on one line and still keeps the vehicle out.
TEST_F(ChangeLevelCollisionTest, ADoorWithoutSignOrTextStillCountsKeys) {
    LoadMissingKeys(false);
    GlobalSettings::Instance()->mCollectedKeys = 1;
    // Needs 4 keys with 1 collected, so it is closed, and false leaves out the sign child: both
    // reports come from one Awake.
    ChangeLevelCollision* door = MakeDoor(true, 4, false);
    ::testing::internal::CaptureStdout();
    door->Awake();
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("no child"), std::string::npos) << output;
    EXPECT_NE(output.find("has no Text"), std::string::npos) << output;
    door->OnCollisionEnter(mCollider);
    EXPECT_TRUE(mRecorder->mEndings.empty());
}

TEST_F(ChangeLevelCollisionTest, TheFormKeepsItsSettingsAndReportsWrongTypes) {
    ChangeLevelCollision* door = MakeDoor(true, 7);
    Json::Value form;
    door->ToJson(form);
    // Member names come back sorted, and the whole list is compared, so a renamed or additional
    // key fails here.
    EXPECT_EQ(form.getMemberNames(), (std::vector<std::string>{"mNextLevel", "mOverworld", "mScrewsNeeded"}));
    // The copy belongs to no object, so reading the form must not depend on an owner.
    ChangeLevelCollision copy;
    copy.FromJson(form);
    EXPECT_EQ(copy.mNextLevel, "Overworld");
    EXPECT_TRUE(copy.mOverworld);
    EXPECT_EQ(copy.mScrewsNeeded, 7);
    form["mScrewsNeeded"] = "seven";
    ::testing::internal::CaptureStdout();
    copy.FromJson(form);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("mScrewsNeeded"), std::string::npos);
    // The 7 comes from the first reading: a wrong type keeps the current value instead of going
    // back to a default.
    EXPECT_EQ(copy.mScrewsNeeded, 7);
}

TEST_F(ChangeLevelCollisionTest, APassedLevelReachesTheSettingsFileAtOnce) {
    UseSettingsFile();
    GlobalSettings::Instance()->GetCurrentLevel()->mPassedLevel = false;
    MakeDoor(false, 0)->OnCollisionEnter(mCollider);
    // Read straight after the contact with no frame in between, so the save has to happen within
    // OnCollisionEnter.
    EXPECT_TRUE(ReadSettingsFile()["Levels"]["Forest"]["mPassedLevel"].asBool());
}
