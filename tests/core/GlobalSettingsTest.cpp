/*
 * Runs settings loads and saves end to end: a test writes JSON into a temporary folder, lets the
 * GlobalSettings singleton load it, may change some members, saves, and parses the file again.
 * Loading also fills the WindowSettings and FrameRateController singletons, which outlive a single
 * test, so the fixture puts the settings, the hooks and the window settings back to fresh values
 * first. Many tests check that a save keeps what the load could not use, be it an unknown member,
 * an unreadable level entry or a whole broken file. Others cover the choice of the start level,
 * level changes and the spelling of paths.
 */
#include "core/TempDir.h"
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/WindowSettings.h"

#include <gtest/gtest.h>

namespace {
// In this raw string "\\" is a JSON escape for one backslash, and the two styles of separator are
// mixed. mFirstState says Alpha while the tests expect to start in Menu, so a loader that obeyed
// it would be noticed. "Extra" stands for members the program does not know.
const char* kSettings = R"({
	"Levels": {
		"Menu": {"mFilenameLevel": "assets\\Levels\\Menu.json", "mFilenameAssets": "assets/Levels/MenuAssets.json",
		         "mDescription": "menu", "mPassedLevel": false, "mFutureKey": 3},
		"Alpha": {"mFilenameLevel": "assets\\Levels\\Alpha.json", "mFilenameAssets": "", "mDescription": "", "mPassedLevel": true}
	},
	"mGlobalSettings": {
		"StartEditor": false, "collectedKeys": 4, "mFirstState": "Alpha", "mSomethingNew": [1, 2],
		"editorCam": {"mPosition": {"x": 1, "y": 2, "z": 3}},
		"Audio Settings": {"MasterVolume": 0.5, "MusicVolume": 0.25, "SFXVolume": 1.0, "MasterMute": false, "MusicMute": true, "SFXMute": false, "Extra": "kept"},
		"Resolution Settings": {"mResolutionX": 800.0, "mResolutionY": 600.0, "mFullScreen": false},
		"Frame Rate Controller": {"mFrameRateLimited": true}
	}
})";

class GlobalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = GlobalSettings::Instance();
        *settings = GlobalSettings();
        // Must follow the reset, which also replaces the path. Without it, the test would load and
        // save whatever path a fresh GlobalSettings holds instead of the temporary one.
        settings->mSettingsPath = dir.File("Levels.json");
        // Hooks left from an earlier test would otherwise be called by this one.
        EngineHooks::Get() = EngineHooks();
        *WindowSettings::Instance() = WindowSettings();
    }
    // A test's hook may capture its local variables by reference, as the load counter in the level
    // change test does. Those are gone once the test body ends, so the hooks must go too.
    void TearDown() override { EngineHooks::Get() = EngineHooks(); }

    // Parses the file from disk, so checks see what was really written and not what the singleton
    // holds. EXPECT is used because ASSERT returns without a value and cannot stand in a function
    // that returns one; after a failed read the caller goes on with what root holds.
    Json::Value Saved() {
        Json::Value root;
        EXPECT_EQ(JsonFile::Read(settings->mSettingsPath, root), JsonReadResult::Ok);
        return root;
    }

    // GoogleTest builds a new fixture object for each test, so each test gets a folder of its own.
    TempDir dir;
    GlobalSettings* settings = nullptr;
};
} // namespace

TEST_F(GlobalSettingsTest, LoadReadsEveryBlock) {
    dir.Write("Levels.json", kSettings);
    settings->LoadSettings();
    // StartEditor is false in the text, which selects Play.
    EXPECT_EQ(settings->mEngineMode, EngineMode::Play);
    EXPECT_EQ(settings->mCollectedKeys, 4);
    EXPECT_EQ(WindowSettings::Instance()->mWidth, 800);
    EXPECT_EQ(WindowSettings::Instance()->mHeight, 600);
    EXPECT_FALSE(WindowSettings::Instance()->mFullScreen);
    EXPECT_TRUE(FrameRateController::Instance()->mFrameRateLimited);
    // ASSERT stops here if an entry is absent. The lookups below use operator[], which would
    // insert an empty pointer for an absent name, and the code would then go through it.
    ASSERT_EQ(settings->mLevels.size(), 2u);
    EXPECT_TRUE(settings->mLevels["Alpha"]->mPassedLevel);
    // The text spells this path with '/'; in memory it has the '\' form.
    EXPECT_EQ(settings->mLevels["Menu"]->mAssetsFile.mPath, "assets\\Levels\\MenuAssets.json");
    // "Menu" starts even though "Alpha" sorts first, and mFirstState is never read.
    EXPECT_EQ(settings->mStartLevel.mName, "Menu");
}

