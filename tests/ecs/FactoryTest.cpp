/*
 * Builds small object trees, or writes level files as text, and puts them through
 * Factory::SaveObjects and Factory::LoadObjects, then checks the resulting tree, the file and the
 * exact words printed to stdout. A typical round trip saves the tree, calls Reload to start again
 * from an empty one, loads the file and compares. Files that can't be read must leave the tree
 * empty and must not be saved over until a good version has been loaded. Output is caught by pairs
 * of CaptureStdout and GetCapturedStdout, which have to alternate because gtest allows one stdout
 * capture at a time.
 */
#include "TempAssetsFixture.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <functional>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Describe turns a tree into text, so two trees can be compared after the objects of the first are
// gone. It describes the children of the object passed in, not that object itself, so a call on
// mRoot says nothing about the root.
class FactoryTest : public TempAssetsTest {
protected:
    // Everything a level file keeps of the tree, one line per object.
    static std::string Describe(const GameObject* object, int depth = 0) {
        std::ostringstream out;
        for (const GameObject* child : object->mChildList) {
            // The skip comes before the recursion, so everything below a DontSerialize object is
            // left out too, even children without the tag.
            if (child->mTag.HasTag("DontSerialize")) continue;
            Json::Value components;
            // SaveComponents can't be called through a const pointer, hence the cast; the walk
            // itself goes over const objects.
            const_cast<GameObject*>(child)->SaveComponents(components);
            Json::Value transform;
            child->mTransform.ToJson(transform);
            Json::Value tags;
            child->mTag.ToJson(tags);
            Json::StreamWriterBuilder compact;
            // An empty indentation makes JsonCpp write a value without line breaks, which keeps an
            // object on one line.
            compact["indentation"] = "";
            // The indent of two spaces per depth puts the parentage into the text: an object that
            // comes back under another parent changes its indent or its place, and the comparison
            // fails. Ids and archetype names are part of the line, so they must survive a round
            // trip as well.
            out << std::string(depth * 2, ' ') << child->mName << " #" << child->mId << " [" << child->mArchetype
                << "] " << Json::writeString(compact, tags) << " " << Json::writeString(compact, transform) << " "
                << Json::writeString(compact, components) << "\n"
                << Describe(child, depth + 1);
        }
        return out.str();
    }

};

// The tree mixes a plain object, an archetype instance, components, tags, a non-default transform
// and a helper that must not be saved. Names, ids, tags, transforms and components are all
// compared through Describe.
TEST_F(FactoryTest, SaveAndLoadGiveTheSameTree) {
    GameObject* player = Make("Durvo");
    player->mTag.AddTag("Player");
    player->mTransform.mPosition = glm::vec3(1.25f, -3.0f, 0.1f);
    player->mTransform.SetRotationEuler(glm::vec3(0.1f, 0.2f, 0.3f));
    player->AddComponent<fake::Camera>()->mValue = 42;
    player->AddComponent<Testing>()->testingRandParameter = 5;
    GameObject* helper = Make("EditorHelper", player);
    helper->mTag.AddTag("DontSerialize");
    // This child has no DontSerialize tag of its own; it has to stay out of the file because its
    // parent does.
    Make("HelperChild", helper);
    GameObject* turret = Make("Turret", player);
    turret->mArchetype = "TurretArchetype";
    turret->mTransform.mScale = glm::vec3(0.5f, 2.0f, 3.0f);
    turret->mTransform.Update();
    Make("Marker", turret)->mTag.AddTag("Floor");
    Make("Second");

    testing::internal::CaptureStdout();
    ASSERT_TRUE(Factory::SaveObjects("assets/Levels/Round.json"));
    // Taken before Reload, while the tree that was saved still exists. Afterwards mRoot leads to
    // the loaded tree.
    const std::string expected = Describe(mRoot);
    Reload();
    ASSERT_TRUE(Factory::LoadObjects("assets/Levels/Round.json"));
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(Describe(mRoot), expected);
    EXPECT_EQ(mManager->FindByName("HelperChild"), nullptr);
    // No temporary file may be left beside the level once the save has succeeded.
    EXPECT_FALSE(fs::exists("assets/Levels/Round.json.tmp"));

    const std::string text = ReadFile("assets/Levels/Round.json");
    // The file ends with the closing brace and two newlines, and this pins that ending down
    // exactly.
    EXPECT_EQ(text.substr(text.size() - 3), "}\n\n");
    Json::Value document;
    ASSERT_TRUE(JsonFile::Parse(text, document));
    EXPECT_EQ(document["GameObjects"]["mName"].asString(), "RootOfWorld");
    EXPECT_EQ(document["GameObjects"]["mId"].asUInt(), 0u);
    const Json::Value& playerChildren = document["GameObjects"]["mChildList"][0]["mChildList"];
    ASSERT_EQ(playerChildren.size(), 2u);
    // The unsaved helper leaves a null in the array instead of closing the gap, so Turret stays at
    // index 1 of 2. The load above has already shown that such a null is passed over, since the
    // trees matched.
    EXPECT_TRUE(playerChildren[0].isNull());
    EXPECT_EQ(playerChildren[1]["mName"].asString(), "Turret");
    // The last two keys contain dots and brackets but are plain member names: isMember looks for
    // that exact text and doesn't walk into a nested mLevelMusic object.
    for (const char* key : {"mSkybox", "mUseSkyBox", "mClearColor", "mActualEffect", "mLevelMusic.Name",
                            "mLevelMusic.FadeInOut[1]"}) {
        EXPECT_TRUE(document["LevelSettings"].isMember(key)) << key;
    }
}

