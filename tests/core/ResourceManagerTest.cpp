#include "core/TempDir.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/ResourceManager.h"

#include "vexlorengine/core/FileSystem.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A resource that counts its loads and unloads.
struct CountingResource : Resource {
    CountingResource(ResourceKind kind, const std::string& path, std::vector<std::string>* log)
        : Resource(kind, path), mLog(log) {}
    bool Load() override {
        // The name is the file's without folder and extension: assets/Textures/Wall.png is logged
        // as "load Wall".
        mLog->push_back("load " + GetName());
        // Success without opening anything, which lets the tests name assets that do not exist.
        return true;
    }
    bool Unload() override {
        mLog->push_back("unload " + GetName());
        return true;
    }
    std::vector<std::string>* mLog;
};

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir("assets", 0755);
        for (int kind = 0; kind < kResourceKindCount; ++kind) {
            // kind is captured by value because the factory runs long after the loop has moved on.
            manager.RegisterKind(static_cast<ResourceKind>(kind), [this, kind](const std::string& path) {
                return std::make_unique<CountingResource>(static_cast<ResourceKind>(kind), path, &log);
            });
        }
    }
    // The manager is used directly (not the singleton), so every test starts empty.
    ResourceManager manager;
    std::vector<std::string> log;
    TempDir dir;
};
} // namespace

TEST_F(ResourceManagerTest, EverySpellingOfOnePathIsOneResource) {
    manager.Load("assets/Archetypes/EditorCamera.json", ResourceKind::Archetypes);
    // The spellings differ in separators, a leading dot, a doubled slash and a folder entered and
    // left again. The warning names the normalised path whichever one was used.
    for (const char* spelling : {"assets\\Archetypes\\EditorCamera.json", "./assets/Archetypes//EditorCamera.json",
                                 "assets/Models/../Archetypes/./EditorCamera.json"}) {
        testing::internal::CaptureStdout();
        manager.Load(spelling, ResourceKind::Archetypes);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Warning: the resource assets\\Archetypes\\EditorCamera.json is already loaded\n")
            << spelling;
    }
    EXPECT_EQ(log, std::vector<std::string>{"load EditorCamera"});
    ASSERT_EQ(manager.GetMap(ResourceKind::Archetypes).size(), 1u);
    EXPECT_EQ(manager.Find(ResourceKind::Archetypes, "EditorCamera")->mPathFile.mPath,
              "assets\\Archetypes\\EditorCamera.json");
}

TEST_F(ResourceManagerTest, NormalisedPaths) {
    // A ".." removes the segment before it and stays when there is none: in assets/../../a.png the
    // first one cancels assets and the second is kept, giving ..\a.png. A leading slash survives
    // as a backslash.
    const std::pair<const char*, const char*> cases[] = {
        {"assets/Textures/a.png", "assets\\Textures\\a.png"},
        {"assets\\\\Textures\\.\\a.png", "assets\\Textures\\a.png"},
        {"assets/x/y/../../Textures/a.png", "assets\\Textures\\a.png"},
        {"../a.png", "..\\a.png"},
        {"assets/../../a.png", "..\\a.png"},
        {"/abs/a.png", "\\abs\\a.png"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(ResourceManager::NormalisedPath(path), expected) << path;
}

TEST_F(ResourceManagerTest, SharedResourcesOfAnotherListLoadQuietlyAndADoubleEntryIsNamed) {
    dir.Write("first.json", R"({"Textures": [{"PathFile": "assets/Textures/Wall.png"}]})");
    // The raw string passes both backslashes on to JSON, which reads each pair as one. Wall is
    // thus the same path as in the first list and stays quiet, while Floor stands twice in this
    // list and brings the warning.
    dir.Write("second.json", R"({"Textures": [{"PathFile": "assets\\Textures\\Wall.png"},
        {"PathFile": "assets/Textures/Floor.png"}, {"PathFile": "assets/Textures/./Floor.png"}]})");
    testing::internal::CaptureStdout();
    manager.FromJson(dir.File("first.json"));
    manager.FromJson(dir.File("second.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: the asset list " + dir.File("second.json") +
                                                          " names assets\\Textures\\Floor.png more than once\n");
    EXPECT_EQ(log, (std::vector<std::string>{"load Wall", "load Floor"}));
}

TEST_F(ResourceManagerTest, AssetListRoundTripKeepsEveryKindInNameOrder) {
    dir.Write("list.json", R"({
        "Textures": [{"MetaFile": "", "PathFile": "assets/Textures/b.png"}, {"MetaFile": "", "PathFile": "assets/Textures/a.png"}],
        "Models": null,
        "Sounds": [{"MetaFile": "", "PathFile": "assets\\Sounds\\Shot.wav"}],
        "Banks": [] })");
    manager.FromJson(dir.File("list.json"));
    // The list holds null for this kind, so the entry checked below can only come from this load:
    // ToJson writes what the manager holds, not what the list held.
    manager.Load("assets/Models/Cube.fbx", ResourceKind::Models);  // loaded later, e.g. by another level

    // Saving writes inside assets/ only; a scratch assets/ folder stands in.
    const std::string saved = "assets/test-" + std::to_string(::getpid()) + ".json";
    // The process id in the name keeps test processes that share a folder off each other's file.
    ASSERT_TRUE(manager.ToJson(saved));
    Json::Value root;
    ASSERT_EQ(JsonFile::Read(saved, root), JsonReadResult::Ok);
    // Removed before the checks, so a fatal one does not leave the file behind.
    std::remove(saved.c_str());

    ASSERT_EQ(root["Textures"].size(), 2u);
    EXPECT_EQ(root["Textures"][0]["PathFile"].asString(), "assets\\Textures\\a.png");
    EXPECT_EQ(root["Textures"][1]["PathFile"].asString(), "assets\\Textures\\b.png");
    EXPECT_EQ(root["Models"][0]["PathFile"].asString(), "assets\\Models\\Cube.fbx");
    EXPECT_EQ(root["Sounds"][0]["MetaFile"].asString(), "");
    // A kind without resources is written as null, even though the list gave an empty array.
    EXPECT_TRUE(root["Banks"].isNull());
    EXPECT_TRUE(root["Archetypes"].isNull());
}