TEST_F(GlobalSettingsTest, SaveKeepsUnknownMembersAndWritesFirstState) {
    dir.Write("Levels.json", kSettings);
    settings->LoadSettings();
    settings->mCurrentLevel.Set("assets/Levels/Menu.json");
    settings->mCollectedKeys = 7;
    settings->SaveSettings();

    Json::Value saved = Saved();
    const Json::Value& g = saved["mGlobalSettings"];
    // The first state is written from the current level: "assets/Levels/Menu.json" gives the name
    // Menu, which replaces the Alpha that was loaded.
    EXPECT_EQ(g["mFirstState"].asString(), "Menu");
    EXPECT_EQ(g["collectedKeys"].asInt(), 7);
    EXPECT_EQ(g["Audio Settings"]["Extra"].asString(), "kept");
    EXPECT_EQ(g["editorCam"]["mPosition"]["y"].asInt(), 2);
    EXPECT_EQ(g["Resolution Settings"]["mResolutionX"].asFloat(), 800.0f);
    EXPECT_TRUE(g["Frame Rate Controller"]["mFrameRateLimited"].asBool());
    EXPECT_EQ(saved["Levels"]["Alpha"]["mFilenameLevel"].asString(), "assets\\Levels\\Alpha.json");
    EXPECT_TRUE(saved["Levels"]["Alpha"]["mPassedLevel"].asBool());
}

// By byte value 'B' is 66, 'Z' is 90 and 'a' is 97, so Beta comes first. Ignoring case, or taking
// the order of the file, would give alpha. The entries also show that a level needs no more than
// mFilenameLevel.
TEST_F(GlobalSettingsTest, StartLevelWithoutMenuIsFirstByByteOrder) {
    dir.Write("Levels.json", R"({"Levels": {
        "alpha": {"mFilenameLevel": "assets/Levels/alpha.json"},
        "Zeta": {"mFilenameLevel": "assets/Levels/Zeta.json"},
        "Beta": {"mFilenameLevel": "assets/Levels/Beta.json"}}})");
    settings->LoadSettings();
    EXPECT_EQ(settings->mStartLevel.mName, "Beta");  // capitals sort before small letters
}

TEST_F(GlobalSettingsTest, AbsentBlocksKeepTheDefaults) {
    dir.Write("Levels.json", R"({"mGlobalSettings": {"StartEditor": true}, "Levels": {}})");
    settings->LoadSettings();
    // The text has no resolution block, so the size is still the one a fresh WindowSettings has
    // from SetUp.
    EXPECT_EQ(WindowSettings::Instance()->mWidth, 1920);
    EXPECT_EQ(WindowSettings::Instance()->mHeight, 1080);
    EXPECT_EQ(settings->mEngineMode, EngineMode::Edit);
    EXPECT_TRUE(settings->mStartLevel.mPath.empty());
}

TEST_F(GlobalSettingsTest, BrokenFilesGiveDefaultsAndAreNeverOverwritten) {
    const std::string cases[] = {
        "{ \"mGlobalSettings\": { \"StartEditor\": fal",                     // truncated
        "[1, 2, 3]",                                                          // not an object
        R"({"mGlobalSettings": {"StartEditor": "no"}})",                     // wrong type
        R"({"mGlobalSettings": {"Resolution Settings": {"mResolutionX": "wide"}}})",
        R"({"Levels": ["Menu"]})",
    };
    for (const std::string& text : cases) {
        // Adds the text to any failure message in this round. The settings are then made new, so
        // that nothing a failed load left behind can decide the next case.
        SCOPED_TRACE(text);
        *settings = GlobalSettings();
        settings->mSettingsPath = dir.File("Levels.json");
        dir.Write("Levels.json", text);
        testing::internal::CaptureStdout();
        settings->LoadSettings();
        // After a failed load the save must write nothing. Otherwise the defaults would replace a
        // file the user could still mend; the last check of the loop compares its bytes.
        settings->SaveSettings();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("ERROR: in file GlobalSettings in function LoadSettings: "), std::string::npos) << out;
        EXPECT_EQ(settings->mEngineMode, EngineMode::Edit);
        // One bad value refuses the whole file: no level is listed, and the mode is the default
        // Edit.
        EXPECT_TRUE(settings->mLevels.empty());
        EXPECT_EQ(dir.Read("Levels.json"), text);
    }
}