TEST_F(FactoryTest, AnEmptyPathMeansTheCurrentLevelFile) {
    // The path is set with backslashes and looked for below with forward slashes, so this also
    // covers the conversion of separators.
    GlobalSettings::Instance()->mCurrentLevel = FilePath("assets\\Levels\\Current.json");
    Make("A");
    ASSERT_TRUE(Factory::SaveObjects());
    EXPECT_TRUE(fs::exists("assets/Levels/Current.json"));
    Reload();
    ASSERT_TRUE(Factory::LoadObjects());
    EXPECT_NE(mManager->FindByName("A"), nullptr);
}

// Shared by several tests. It holds a component on the root, one entry without a name and one with
// an empty name, and ids of 0. Its settings have both a nested mLevelMusic object and a flat
// "mLevelMusic.Name" key, which must not be mixed up, plus mRendererOnly, a key that no handler in
// these tests touches.
const char* const kTestingLevel = R"({
  "GameObjects": {"mName": "RootOfWorld", "mId": 0,
    "mComponentMap": {"Camera": null},
    "mChildList": [
      {"mName": "T", "mId": 0, "mComponentMap": {"Testing": {"testingRandParameter": 5}}},
      {"mId": 0},
      {"mName": "", "mId": 0},
      {"mName": "After", "mId": 0}
    ]},
  "LevelSettings": {"mActualEffect": 5, "mSkybox": "Sky", "mLevelMusic": {"Name": "nested"},
                    "mLevelMusic.Name": "Theme", "mRendererOnly": 3}
})";

// The Testing component prints a line when it awakes, so stdout shows whether and how often that
// happened. The mode is set before LoadObjects because waking is part of the load.
TEST_F(FactoryTest, PlayWakesTheLevelOnceAndEditNever) {
    WriteFile("assets/Levels/T.json", kTestingLevel);
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Factory::LoadObjects("assets/Levels/T.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    Reload();
    GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Factory::LoadObjects("assets/Levels/T.json"));
    // Compared as a whole: a second awakening would print the line twice and fail here.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "im on awaking!!\n");
    // The settings are reached through one shared Instance(), so Play would otherwise stay in
    // force after this point.
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;

    // Unnamed entries are skipped, the following ones read; root components
    // in the file are ignored.
    ASSERT_EQ(mRoot->mChildList.size(), 2u);
    // Four entries less the two without a usable name leave T at index 0 and After at index 1.
    EXPECT_EQ(mRoot->mChildList[1]->mName, "After");
    EXPECT_TRUE(mRoot->mComponentMap.empty());
}

