/*
 * Exercises path splitting, asset path screening, whole-file reads, atomic replacement, clean-up
 * of leftover temporaries and JSON round trips, mostly against real files. A test that needs a
 * disk makes its own TempDir, puts files there with Write, hands the code full paths from File and
 * looks at the outcome through Read, so no files are shared between tests. The JSON tests build
 * deep nesting with two local helpers, one giving text and one giving a value, and use them on
 * both sides of the reader's and writer's depth limits.
 */
#include "core/TempDir.h"
#include "vexlorengine/core/FilePath.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Both separators are stored as '\', and the directory keeps its trailing one. The third case pins
// what a dot in a folder name does: "assets/my.folder/file" gets the extension ".folder\file",
// while the name is still the part after the last separator.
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

// A path must begin with the assets folder, in either separator style. ".." is refused as a whole
// component only, so "a..b" passes, while "assets/Levels/.." is refused even though it would still
// end inside assets.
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

TEST(FileSystemTest, ReadAllReadsEveryByteOfFilesOfAnyKind) {
    TempDir dir;
    std::string large(200000, 'a');
    // Index 0 becomes a NUL and index 997 becomes 997 % 256 = 229, so the large file holds zero
    // bytes and bytes above 127. A read that went through a C string would come back empty.
    for (std::size_t i = 0; i < large.size(); i += 997) large[i] = static_cast<char>(i % 256);
    // The explicit length 4 is needed: built from the pointer alone, the string would stop at the
    // NUL and hold just "a".
    const std::vector<std::string> contents = {"", "{}", std::string("a\0b\n", 4), large};
    for (const std::string& content : contents) {
        dir.Write("file.json", content);
        // The old text must be replaced, not appended to. The empty file shows it best, since a
        // read that merely left the string alone would give "left over".
        std::string read = "left over";
        ASSERT_TRUE(FileSystem::ReadAll(dir.File("file.json"), read)) << content.size();
        EXPECT_EQ(read, content) << content.size();
    }
    // A file that reports no size is read to its end all the same.
    std::string status;
    ASSERT_TRUE(FileSystem::ReadAll("/proc/self/status", status));
    EXPECT_NE(status.find("Name:"), std::string::npos);
    // Failures leave what the caller held.
    std::string kept = "kept";
    EXPECT_FALSE(FileSystem::ReadAll(dir.File("missing.json"), kept));
    // The folder exists, so this call fails for another reason than the missing file above. Both
    // use the same string, and one check afterwards covers them.
    EXPECT_FALSE(FileSystem::ReadAll(dir.Path(), kept));
    EXPECT_EQ(kept, "kept");
}

TEST(FileSystemTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    dir.Write("level.json", "old");
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.File("level.json"), "new"));
    EXPECT_EQ(dir.Read("level.json"), "new");
    EXPECT_FALSE(FileSystem::Exists(dir.File("level.json.tmp")));
    // The parent folder does not exist: the write reports failure and does not create it.
    EXPECT_FALSE(FileSystem::WriteAtomic(dir.File("missing/level.json"), "x"));
}