TEST_F(ResourceManagerTest, UnreadableListLoadsNothingAndIsNotSavedOver) {
    const std::string list = "assets/broken-" + std::to_string(::getpid()) + ".json";
    const std::string text = "{\"Textures\": [{\"PathFile\": \"a.png\"";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // manager reads it.
    std::ofstream(list) << text;
    testing::internal::CaptureStdout();
    manager.FromJson(list);
    // The manager holds nothing after the failed read, so a save here would replace the user's
    // list with an empty one.
    EXPECT_FALSE(manager.ToJson(list));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(log.empty());
    EXPECT_NE(out.find("is not a valid asset list"), std::string::npos) << out;
    std::string after;
    std::ifstream in(list);
    std::getline(in, after);
    EXPECT_EQ(after, text);
    std::remove(list.c_str());
}

TEST_F(ResourceManagerTest, RefusesToWriteOutsideAssets) {
    // The second path begins with assets/ but leaves it again, so looking at the start of the raw
    // path is not enough.
    for (const std::string& path : {dir.File("list.json"), std::string("assets/../list.json")}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(manager.ToJson(path));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("refusing to write"), std::string::npos);
        EXPECT_FALSE(FileSystem::Exists(path));
    }
}

TEST_F(ResourceManagerTest, MissingListSaysSo) {
    testing::internal::CaptureStdout();
    // A list that can't be opened is reported and the call returns normally.
    manager.FromJson(dir.File("none.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: in file ResourceManager in function FromJson: can't open the asset list \"" +
                  dir.File("none.json") + "\"; the level loads without new resources\n");
}

TEST_F(ResourceManagerTest, ShutdownUnloadsKindByKindInNameOrder) {
    manager.Load("assets/Sounds/z.wav", ResourceKind::Sounds);
    manager.Load("assets/Textures/b.png", ResourceKind::Textures);
    manager.Load("assets/Textures/a.png", ResourceKind::Textures);
    manager.Load("assets/Models/m.fbx", ResourceKind::Models);
    // Drops the load lines, so the log below holds unloads alone.
    log.clear();
    manager.UnloadAll();
    // Loaded as z, b, a, m, yet unloaded with textures first, then models, then sounds, by name
    // inside a kind.
    EXPECT_EQ(log, (std::vector<std::string>{"unload a", "unload b", "unload m", "unload z"}));
}

TEST_F(ResourceManagerTest, UnloadRemovesOnlyArchetypes) {
    manager.Load("assets/Archetypes/Mine.json", ResourceKind::Archetypes);
    manager.Unload("Mine");
    EXPECT_EQ(manager.Find(ResourceKind::Archetypes, "Mine"), nullptr);
    testing::internal::CaptureStdout();
    // The name is already gone, so the second call reports it and does no more.
    manager.Unload("Mine");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "The resource Minewas not found\n");
}
