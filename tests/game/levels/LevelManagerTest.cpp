/*
 * Checks how a level's progress is read on entry, changed by events and written back. A test
 * builds keys and screws, may store a progress file and choose the level it is entered from, and
 * then wakes a LevelManager on the vehicle. Whatever Awake is to find must be in place before that
 * call. Afterwards events stand in for play, and the results are read from the manager, the
 * fixture's record of events, GlobalSettings and the files on disk.
 */
#include "ProgressFixture.h"

#include "game/levels/Collectible.h"
#include "game/levels/KeyObjective.h"

#include <SDL2/SDL.h>
#include <fstream>

namespace {

// Three keys and two screws, as a small level holds them.
struct SmallLevel {
    // Plain pointers that this struct does not delete. The index matches the number in the
    // object's name and is the order in which StoreKeys pairs the keys with their beaten flags.
    std::vector<GameObject*> mKeys;
    std::vector<GameObject*> mScrews;
};

}  // namespace

class LevelManagerTest : public ProgressTest {
protected:
    SmallLevel BuildLevel() {
        SmallLevel level;
        for (int i = 0; i < 3; ++i) {
            GameObject* key = MakeTagged("Key" + std::to_string(i), "Objective");
            // The box is not mere decoration: the restart test reads its collider to see whether a
            // beaten key has been switched off.
            AddBox(key, 9, glm::vec3(1.0f));
            Attach<KeyObjective>(key);
            level.mKeys.push_back(key);
        }
        for (int i = 0; i < 2; ++i) {
            GameObject* screw = MakeTagged("Screw" + std::to_string(i), "Collectible");
            AddBox(screw, 9, glm::vec3(1.0f));
            Attach<Collectible>(screw);
            level.mScrews.push_back(screw);
        }
        return level;
    }

    // Attaches the manager without waking it, so a test can still change settings or files before
    // it calls Awake, or leave Awake out altogether. The vehicle is built when there is none yet.
    LevelManager* AddManager() {
        if (!mDurvo) BuildDurvo();
        return Attach<LevelManager>(mDurvo);
    }

    // Replaces the whole file with raw text, which allows content that no writer would produce,
    // such as truncated JSON.
    static void WriteText(const std::string& text) {
        std::ofstream out(ProgressFile(), std::ios::trunc);
        out << text;
    }

    // Gives the text unparsed, for tests on the order of members or on a file that must stay the
    // same to the last character.
    static std::string ReadText() {
        std::string text;
        FileSystem::ReadAll(ProgressFile(), text);
        return text;
    }

    // The stored progress of a level with the keys beaten as given.
    void StoreKeys(const SmallLevel& level, const std::vector<bool>& beaten, uint32_t checkPoint) {
        // This manager is in no scene; its records are filled by hand and written by the real
        // writer, so the file has the form the game stores. The list beaten needs an entry for
        // each key, as it is indexed without a range check. The screws are stored as not taken.
        LevelManager writer;
        for (size_t i = 0; i < level.mKeys.size(); ++i) writer.mObjectives.mEntries[level.mKeys[i]->mId] = beaten[i];
        for (GameObject* screw : level.mScrews) writer.mCollectibles.mEntries[screw->mId] = false;
        writer.mCheckPointID = checkPoint;
        writer.WriteActualStatus();
    }
};