TEST(FileSystemTest, APlantedTemporaryIsNeverWrittenThrough) {
    TempDir dir;
    TempDir outside;
    outside.Write("victim.txt", "outside");
    dir.Write("Menu.json", "old");
    // The plain name "Menu.json.tmp" is taken by a link to a file in another folder. Opening that
    // name for writing would follow the link and change victim.txt.
    ASSERT_EQ(symlink(outside.File("victim.txt").c_str(), dir.File("Menu.json.tmp").c_str()), 0);

    ASSERT_TRUE(FileSystem::WriteAtomic(dir.File("Menu.json"), "new"));
    EXPECT_EQ(outside.Read("victim.txt"), "outside");
    struct stat info;
    // lstat looks at the entry itself. stat would follow a link and report the regular file behind
    // it, so the check below could not tell the two apart.
    ASSERT_EQ(lstat(dir.File("Menu.json").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the level must stay a file of its own, not a link";
    EXPECT_EQ(dir.Read("Menu.json"), "new");

    // Nothing but the target and the planted link is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no specified order, so the names are sorted before they
    // are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Menu.json", "Menu.json.tmp"}));
}

// A temporary's name needs a file name, ".tmp." and then exactly three numbers separated by dots,
// with nothing after them. "a.json.tmp.12.3." fails because its third number is empty, and
// ".tmp.1.2.3" because no file name comes first.
TEST(FileSystemTest, TemporaryNamesOfInterruptedSaves) {
    const std::pair<const char*, bool> cases[] = {
        {"LevelCloset.json.tmp.26664.2.3041312080", true},
        {"ColGroups.json.tmp.1.0.7", true},
        {"LevelCloset.json", false},
        {"notes.tmp", false},
        {"a.json.tmp.12.x.3", false},
        {"a.json.tmp.12.3", false},
        {"a.json.tmp.12.3.", false},
        {".tmp.1.2.3", false},
        {"a.json.tmp.1.2.3.bak", false},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(FileSystem::IsWriteTemporaryName(name), expected) << name;
}

TEST(FileSystemTest, StaleTemporariesAreRemovedEverywhereBelowTheFolderAndNothingElse) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("Levels/LevelManager"));
    // One leftover lies at each depth: in Levels, in Levels/LevelManager and in the folder itself.
    const std::vector<std::string> stale = {"Levels/LevelCloset.json.tmp.26664.2.3041312080",
                                            "Levels/LevelManager/Cinta.json.tmp.5.0.9", "ColGroups.json.tmp.7.1.1"};
    const std::vector<std::string> kept = {"Levels/LevelCloset.json", "Levels/notes.tmp", "Levels/a.tmp.1.2"};
    for (const std::string& name : stale) dir.Write(name, "{");
    for (const std::string& name : kept) dir.Write(name, "{}");
    // A link with such a name is not followed: its target stays.
    dir.Write("outside.json", "{}");
    ASSERT_EQ(::symlink(dir.File("outside.json").c_str(), dir.File("Levels/x.json.tmp.1.2.3").c_str()), 0);

    // The link x.json.tmp.1.2.3 also has a matching name, yet the count covers just the three
    // regular files.
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(dir.Path()), 3);
    for (const std::string& name : stale) EXPECT_FALSE(FileSystem::Exists(dir.File(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(FileSystem::Exists(dir.File(name))) << name;
    EXPECT_TRUE(FileSystem::Exists(dir.File("outside.json")));
    // A folder that does not exist counts as nothing to remove; it must not throw.
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(dir.File("missing")), 0);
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
    // The exact bytes are pinned: a tab for indentation, spaces around the colon, each backslash
    // doubled by JSON escaping, and a final newline.
    EXPECT_EQ(dir.Read("ok.json"), "{\n\t\"PathFile\" : \"assets\\\\Textures\\\\a.png\"\n}\n");
    EXPECT_EQ(JsonFile::Read(dir.File("ok.json"), value), JsonReadResult::Ok);
    EXPECT_EQ(value["PathFile"].asString(), "assets\\Textures\\a.png");
}

namespace {
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Starts from one empty array and wraps it depth - 1 times, so NestedValue(3) is [[[]]]. A depth
// below 1 still gives one array. The swap takes over the new outer array without a second deep
// copy.
Json::Value NestedValue(int depth) {
    Json::Value value(Json::arrayValue);
    for (int i = 1; i < depth; ++i) {
        Json::Value outer(Json::arrayValue);
        outer.append(value);
        value.swap(outer);
    }
    return value;
}
}  // namespace

TEST(JsonFileTest, NestingPastTheLimitIsAParseErrorNotAnAbort) {
    TempDir dir;
    // The first depth is the shallowest one the reader must refuse. Jsoncpp throws when its
    // nesting limit is passed, and an exception leaving Read would end the test before the result
    // could be compared.
    for (int depth : {JsonFile::kReadDepth + 1, 2000, 10000}) {
        dir.Write("deep.json", Nested(depth));
        Json::Value value;
        std::string error;
        EXPECT_EQ(JsonFile::Read(dir.File("deep.json"), value, &error), JsonReadResult::ParseError) << depth;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(JsonFileTest, WhatIsWrittenCanBeReadBack) {
    TempDir dir;
    // A scalar counts as one level, and so does an empty array, which is why seven nested arrays
    // measure 7.
    EXPECT_EQ(JsonFile::Depth(Json::Value(3)), 1);
    EXPECT_EQ(JsonFile::Depth(NestedValue(7)), 7);
    ASSERT_TRUE(JsonFile::Write(dir.File("deepest.json"), NestedValue(JsonFile::kMaxDepth)));
    Json::Value read;
    EXPECT_EQ(JsonFile::Read(dir.File("deepest.json"), read), JsonReadResult::Ok);
    EXPECT_EQ(JsonFile::Depth(read), JsonFile::kMaxDepth);

    dir.Write("kept.json", "{}\n");
    testing::internal::CaptureStdout();
    // One level past the writer's limit is refused before the old file is touched: Write returns
    // false, says so on standard output, and kept.json keeps its bytes.
    EXPECT_FALSE(JsonFile::Write(dir.File("kept.json"), NestedValue(JsonFile::kMaxDepth + 1)));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not writing"), std::string::npos) << out;
    EXPECT_EQ(dir.Read("kept.json"), "{}\n");
}

// A float member that overflowed to infinity (or became NaN) must not make a
// saved level that its own reader refuses.
TEST(JsonFileTest, NumbersJsonCannotHoldAreWrittenSoTheFileReadsBack) {
    TempDir dir;
    Json::Value value;
    value["up"] = std::numeric_limits<double>::infinity();
    value["down"] = -std::numeric_limits<double>::infinity();
    value["none"] = std::numeric_limits<double>::quiet_NaN();
    // The same value inside an array checks that the replacement reaches nested values, not just
    // direct members.
    value["list"].append(std::numeric_limits<double>::infinity());
    value["plain"] = 1.5;
    ASSERT_TRUE(JsonFile::Write(dir.File("numbers.json"), value));
    Json::Value read;
    ASSERT_EQ(JsonFile::Read(dir.File("numbers.json"), read), JsonReadResult::Ok);
    // JSON has no notation for infinity or NaN, so infinities become the largest finite double
    // with their sign and NaN becomes 0. The exact comparison also requires enough digits in the
    // text for that double to survive the round trip.
    EXPECT_EQ(read["up"].asDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(read["down"].asDouble(), -std::numeric_limits<double>::max());
    EXPECT_EQ(read["none"].asDouble(), 0.0);
    EXPECT_EQ(read["list"][0].asDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(read["plain"].asDouble(), 1.5);
}
