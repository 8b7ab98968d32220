/*
 * Checks the table of collision groups and group pairs: how it grows and shrinks, how it is saved
 * and loaded, and how colliders are listed under their group. Pairs are compared as text in table
 * order, since the saved file refers to a pair by its position in the table. The file cases point
 * the system at a scratch folder, then use StartUp to load and ToJson or Shutdown to save. A file
 * that cannot be taken over completely must survive both kinds of saving unchanged. The last two
 * cases use real colliders and follow them between the lists of still and moving ones.
 */
#include "PhysicsFixture.h"

#include "vexlorengine/core/JsonFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the name it chose over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/rovlet-physics-XXXXXX";
        const char* made = mkdtemp(pattern);
        mPath = made ? made : "/tmp";
    }
    ~ScratchFolder() { std::system(("rm -rf '" + mPath + "'").c_str()); }
    std::string File(const std::string& name) const { return mPath + "/" + name; }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // following StartUp reads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
    // Gives the whole file byte for byte, and an empty string if it cannot be opened.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string mPath;
};

// Turns the pairs into short text such as "0,2 on", so one comparison covers order, group numbers
// and state, and a failure prints the whole table.
std::vector<std::string> PairTable(const CollisionSystem& system) {
    std::vector<std::string> table;
    for (const ColPair& pair : system.mPairs) {
        table.push_back(std::to_string(pair.mGroup1) + "," + std::to_string(pair.mGroup2) + (pair.mState ? " on" : " off"));
    }
    return table;
}

}  // namespace

class CollisionGroupsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Set after the base SetUp and before a test can load or save, so that reads and writes of
        // the groups file stay in the scratch folder.
        mSystem->mFilePath = mFolder.File("ColGroups.json");
    }

    // What start-up does with the groups file.
    void StartUp() { mSystem->Initialize(); }

    // Matches the two groups in the given order, and the table keeps the lower one first: 1,2
    // finds a pair where 2,1 would change nothing.
    void SwitchPair(uint64_t a, uint64_t b, bool state) {
        for (ColPair& pair : mSystem->mPairs) {
            if (pair.mGroup1 == a && pair.mGroup2 == b) pair.mState = state;
        }
    }

    ScratchFolder mFolder;
};

TEST_F(CollisionGroupsTest, NewGroupsPairWithBasicAndThemselvesInTableOrder) {
    mSystem->AddGroup("A");
    mSystem->AddGroup("B");
    // The first group rises and the second falls within it. A new group starts switched on with
    // BASIC and with itself, and off with other groups, here 1,2.
    const std::vector<std::string> expected = {"0,2 on", "0,1 on", "0,0 on", "1,2 off", "1,1 on", "2,2 on"};
    EXPECT_EQ(expected, PairTable(*mSystem));
    EXPECT_EQ(2u, mSystem->GetGroupIndex("B"));
    EXPECT_EQ(0u, mSystem->GetGroupIndex("Nobody")) << "an unknown name gives BASIC";

    SwitchPair(1, 1, false);
    // With 1,1 switched off and 1,2 off from the start, the pair 0,1 is all that is left. Group 1
    // is the second member there, so both sides of a pair have to be searched.
    const std::vector<CollisionGroup*> paired = mSystem->GetPairedGroups(1);
    ASSERT_EQ(1u, paired.size());
    EXPECT_EQ("BASIC", paired[0]->mName);
}

TEST_F(CollisionGroupsTest, FileRoundTripRebuildsTheSameTable) {
    mSystem->AddGroup("A");
    mSystem->AddGroup("B");
    mSystem->ToJson();

    Json::Value written;
    ASSERT_EQ(JsonReadResult::Ok, JsonFile::Read(mSystem->mFilePath, written));
    EXPECT_EQ("A", written["CollisionNames"]["1"].asString());
    EXPECT_EQ("B", written["CollisionNames"]["2"].asString());
    // Names are stored under their group index. BASIC at index 0 is not written.
    EXPECT_EQ(2u, written["CollisionNames"].size());
    ASSERT_EQ(3u, written["ColPair"].size());
    // The key is the position in the full table of six, not a count of the saved entries. Position
    // 3 is the pair 1,2 and position 5 is 2,2, while the pairs with BASIC at positions 0 to 2 are
    // left out.
    EXPECT_EQ(1u, written["ColPair"]["3"]["group1"].asUInt64());
    EXPECT_EQ(2u, written["ColPair"]["3"]["group2"].asUInt64());
    EXPECT_FALSE(written["ColPair"]["3"]["state"].asBool());
    EXPECT_TRUE(written["ColPair"]["5"]["state"].asBool());

    // A new table would have this pair off, so finding it on after the restart shows that the
    // state came from the file.
    SwitchPair(1, 2, true);
    mSystem->ToJson();
    const std::vector<std::string> saved = PairTable(*mSystem);
    StartUp();
    EXPECT_EQ((std::vector<std::string>{"BASIC", "A", "B"}), mSystem->GetGroupNames());
    EXPECT_EQ(saved, PairTable(*mSystem));
    EXPECT_EQ(5u, mSystem->mIterations);
}