TEST_F(LevelManagerTest, FirstEntryResetsRecountsAndWritesTheFileInItsStoredForm) {
    SmallLevel level = BuildLevel();
    LevelManager* manager = AddManager();
    testing::internal::CaptureStdout();
    manager->Awake();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Refresh\n"), std::string::npos);
    EXPECT_NE(out.find("Recompute\n"), std::string::npos);
    EXPECT_NE(out.find("Warning: Couldn't find tag: (Decorative)"), std::string::npos);

    ASSERT_EQ(mEvents->mObjectives.size(), 1u);
    // The pairs hold the total first and the number done second: three keys, none beaten.
    EXPECT_EQ(mEvents->mObjectives[0], std::make_pair(3, 0));
    EXPECT_EQ(mEvents->mCollectibles.back(), std::make_pair(2, 0));

    Json::Value file = ReadProgress();
    // The count of the objectives is stored under sizeObstacles, although their array is named
    // Objectives.
    EXPECT_EQ(file["sizeObstacles"].asUInt(), 3u);
    EXPECT_EQ(file["sizeCollectibles"].asUInt(), 2u);
    EXPECT_EQ(file["sizeDecoratives"].asUInt(), 0u);
    // A group without entries writes its size as 0 and leaves its array out, so a reader must
    // accept a missing array.
    EXPECT_FALSE(file.isMember("Decoratives"));
    EXPECT_EQ(file["Objectives"][0]["id"].asUInt(), level.mKeys[0]->mId);
    EXPECT_FALSE(file["Objectives"][0]["value"].asBool());
    // Members stand sorted by key in the text.
    const std::string text = ReadText();
    EXPECT_LT(text.find("\"Collectibles\""), text.find("\"Objectives\""));
    EXPECT_LT(text.find("\"mCheckPointID\""), text.find("\"sizeCollectibles\""));
}

