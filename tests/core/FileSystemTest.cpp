#include "core/TempDir.h"
#include "vexlorengine/core/FilePath.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"

#include <gtest/gtest.h>

TEST(FilePathTest, SplitsIntoDirectoryNameAndExtension) {
    struct Case {
        const char* path;
        const char* full;
        const char* directory;
        const char* extension;
        const char* name;
    } cases[] = {
        {"assets/Archetypes/EditorCamera.json", "assets\\Archetypes\\EditorCamera.json", "assets\\Archetypes\\", ".json",
         "EditorCamera"},
        {"Menu", "Menu", "", "", "Menu"},
        {"assets/my.folder/file", "assets\\my.folder\\file", "assets\\my.folder\\", ".folder\\file", "file"},
        {"assets\\Levels/Mixed.json", "assets\\Levels\\Mixed.json", "assets\\Levels\\", ".json", "Mixed"},
    };
    for (const Case& c : cases) {
        FilePath path(c.path);
        EXPECT_EQ(path.mPath, c.full) << c.path;
        EXPECT_EQ(path.mDirectory, c.directory) << c.path;
        EXPECT_EQ(path.mExtension, c.extension) << c.path;
        EXPECT_EQ(path.mName, c.name) << c.path;
    }
}

TEST(FileSystemTest, SafeAssetPaths) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"assets/Levels/Menu.json", true}, {"assets\\Levels\\Menu.json", true},
        {"assets/a..b/x.json", true},       {"/etc/passwd", false},
        {"assets/../x.json", false},        {"assets\\..\\..\\x.json", false},
        {"Levels/Menu.json", false},        {"assets/Levels/..", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileSystem::IsSafeAssetPath(c.path), c.safe) << c.path;
}

TEST(FileSystemTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    dir.Write("level.json", "old");
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.File("level.json"), "new"));
    EXPECT_EQ(dir.Read("level.json"), "new");
    EXPECT_FALSE(FileSystem::Exists(dir.File("level.json.tmp")));
    EXPECT_FALSE(FileSystem::WriteAtomic(dir.File("missing/level.json"), "x"));
}

TEST(JsonFileTest, ReadTellsMissingFromMalformed) {
    TempDir dir;
    Json::Value value;
    EXPECT_EQ(JsonFile::Read(dir.File("none.json"), value), JsonReadResult::CannotOpen);
    dir.Write("bad.json", "{\"a\": [1, 2");
    std::string error;
    EXPECT_EQ(JsonFile::Read(dir.File("bad.json"), value, &error), JsonReadResult::ParseError);
    EXPECT_NE(error.find("Line"), std::string::npos) << error;
    // Backslash paths survive the round trip as stored.
    Json::Value written;
    written["PathFile"] = "assets\\Textures\\a.png";
    ASSERT_TRUE(JsonFile::Write(dir.File("ok.json"), written));
    EXPECT_EQ(dir.Read("ok.json"), "{\n\t\"PathFile\" : \"assets\\\\Textures\\\\a.png\"\n}\n");
    EXPECT_EQ(JsonFile::Read(dir.File("ok.json"), value), JsonReadResult::Ok);
    EXPECT_EQ(value["PathFile"].asString(), "assets\\Textures\\a.png");
}