TEST_F(CollisionGroupsTest, UnusableFilesAreKeptAndNotOverwrittenWithBasicAlone) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"CollisionNames\": {\"1\": \"Floor\""},
        {"names not an object", "{\"CollisionNames\": 5}"},
        {"a name that is not text", "{\"CollisionNames\": {\"1\": [1]}}"},
        {"not an object at all", "[1, 2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        mFolder.Write("ColGroups.json", c.second);
        StartUp();
        // BASIC and its pair with itself. No SetUp runs between the cases, so StartUp also has to
        // drop the group that the previous case added.
        EXPECT_EQ(1u, mSystem->mGroups.size());
        EXPECT_EQ(1u, mSystem->mPairs.size());
        // Gives the system something to save, then tries both ways of saving. The bytes on disk
        // must stay as they were.
        mSystem->AddGroup("Typed in the editor");
        mSystem->ToJson();
        mSystem->Shutdown();
        EXPECT_EQ(c.second, mFolder.Read("ColGroups.json"));
    }
}

TEST_F(CollisionGroupsTest, MissingOrEmptyFileStartsWithBasicAndIsWrittenLater) {
    StartUp();
    EXPECT_EQ(1u, mSystem->mGroups.size());
    mSystem->AddGroup("Floor");
    // There was no file to protect, so Shutdown is allowed to create it with the new group.
    mSystem->Shutdown();
    Json::Value written;
    ASSERT_EQ(JsonReadResult::Ok, JsonFile::Read(mSystem->mFilePath, written));
    EXPECT_EQ("Floor", written["CollisionNames"]["1"].asString());

    // An empty file counts as a fresh start, unlike the broken ones above: the system falls back
    // to BASIC but keeps the right to write.
    mFolder.Write("ColGroups.json", "");
    StartUp();
    EXPECT_EQ(1u, mSystem->mGroups.size());
    EXPECT_TRUE(mSystem->mFileWritable);
}

TEST_F(CollisionGroupsTest, PairEntriesOutsideTheTablesAreRejected) {
    // Two names give a table with positions 0 to 5, where position 3 is the pair 1,2. That entry
    // is usable and is switched on. The others have a position outside the table, a key that is no
    // number, a group that does not exist or a group given as text.
    mFolder.Write("ColGroups.json", R"({
        "CollisionNames": {"1": "A", "2": "B"},
        "ColPair": {
            "3": {"group1": 1, "group2": 2, "state": true},
            "99": {"group1": 1, "group2": 1, "state": false},
            "-1": {"group1": 1, "group2": 1, "state": false},
            "x": {"group1": 1, "group2": 1, "state": false},
            "4": {"group1": 1, "group2": 7, "state": false},
            "5": {"group1": "two", "group2": 2, "state": false}
        }
    })");
    StartUp();
    const std::vector<std::string> expected = {"0,2 on", "0,1 on", "0,0 on", "1,2 on", "1,1 on", "2,2 on"};
    EXPECT_EQ(expected, PairTable(*mSystem));
    // Bad pair entries are skipped one by one and do not block later saving, as unusable names do.
    EXPECT_TRUE(mSystem->mFileWritable);
}

TEST_F(CollisionGroupsTest, GroupsPastTheLimitAreRefusedAndTheFileIsKept) {
    std::ostringstream text;
    text << "{\"CollisionNames\": {";
    for (int i = 1; i <= 1000; ++i) text << (i > 1 ? ", " : "") << "\"" << i << "\": \"G" << i << "\"";
    text << "}}";
    mFolder.Write("ColGroups.json", text.str());
    testing::internal::CaptureStdout();
    StartUp();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(mSystem->mGroups.size(), CollisionSystem::kMaxGroups);
    // One message for the whole load, not one for each refused name, and it has to mention the
    // number 1000.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("1000"), std::string::npos) << out;
    // BASIC takes index 0 and the names start at G1, so the last group that fits has the number
    // kMaxGroups - 1.
    EXPECT_EQ(mSystem->mGroups.back().mName, "G" + std::to_string(CollisionSystem::kMaxGroups - 1));

    // Every pair once, in table order, as if each group had been added alone.
    const std::size_t n = CollisionSystem::kMaxGroups;
    // The number of pairs of n groups with each group also paired with itself: three groups give 3
    // * 4 / 2 = 6.
    ASSERT_EQ(mSystem->mPairs.size(), n * (n + 1) / 2);
    for (std::size_t k = 1; k < mSystem->mPairs.size(); ++k) {
        const ColPair& a = mSystem->mPairs[k - 1];
        const ColPair& b = mSystem->mPairs[k];
        // First group rising, second falling. The comparison is strict, so it also rules out
        // duplicates, which together with the count above makes the table complete.
        ASSERT_TRUE(a.mGroup1 < b.mGroup1 || (a.mGroup1 == b.mGroup1 && a.mGroup2 > b.mGroup2)) << k;
    }

    // Output capture cannot be nested, so each capture is read and ended before the next one
    // starts.
    testing::internal::CaptureStdout();
    mSystem->AddGroup("One too many");
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(mSystem->mGroups.size(), CollisionSystem::kMaxGroups);
    EXPECT_NE(out.find("One too many"), std::string::npos) << out;

    // The groups it could not hold are not dropped from the file.
    testing::internal::CaptureStdout();
    mSystem->Shutdown();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mFolder.Read("ColGroups.json"), text.str());
}