TEST_F(GlobalSettingsTest, MissingFileSaysSoAndWritesNothing) {
    testing::internal::CaptureStdout();
    settings->LoadSettings();
    settings->SaveSettings();
    const std::string out = testing::internal::GetCapturedStdout();
    // A missing file has its own message, with a different prefix from the one for a file that
    // opens but cannot be used.
    EXPECT_NE(out.find("ERROR: in file Factory in function LoadObjects: error can't open file " + dir.File("Levels.json")),
              std::string::npos);
    // The stream fails to open, which shows that the save did not create the file.
    EXPECT_FALSE(std::ifstream(dir.File("Levels.json")).good());
}

TEST_F(GlobalSettingsTest, ChangeLevelKeepsOnlyTheLastRequestAndTheFirstPrevious) {
    dir.Write("Levels.json", kSettings);
    settings->LoadSettings();
    settings->mCurrentLevel = settings->mStartLevel;
    int loads = 0;
    // Counts loads in place of the real one.
    EngineHooks::Get().loadLevel = [&] { ++loads; };

    settings->ChangeLevel("Alpha");
    settings->ChangeLevel("Menu");
    settings->ChangeLevel("NoSuchLevel");
    // Menu was current at the first request and stays the previous level; had the second request
    // replaced it, this would be Alpha. The next level is Menu, from the last request with a known
    // name, since NoSuchLevel changes nothing.
    EXPECT_EQ(settings->mPreviousLevel.mName, "Menu");
    EXPECT_EQ(settings->mNextLevel.mName, "Menu");

    // Three requests lead to one load, and the flag is cleared afterwards.
    settings->Update();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(settings->mChangeLevel);
}

TEST_F(GlobalSettingsTest, AddedLevelIsSavedUnderItsName) {
    dir.Write("Levels.json", kSettings);
    settings->LoadSettings();
    // AddLevel takes the name from mNewLevelName and not from the path, so the name must be set
    // before each call.
    settings->mNewLevelName = "Fresh";
    settings->AddLevel("assets/Levels/Fresh.json", "assets/Levels/FreshAssets.json");
    settings->mNewLevelName = "Menu";
    settings->AddLevel("assets/Levels/Other.json", "");  // a taken name keeps the old entry
    settings->SaveSettings();
    Json::Value saved = Saved();
    EXPECT_EQ(saved["Levels"]["Fresh"]["mFilenameLevel"].asString(), "assets\\Levels\\Fresh.json");
    EXPECT_FALSE(saved["Levels"]["Fresh"]["mPassedLevel"].asBool());
    EXPECT_EQ(saved["Levels"]["Menu"]["mFilenameLevel"].asString(), "assets\\Levels\\Menu.json");
}

// An entry the program cannot read is left out of the level list but is
// written back as it was read; unknown members of a readable entry survive.
TEST_F(GlobalSettingsTest, UnreadableLevelEntriesAndUnknownMembersSurviveASave) {
    // The refused entries fail in different ways: "Yes" has a string where a bool belongs,
    // "Number" is not an object, and "Paths" has a number for a path.
    dir.Write("Levels.json", R"({"Levels": {
        "Menu": {"mFilenameLevel": "assets/Levels/Menu.json", "mPassedLevel": false, "mFutureKey": [1, "two"]},
        "Yes": {"mFilenameLevel": "assets/Levels/Yes.json", "mDescription": "keep me", "mPassedLevel": "yes"},
        "Number": 5,
        "Paths": {"mFilenameLevel": 12, "mFilenameAssets": "assets/Levels/Assets/PathsAssets.json"}}})");
    // Parsed before the load, so the comparison at the end is between values and does not depend
    // on layout or spacing.
    Json::Value before;
    ASSERT_EQ(JsonFile::Read(settings->mSettingsPath, before), JsonReadResult::Ok);
    testing::internal::CaptureStdout();
    settings->LoadSettings();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(settings->mLevels.size(), 1u) << "only the readable entry is in the list";
    for (const char* name : {"Yes", "Number", "Paths"}) EXPECT_NE(log.find(name), std::string::npos) << name;

    // "Yes" is not in the level list, yet its name counts as taken. A level added under it must
    // not replace the unreadable entry in the file.
    settings->mNewLevelName = "Yes";
    settings->AddLevel("assets/Levels/Other.json", "");
    settings->SaveSettings();
    const Json::Value saved = Saved();
    for (const char* name : {"Yes", "Number", "Paths"}) {
        EXPECT_EQ(saved["Levels"][name], before["Levels"][name]) << name << " is written back as it was read";
    }
    EXPECT_EQ(saved["Levels"]["Menu"]["mFutureKey"], before["Levels"]["Menu"]["mFutureKey"]);
}