// Settings that were read must come out again on save, including those no handler knows, while a
// handler may replace its own. Here mSkybox is read as "Sky" and saved as "Night", and the other
// values return unchanged.
TEST_F(FactoryTest, LevelSettingsAreKeptAsReadAndHandedToTheirOwners) {
    WriteFile("assets/Levels/T.json", kTestingLevel);
    std::string skybox;
    // The first function receives the settings on load, the second may change them on save before
    // they are written.
    Factory::AddLevelSettingsHandler([&skybox](const Json::Value& settings) { skybox = settings["mSkybox"].asString(); },
                                     [](Json::Value& settings) { settings["mSkybox"] = "Night"; });
    ASSERT_TRUE(Factory::LoadObjects("assets/Levels/T.json"));
    EXPECT_EQ(skybox, "Sky");
    ASSERT_TRUE(Factory::SaveObjects("assets/Levels/T.json"));
    Json::Value document;
    ASSERT_EQ(JsonFile::Read("assets/Levels/T.json", document), JsonReadResult::Ok);
    const Json::Value& settings = document["LevelSettings"];
    EXPECT_EQ(settings["mSkybox"].asString(), "Night");
    EXPECT_EQ(settings["mActualEffect"].asUInt(), 5u);
    EXPECT_EQ(settings["mLevelMusic.Name"].asString(), "Theme");
    // The nested object and the flat key of similar name keep separate values, "nested" and
    // "Theme".
    EXPECT_EQ(settings["mLevelMusic"]["Name"].asString(), "nested");
    EXPECT_EQ(settings["mRendererOnly"].asInt(), 3);
    // The load handler holds a reference to the local skybox, which ends with this test, so the
    // handlers are dropped here.
    Factory::ClearLevelSettingsHandlers();
}

// One unreadable level. mName serves as the file name and as the gtest case name, so it must be
// unique and made of letters, digits or underscores. The pointers refer to string literals, which
// live as long as the program.
struct BrokenCase {
    const char* mName;
    const char* mText;
    const char* mExpected;  // part of the reported line
};

class BrokenLevelTest : public FactoryTest, public ::testing::WithParamInterface<BrokenCase> {};

// Goes through the life of a broken file in order: the load fails with one line of output and
// builds nothing, a save to the same path is refused and leaves the text as it was, and after a
// good load the path can be saved to again.
TEST_P(BrokenLevelTest, IsReportedLoadsNothingAndIsNotSavedOver) {
    const BrokenCase& c = GetParam();
    const std::string path = std::string("assets/Levels/") + c.mName + ".json";
    WriteFile(path, c.mText);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Factory::LoadObjects(path));
    const std::string loadOut = testing::internal::GetCapturedStdout();
    // A single newline means a single line of report. JsonCpp's own parse messages usually run
    // over several lines, so they have to be flattened first.
    EXPECT_EQ(std::count(loadOut.begin(), loadOut.end(), '\n'), 1) << loadOut;
    EXPECT_NE(loadOut.find("ERROR: in file Factory in function LoadObjects: error can't read file " + path),
              std::string::npos)
        << loadOut;
    EXPECT_NE(loadOut.find(c.mExpected), std::string::npos) << loadOut;
    EXPECT_TRUE(mRoot->mChildList.empty());
    // Several cases put a valid object tagged Kept before the faulty entry. Looking it up by tag
    // shows that it wasn't left registered with the manager, which an empty child list alone would
    // not prove.
    EXPECT_TRUE(mManager->FindByTag("Kept").empty());

    testing::internal::CaptureStdout();
    EXPECT_FALSE(Factory::SaveObjects(path));
    const std::string saveOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(saveOut.find("not saving " + path), std::string::npos) << saveOut;
    EXPECT_EQ(ReadFile(path), c.mText);

    // Mended and reloaded, the file may be saved again.
    WriteFile(path, R"({"GameObjects": {"mChildList": [{"mName": "Fixed"}]}})");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Factory::LoadObjects(path));
    // This is the path that was refused above, so the save succeeds only if the good load has
    // lifted the refusal.
    EXPECT_TRUE(Factory::SaveObjects(path));
    testing::internal::GetCapturedStdout();
}