TEST_F(CollisionGroupsTest, AGroupAddedAfterAShuffledTableKeepsTheTableOrder) {
    mSystem->AddGroup("A");
    mSystem->AddGroup("B");
    // A group has to be sorted into the table, not just inserted at places worked out from the old
    // order. The state set on 1,2 must move along with its pair.
    std::reverse(mSystem->mPairs.begin(), mSystem->mPairs.end());
    SwitchPair(1, 2, true);
    mSystem->AddGroup("C");
    const std::vector<std::string> expected = {"0,3 on",  "0,2 on",  "0,1 on", "0,0 on", "1,3 off",
                                               "1,2 on",  "1,1 on",  "2,3 off", "2,2 on", "3,3 on"};
    EXPECT_EQ(expected, PairTable(*mSystem));
}

TEST_F(CollisionGroupsTest, RemovingAGroupMovesItsCollidersToBasicAndRenumbersTheRest) {
    mSystem->AddGroup("A");
    mSystem->AddGroup("B");
    GameObject* inA = MakeBody("InA", SPHERE, {0, 0, 0}, 1, Dynamic, 1);
    GameObject* inB = MakeBody("InB", SPHERE, {9, 0, 0}, 1, Solid, 2);

    mSystem->RemoveGroup(1);

    EXPECT_EQ((std::vector<std::string>{"BASIC", "B"}), mSystem->GetGroupNames());
    // The three pairs with group 1 disappear. B drops from 2 to 1, so 0,2 becomes 0,1 and 2,2
    // becomes 1,1.
    EXPECT_EQ((std::vector<std::string>{"0,1 on", "0,0 on", "1,1 on"}), PairTable(*mSystem));
    EXPECT_EQ(0u, ColliderOf(inA)->mCollisionGroup);
    // The collider changes its group but stays among the moving ones, because its body is still
    // Dynamic.
    EXPECT_EQ(1u, mSystem->mGroups[0].mDynamic.size());
    EXPECT_EQ(1u, ColliderOf(inB)->mCollisionGroup);
    EXPECT_EQ(1u, mSystem->mGroups[1].mStatic.size());
}

TEST_F(CollisionGroupsTest, ColliderListsFollowGroupAndBodyState) {
    mSystem->AddGroup("A");
    GameObject* object = MakeBody("Mover", SPHERE, {0, 0, 0}, 1, Kinematic);
    Collider* collider = ColliderOf(object);
    // Kinematic bodies are listed with the moving colliders, not with the still ones.
    ASSERT_EQ(1u, mSystem->mGroups[0].mDynamic.size());

    mSystem->ChangeGroup(collider, 1, Kinematic);
    EXPECT_TRUE(mSystem->mGroups[0].mDynamic.empty());
    EXPECT_EQ(1u, mSystem->mGroups[1].mDynamic.size());

    // A change of body state moves the collider to the other list of the same group.
    BodyOf(object)->SetState(Solid);
    EXPECT_TRUE(mSystem->mGroups[1].mDynamic.empty());
    EXPECT_EQ(1u, mSystem->mGroups[1].mStatic.size());

    // Back among the moving ones first, so that removing the body has a move to make.
    BodyOf(object)->SetState(Dynamic);
    object->RemoveComponent<RigidBody>();
    EXPECT_TRUE(mSystem->mGroups[1].mDynamic.empty()) << "a collider without a body is still";
    EXPECT_EQ(1u, mSystem->mGroups[1].mStatic.size());

    // There are two groups here, so 7 is out of range. The collider must keep its old group and
    // its place in the list.
    mSystem->ChangeGroup(collider, 7, Solid);
    EXPECT_EQ(1u, collider->mCollisionGroup) << "a group that does not exist is refused";

    GameObject* lost = Make("Lost");
    Collider* stray = new Collider();
    // Set before Initialize, which is where a collider would enter a list. With a group that does
    // not exist it must end up in neither list of still colliders, instead of reading past the end
    // of the table.
    stray->mCollisionGroup = 42;
    lost->InsertComponent(std::unique_ptr<Component>(stray));
    // The object owns the component by now; the plain pointer is kept to call Initialize by hand.
    stray->Initialize();
    EXPECT_EQ(1u, mSystem->mGroups[1].mStatic.size());
    EXPECT_TRUE(mSystem->mGroups[0].mStatic.empty());
}