// A level file is read, saved over and names the level's progress file: a
// path that leaves assets/Levels/ is refused with one line, and the entry is
// written back as it was for the user to mend.
TEST_F(GlobalSettingsTest, LevelPathsOutsideTheLevelsFolderAreRefused) {
    // One bad path refuses the whole entry, as the fourth case shows with a good level path beside
    // a bad assets path. An empty assets path is allowed, but "assets/Levels/" is refused because
    // it names the folder and no file.
    struct Case {
        const char* level;
        const char* assets;
        bool accepted;
    };
    const Case cases[] = {
        {"assets\\Levels\\Good.json", "assets\\Levels\\Assets\\GoodAssets.json", true},
        {"assets/Levels/Good.json", "", true},
        {"assets/Levels/../../outside/level.json", "assets/Levels/Assets/A.json", false},
        {"assets/Levels/Good.json", "assets\\Levels\\..\\..\\outside\\list.json", false},
        {"assets/Textures/level.json", "", false},
        {"/tmp/level.json", "", false},
        {"outside/level.json", "", false},
        {"assets/Levels/", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " / " + c.assets);
        Json::Value root;
        root["Levels"]["Good"]["mFilenameLevel"] = c.level;
        root["Levels"]["Good"]["mFilenameAssets"] = c.assets;
        // The path used here comes from SetUp or from the round before. The reset that follows
        // replaces it, so it is set again before the load.
        ASSERT_TRUE(JsonFile::Write(settings->mSettingsPath, root));
        *settings = GlobalSettings();
        settings->mSettingsPath = dir.File("Levels.json");
        testing::internal::CaptureStdout();
        settings->LoadSettings();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(settings->mLevels.count("Good"), c.accepted ? 1u : 0u);
        // An accepted entry ends here; the remaining checks concern the refusal message and the
        // unchanged entry.
        if (c.accepted) continue;
        EXPECT_NE(log.find("level \"Good\" names"), std::string::npos) << log;
        EXPECT_NE(log.find("not inside assets/Levels/"), std::string::npos) << log;
        settings->SaveSettings();
        EXPECT_EQ(Saved()["Levels"]["Good"], root["Levels"]["Good"]);
    }
}

// A save writes each level's paths as the file spelled them unless the
// program changed them; a changed one gets the stored '\' form.
TEST_F(GlobalSettingsTest, LevelPathsKeepTheirSpellingUnlessChanged) {
    // The assets path mixes '/' and '\', a spelling that no conversion to a single style could
    // produce. Finding it again after the save shows that the original text was kept.
    dir.Write("Levels.json", R"({"Levels": {
        "Menu": {"mFilenameLevel": "assets/Levels/Missing.json", "mFilenameAssets": "assets/Levels/Assets\\MenuAssets.json"}}})");
    settings->LoadSettings();
    settings->SaveSettings();
    EXPECT_EQ(Saved()["Levels"]["Menu"]["mFilenameLevel"].asString(), "assets/Levels/Missing.json");
    EXPECT_EQ(Saved()["Levels"]["Menu"]["mFilenameAssets"].asString(), "assets/Levels/Assets\\MenuAssets.json");
    // Setting another path drops the kept spelling, so the save writes the converted form.
    settings->mLevels["Menu"]->mLevelFile.Set("assets/Levels/Other.json");
    settings->SaveSettings();
    EXPECT_EQ(Saved()["Levels"]["Menu"]["mFilenameLevel"].asString(), "assets\\Levels\\Other.json");
}