TEST_F(LevelManagerTest, RestartKeepsBeatenKeysTheirCountAndTheCheckPoint) {
    SmallLevel level = BuildLevel();
    GameObject* checkPoint = Make("CheckPoint", nullptr, glm::vec3(30.0f, 2.0f, -4.0f));
    StoreKeys(level, {true, true, false}, checkPoint->mId);
    // Coming from the same level is what makes this a restart; from "Overworld" the same file
    // would be reset, as a later test shows.
    EnterFrom("Forest", "Forest");
    GlobalSettings::Instance()->mCollectedKeys = 5;
    LevelManager* manager = AddManager();
    manager->Awake();

    // Read from the file, since no key has been taken in this run of the level.
    EXPECT_EQ(manager->mObjectives.mCount, 2);
    // The two keys were counted when taken; dying does not take them away.
    EXPECT_EQ(GlobalSettings::Instance()->mCollectedKeys, 5);
    EXPECT_EQ(mEvents->mObjectives.back(), std::make_pair(3, 2));
    // A key already beaten has its collider off and so cannot be picked up again, while the third
    // key stays active.
    EXPECT_FALSE(level.mKeys[0]->GetComponent<Collider>()->mEnabled);
    EXPECT_TRUE(level.mKeys[2]->GetComponent<Collider>()->mEnabled);
    EXPECT_EQ(manager->mCheckPointID, checkPoint->mId);
    EXPECT_FLOAT_EQ(mDurvo->mTransform.mWorldPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(mDurvo->mTransform.mWorldPosition.z, -4.0f);
}

TEST_F(LevelManagerTest, APassedLevelKeepsItsProgressButNotItsCheckPoint) {
    SmallLevel level = BuildLevel();
    // Uses the id of an object that really exists as check point, so the 0 below shows that the
    // check point was dropped, not that its object could not be found.
    StoreKeys(level, {true, true, true}, level.mScrews[0]->mId);
    GlobalSettings::Instance()->mLevels["Forest"]->mPassedLevel = true;
    GlobalSettings::Instance()->mCollectedKeys = 3;
    LevelManager* manager = AddManager();
    manager->Awake();
    EXPECT_EQ(manager->mCheckPointID, 0u);
    // Replaying a passed level keeps its keys in the count.
    EXPECT_EQ(GlobalSettings::Instance()->mCollectedKeys, 3);
    // All three keys are beaten in the file, but loading them must not report it as if the last
    // one had just been taken.
    EXPECT_EQ(mEvents->mAllBeaten, 0);
}

TEST_F(LevelManagerTest, ALevelLeftUnpassedGivesBackItsKeysWhenItStartsAfreshSoTheyCountOnce) {
    SmallLevel level = BuildLevel();
    StoreKeys(level, {true, true, false}, 0);
    EnterFrom("Overworld", "Forest");
    GlobalSettings::Instance()->mCollectedKeys = 5;
    LevelManager* manager = AddManager();
    manager->Awake();
    EXPECT_EQ(manager->mObjectives.mCount, 0);
    // Two of the five counted keys belong to this level and are given back on the reset: 5 - 2 =
    // 3. Taking them again below brings the count to 5, not 7.
    EXPECT_EQ(GlobalSettings::Instance()->mCollectedKeys, 3);
    for (int i = 0; i < 2; ++i) EventDispatcher::Instance()->Trigger(ObjectiveBeaten(level.mKeys[i]->mId));
    EXPECT_EQ(GlobalSettings::Instance()->mCollectedKeys, 5);
}

TEST_F(LevelManagerTest, AfterANewGameTheKeyCountNeverGoesBelowZero) {
    SmallLevel level = BuildLevel();
    StoreKeys(level, {true, true, true}, 0);
    EnterFrom("Overworld", "Forest");
    // A new game has already set the count to 0 while the file still lists three beaten keys.
    // Giving them back must stop at 0 and not reach -3.
    GlobalSettings::Instance()->mCollectedKeys = 0;
    AddManager()->Awake();
    EXPECT_EQ(GlobalSettings::Instance()->mCollectedKeys, 0);
}

TEST_F(LevelManagerTest, PickUpsCountOnceAndTheLastKeyOpensTheLevel) {
    SmallLevel level = BuildLevel();
    LevelManager* manager = AddManager();
    manager->Awake();
    // Drops the report made during Awake, so the sizes checked below count the pick-ups alone.
    mEvents->mCollectibles.clear();

    EventDispatcher* dispatcher = EventDispatcher::Instance();
    dispatcher->Trigger(CollectibleTaken(level.mScrews[0]->mId));
    // The same screw a second time: it must neither raise the count nor send another report.
    dispatcher->Trigger(CollectibleTaken(level.mScrews[0]->mId));
    ASSERT_EQ(mEvents->mCollectibles.size(), 1u);
    EXPECT_EQ(mEvents->mCollectibles[0], std::make_pair(2, 1));

    // A drop from a dropper the records never listed still counts.
    dispatcher->Trigger(DecorativeDestroyed(4242));
    // The drop counts among the collectibles: one screw and one drop make 2 taken, and the total
    // stays 2.
    EXPECT_EQ(mEvents->mCollectibles.back(), std::make_pair(2, 2));
    EXPECT_TRUE(manager->mDecoratives.mEntries.at(4242));

    for (int i = 0; i < 2; ++i) dispatcher->Trigger(ObjectiveBeaten(level.mKeys[i]->mId));
    EXPECT_EQ(mEvents->mAllBeaten, 0);
    dispatcher->Trigger(ObjectiveBeaten(level.mKeys[2]->mId));
    // Repeats the last key. The level must not be reported as beaten twice, and the key count must
    // stay at 3 and not become 4.
    dispatcher->Trigger(ObjectiveBeaten(level.mKeys[2]->mId));
    EXPECT_EQ(mEvents->mAllBeaten, 1);
    EXPECT_EQ(GlobalSettings::Instance()->mCollectedKeys, 3);

    dispatcher->Trigger(CheckPointSettter(77));
    EXPECT_EQ(manager->mCheckPointID, 77u);
}

TEST_F(LevelManagerTest, TheUnloadWritesTheProgressOfTheLevel) {
    SmallLevel level = BuildLevel();
    AddManager()->Awake();
    EventDispatcher::Instance()->Trigger(ObjectiveBeaten(level.mKeys[1]->mId));
    // Taking down the root is the unload. The new root gives the fixture a scene to work with
    // afterwards.
    mManager->DestroyRoot();
    mManager->CreateRoot();
    Json::Value file = ReadProgress();
    EXPECT_TRUE(file["Objectives"][1]["value"].asBool());
    EXPECT_FALSE(file["Objectives"][0]["value"].asBool());
}

TEST_F(LevelManagerTest, AManagerThatNeverWokeLeavesTheStoredProgressAlone) {
    // The entry with id 9 exists in the file alone. A manager that wrote its own empty records on
    // unload would wipe it out.
    WriteText("{\"sizeCollectibles\": 1, \"Collectibles\": [{\"id\": 9, \"value\": true}]}\n");
    AddManager();
    mManager->DestroyRoot();
    mManager->CreateRoot();
    EXPECT_NE(ReadText().find("\"id\": 9"), std::string::npos);
}

TEST_F(LevelManagerTest, AMalformedFileIsReportedOnceAndNeverOverwritten) {
    const char* cases[] = {
        "{ \"sizeCollectibles\": 2, \"Collect",                 // truncated
        "{\"sizeCollectibles\": \"two\"}",                     // wrong type
        "{\"sizeObstacles\": 1, \"Objectives\": [{\"id\": \"x\"}]}",  // wrong element type
        "[1, 2, 3]",                                           // not an object
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        mManager->DestroyRoot();
        mManager->CreateRoot();
        // Each case starts in a new scene. The tag index and the vehicle pointer still refer to
        // the destroyed one, and with mDurvo left set AddManager would attach to the old vehicle.
        mManager->mTagIndex.clear();
        mDurvo = nullptr;
        BuildLevel();
        WriteText(text);
        testing::internal::CaptureStdout();
        AddManager()->Awake();
        // The unload is the second chance to overwrite the file after Awake, so it has to happen
        // before the text is compared.
        mManager->DestroyRoot();
        mManager->CreateRoot();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("ERROR: in file LevelManager in function ToJson: malformed progress file"),
                  std::string::npos);
        EXPECT_EQ(ReadText(), text);
    }
}