// The first two texts fail in the parser, the third has the wrong kind of document, and most of
// the others hold a value of the wrong type at a named path. WrongId also checks the position: in
// its third line, {"mName": "B", "mId": "seven"}, the opening quote of "seven" is the 23rd
// character, counting from 1. The last case is reported by the name of the object, since the fault
// lies inside component data.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevelTest,
    ::testing::Values(
        BrokenCase{"Truncated", "{\"GameObjects\": {\"mChildList\": [{\"mName\": \"A\",", "Line 1, Column"},
        BrokenCase{"NotJson", "GameObjects", "Line 1, Column 1"},
        BrokenCase{"NotAnObject", "[[1], 2]", "document: expected an object"},
        BrokenCase{"WrongId",
                   "{\"GameObjects\": {\"mChildList\": [\n{\"mName\": \"A\", \"mTag\": [\"Kept\"]},\n"
                   "{\"mName\": \"B\", \"mId\": \"seven\"}]}}",
                   "line 3, column 23, GameObjects.mChildList[1].mId: expected an unsigned number"},
        BrokenCase{"WrongVector",
                   "{\"GameObjects\": {\"mChildList\": [{\"mName\": \"A\", \"mTransform\": "
                   "{\"mPosition\": {\"x\": \"far\"}}}]}}",
                   "GameObjects.mChildList[0].mTransform.mPosition.x: expected a number"},
        BrokenCase{"WrongNestedName",
                   "{\"GameObjects\": {\"mChildList\": [{\"mName\": \"A\", \"mTag\": [\"Kept\"], \"mChildList\": ["
                   "{\"mName\": \"A1\"}, {\"mName\": {\"first\": \"A2\"}, \"mId\": 4}]}]}}",
                   "GameObjects.mChildList[0].mChildList[1].mName: expected a string"},
        BrokenCase{"WrongChildList",
                   "{\"GameObjects\": {\"mChildList\": [{\"mName\": \"A\", \"mTag\": [\"Kept\"]},"
                   "{\"mName\": \"B\", \"mChildList\": {\"mName\": \"C\"}}]}}",
                   "GameObjects.mChildList[1].mChildList: expected an array"},
        BrokenCase{"WrongSettings", "{\"LevelSettings\": {\"mUseSkyBox\": \"yes\"}}",
                   "LevelSettings.mUseSkyBox: expected a boolean"},
        BrokenCase{"WrongComponentValue",
                   "{\"GameObjects\": {\"mChildList\": [{\"mName\": \"A\", \"mTag\": [\"Kept\"]},"
                   "{\"mName\": \"B\", \"mComponentMap\": {\"Testing\": {\"testingRandParameter\": \"x\"}}}]}}",
                   "a component of B holds a value of the wrong type"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.mName; });

// Saved ids should be kept where possible, but they can collide with ids handed out during the
// same load or with each other.
TEST_F(FactoryTest, IdsReadFromAFileStayUniqueWhileItIsBuilt) {
    // "First" has no saved id and so takes one from the counter while the
    // file is read; "Second" then claims the id the counter stood at.
    const uint32_t next = mManager->NextId();
    std::ostringstream text;
    // If next is 10, Second asks for 11 and both Third and Twin ask for 12. Second and Third must
    // get what they ask for, Twin is renumbered with a message, and First and Inner must end up
    // with ids that none of these use.
    text << R"({"GameObjects": {"mChildList": [)"
         << R"({"mName": "First", "mId": 0, "mChildList": [{"mName": "Inner", "mId": 0}]},)"
         << R"({"mName": "Second", "mId": )" << next + 1 << "},"
         << R"({"mName": "Third", "mId": )" << next + 2 << "},"
         << R"({"mName": "Twin", "mId": )" << next + 2 << "}]}}";
    WriteFile("assets/Levels/Ids.json", text.str());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Factory::LoadObjects("assets/Levels/Ids.json"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Twin gets a new id"), std::string::npos) << out;

    std::vector<uint32_t> ids;
    // A std::function rather than auto, so that the lambda can call itself by name. It gathers the
    // ids below an object and leaves out the object's own.
    std::function<void(GameObject*)> collect = [&](GameObject* object) {
        for (GameObject* child : object->mChildList) {
            ids.push_back(child->mId);
            collect(child);
        }
    };
    collect(mRoot);
    // First, Inner, Second, Third and Twin: a renumbered object is still loaded, not dropped.
    ASSERT_EQ(ids.size(), 5u);
    std::sort(ids.begin(), ids.end());
    // After sorting, equal ids stand next to each other, so finding no equal neighbours means that
    // all are different.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(mManager->FindByName("Second")->mId, next + 1);
    EXPECT_EQ(mManager->FindByName("Third")->mId, next + 2);
}

// 4294967295 is the largest uint32_t; a counter set one past it would wrap to 0 and hand out ids
// already in use, such as 1 and 3. Top and High must therefore be renumbered, while the ids drawn
// for Under and New must avoid the small saved ones.
TEST_F(FactoryTest, IdsAtTheTopOfTheRangeAreRenumberedAndNeverShared) {
    WriteFile("assets/Levels/Top.json", R"({"GameObjects": {"mChildList": [
        {"mName": "Top", "mId": 4294967295, "mChildList": [{"mName": "Under", "mId": 0}]},
        {"mName": "One", "mId": 1},
        {"mName": "New", "mId": 0},
        {"mName": "Three", "mId": 3},
        {"mName": "High", "mId": 4294967290}]}})");
    std::vector<uint32_t> ids;
    std::function<void(GameObject*)> collect = [&](GameObject* object) {
        for (GameObject* child : object->mChildList) {
            ids.push_back(child->mId);
            collect(child);
        }
    };
    // The second round reads the file saved by the first, which already holds the new ids, so the
    // renumbering messages are required in round 0 alone.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Factory::LoadObjects("assets/Levels/Top.json"));
        const std::string out = testing::internal::GetCapturedStdout();
        if (round == 0) {
            EXPECT_NE(out.find("Top gets a new id"), std::string::npos) << out;
            EXPECT_NE(out.find("High gets a new id"), std::string::npos) << out;
        }
        ids.clear();
        collect(mRoot);
        ASSERT_EQ(ids.size(), 6u);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
        // The list is sorted, so back() is the largest live id, and the counter has to be strictly
        // above it.
        EXPECT_GT(mManager->NextId(), ids.back()) << "the counter never wraps below a live id";
        EXPECT_LE(ids.back(), ObjectManager::kLargestId);
        EXPECT_EQ(mManager->FindByName("Three")->mId, 3u);
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Factory::SaveObjects("assets/Levels/Top.json"));
        testing::internal::GetCapturedStdout();
        // Clears the tree before the next round loads the file again.
        Reload();
    }
}

// Covers both sides of the nesting limit: a file that is too deep fails with one line instead of
// exhausting the stack, and a tree that is too deep must be refused on save rather than written to
// a file that can't be read back.
TEST_F(FactoryTest, DeepNestingIsRefusedOnLoadAndWhatIsSavedLoadsAgain) {
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    WriteFile("assets/Levels/Deep.json", deep);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Factory::LoadObjects("assets/Levels/Deep.json"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("error can't read file assets/Levels/Deep.json"), std::string::npos) << out;
    EXPECT_EQ(ReadFile("assets/Levels/Deep.json"), deep);

    // A chain of objects nested as deep as a file can bring in: whatever is
    // saved must load again.
    for (int chain : {100, 498, 520}) {
        SCOPED_TRACE(chain);
        Reload();
        GameObject* parent = nullptr;
        // The first link is made with a null parent, and the following ones go under the link
        // before.
        for (int i = 0; i < chain; ++i) parent = Make("Link" + std::to_string(i), parent);
        const std::string path = "assets/Levels/Chain" + std::to_string(chain) + ".json";
        testing::internal::CaptureStdout();
        const bool saved = Factory::SaveObjects(path);
        const std::string saveOut = testing::internal::GetCapturedStdout();
        // Saving is required for the short chain. The longer two may be saved or refused, as long
        // as the outcome is consistent.
        if (chain == 100) {
            EXPECT_TRUE(saved) << saveOut;
        }
        if (!saved) {
            EXPECT_NE(saveOut.find("not saving " + path), std::string::npos) << saveOut;
            // A refused save must not leave a file behind.
            EXPECT_FALSE(FileSystem::Exists(path));
            continue;
        }
        Reload();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(Factory::LoadObjects(path));
        testing::internal::GetCapturedStdout();
        // The innermost link shows that the chain came back to its full depth.
        EXPECT_NE(mManager->FindByName("Link" + std::to_string(chain - 1)), nullptr);
    }
}