TEST_F(LevelManagerTest, MissingFileOrFolderIsReportedAndPlayGoesOn) {
    BuildLevel();
    // Without the folder the file can be neither read nor created, which brings out both errors in
    // one run.
    std::filesystem::remove_all("assets/Levels/LevelManager");
    testing::internal::CaptureStdout();
    LevelManager* manager = AddManager();
    manager->Awake();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR: in file LevelManager in function ToJson: error can't open file \n"), std::string::npos);
    EXPECT_NE(out.find("ERROR: in file LevelManager in function WriteActualStatus: error can't open file \n"),
              std::string::npos);
    // The records are still filled from the objects in the scene, so the three keys can be counted
    // without a file.
    EXPECT_EQ(manager->mObjectives.mEntries.size(), 3u);
}

// A size larger than the array once made the read loop run for every number
// up to it (minutes for 4294967295) and invented an entry for id 0.
TEST_F(LevelManagerTest, ASizeNeverReadsMoreEntriesThanTheFileHolds) {
    struct Case {
        const char* text;
        size_t entries;
    };
    // The number of entries read is the smaller of the stored size and the array's length: size 2
    // with one element gives 1, a huge size without an array gives 0, and size 1 with two elements
    // leaves out id 6.
    const Case cases[] = {
        {"{\"sizeCollectibles\": 2, \"Collectibles\": [{\"id\": 5, \"value\": true}]}", 1},
        {"{\"sizeCollectibles\": 4294967295, \"Collectibles\": [{\"id\": 5, \"value\": true}]}", 1},
        {"{\"sizeCollectibles\": 4294967295}", 0},
        {"{\"sizeCollectibles\": 1, \"Collectibles\": [{\"id\": 5, \"value\": true}, {\"id\": 6}]}", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelManager manager;
        Json::Value value;
        // The text is parsed in memory and handed straight to StatusFromJson, so no file and no
        // scene takes part.
        ASSERT_TRUE(JsonFile::Parse(c.text, value));
        testing::internal::CaptureStdout();
        ASSERT_TRUE(manager.StatusFromJson(value));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(manager.mCollectibles.mEntries.size(), c.entries);
        EXPECT_EQ(manager.mCollectibles.mEntries.count(0), 0u) << "no entry is made up for a missing element";
        if (c.entries > 0) {
            EXPECT_TRUE(manager.mCollectibles.mEntries.at(5));
        }
    }
}

TEST_F(LevelManagerTest, CtrlQResetsTheLevelAndStartsANewGame) {
    SmallLevel level = BuildLevel();
    LevelManager* manager = AddManager();
    manager->Awake();
    EventDispatcher::Instance()->Trigger(ObjectiveBeaten(level.mKeys[0]->mId));
    GlobalSettings* settings = GlobalSettings::Instance();
    // Set to true beforehand, so that the false checked below can come from the reset alone.
    settings->mLevels["Overworld"]->mPassedLevel = true;
    // The combination is control held down and Q newly pressed; Update must see both states in the
    // same frame.
    InputManager::Instance()->mKeys[SDLK_LCTRL] = Held;
    InputManager::Instance()->mKeys[SDLK_q] = Pressed;
    testing::internal::CaptureStdout();
    manager->Update();
    testing::internal::GetCapturedStdout();

    EXPECT_FALSE(ReadProgress()["Objectives"][0]["value"].asBool());
    EXPECT_FALSE(settings->mLevels["Overworld"]->mPassedLevel);
    EXPECT_EQ(settings->mCollectedKeys, 0);
    EXPECT_TRUE(settings->mChangeLevel);
    EXPECT_EQ(settings->mNextLevel.mName, "Overworld");
}

// Killed at any moment, the program finds on disk the keys, the passed
// levels and the level progress that match each other.
TEST_F(LevelManagerTest, KeysAndNewGamesReachTheSettingsFileAtOnce) {
    SmallLevel level = BuildLevel();
    UseSettingsFile();
    GlobalSettings* settings = GlobalSettings::Instance();
    settings->mCollectedKeys = 7;
    LevelManager* manager = AddManager();
    manager->Awake();

    EventDispatcher::Instance()->Trigger(ObjectiveBeaten(level.mKeys[1]->mId));
    // Read while the level is still loaded, so the new count of 7 + 1 = 8 must have been written
    // when the key was taken and not on unload.
    EXPECT_EQ(ReadSettingsFile()["mGlobalSettings"]["collectedKeys"].asInt(), 8);
    EXPECT_TRUE(ReadProgress()["Objectives"][1]["value"].asBool());

    settings->mLevels["Overworld"]->mPassedLevel = true;
    // Called without a manager: starting a new game works on the shared settings and must write
    // them itself.
    LevelManager::StartNewGame();
    Json::Value file = ReadSettingsFile();
    EXPECT_EQ(file["mGlobalSettings"]["collectedKeys"].asInt(), 0);
    EXPECT_FALSE(file["Levels"]["Overworld"]["mPassedLevel"].asBool());
}

TEST_F(LevelManagerTest, KeysGivenBackByAFreshStartReachTheSettingsFileWithTheReset) {
    SmallLevel level = BuildLevel();
    StoreKeys(level, {true, false, true}, 0);
    UseSettingsFile();
    GlobalSettings::Instance()->mCollectedKeys = 5;
    testing::internal::CaptureStdout();
    AddManager()->Awake();
    testing::internal::GetCapturedStdout();
    // The file lists two beaten keys, so 5 - 2 = 3 must be on disk together with the reset
    // progress. If just one of the two files were written, a key could be counted twice or lost
    // after a kill.
    EXPECT_EQ(ReadSettingsFile()["mGlobalSettings"]["collectedKeys"].asInt(), 3);
    EXPECT_FALSE(ReadProgress()["Objectives"][0]["value"].asBool());
}