// Both messages are compared in full, because a file that can't be opened and a world that can't
// be built are reported differently.
TEST_F(FactoryTest, MissingFilesAndMissingRootsAreReported) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Factory::LoadObjects("assets/Levels/Nowhere.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: in file Factory in function LoadObjects: error can't open file assets/Levels/Nowhere.json\n");

    WriteFile("assets/Levels/T.json", kTestingLevel);
    mManager->DestroyRoot();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Factory::LoadObjects("assets/Levels/T.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: in file Factory in function LoadObjects: error can't create World from Json "
              "assets/Levels/T.json\n");
    // The fixture keeps its own pointer to the root, so it has to take the new one before the tree
    // is used again.
    mRoot = mManager->CreateRoot();

    // A missing file is not protected: saving is how a new level is made.
    Make("New");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Factory::SaveObjects("assets/Levels/Nowhere.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(FactoryTest, SavingOutsideAssetsIsRefused) {
    Make("A");
    // An absolute path, a path that starts with assets/ but climbs out of it, and another relative
    // folder. The second shows that comparing the start of the text isn't enough.
    for (const char* path : {"/tmp/level.json", "assets/../level.json", "other/level.json"}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Factory::SaveObjects(path)) << path;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("refusing to write outside assets/"),
                  std::string::npos);
    }
    // This is where "assets/../level.json" would have ended up.
    EXPECT_FALSE(fs::exists("level.json"));
}

}  // namespace

// A level as large as the threshold (here nested, ten objects under each
// top object) says what it does when its load and its save start and end;
// one object fewer is read and written without a word.
TEST_F(FactoryTest, LargeLevelsSayWhatTheyDoAndHowLongItTook) {
    // The two sizes lie on either side of the limit: the threshold itself counts as large, one
    // less does not.
    for (const std::size_t objects : {Factory::kLargeLevelObjects, Factory::kLargeLevelObjects - 1}) {
        SCOPED_TRACE(objects);
        Json::Value level;
        Json::Value& top = level["GameObjects"]["mChildList"];
        for (std::size_t i = 0; i < objects; ++i) {
            Json::Value object;
            object["mName"] = "Box";
            // With i from 0, objects 0, 11, 22 and so on go to the top and the ten after each go
            // under it. The announced count must include those nested ones, so counting the top
            // list alone would fail.
            if (i % 11 == 0) top.append(object);
            else top[top.size() - 1]["mChildList"].append(object);
        }
        // Written through JsonFile, not Factory, so the file exists without any save having been
        // announced.
        ASSERT_TRUE(JsonFile::Write("assets/Levels/Big.json", level));
        Reload();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Factory::LoadObjects("assets/Levels/Big.json"));
        ASSERT_TRUE(Factory::SaveObjects("assets/Levels/Big.json"));
        const std::string out = testing::internal::GetCapturedStdout();
        if (objects < Factory::kLargeLevelObjects) {
            EXPECT_EQ(out, "");
            continue;
        }
        const std::string count = std::to_string(objects);
        // regex_match has to cover the whole output, so an extra, missing or reordered line fails.
        // The times vary from run to run, and only their form with two decimals is checked.
        EXPECT_TRUE(std::regex_match(out, std::regex("Loading level Big: " + count + " objects\n" +
                                                     "Loaded level Big in [0-9]+\\.[0-9][0-9] s\n" +
                                                     "Saving level Big: " + count + " objects\n" +
                                                     "Saved level Big in [0-9]+\\.[0-9][0-9] s\n")))
            << out;
    }
}
