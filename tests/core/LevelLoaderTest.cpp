/*
 * Checks what SaveLevel prints and what it leaves on disk for a good path, a path that climbs out
 * of assets, and a level whose file failed to load. The hooks and the current level are shared by
 * the whole process, so the fixture resets the first before each test and the second after it.
 */
#include "ecs/TempAssetsFixture.h"
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/LevelLoader.h"
#include "vexlorengine/ecs/Factory.h"

namespace {

class LevelLoaderTest : public TempAssetsTest {
protected:
    void SetUp() override {
        TempAssetsTest::SetUp();
        EngineHooks::Get() = EngineHooks();
    }
    void TearDown() override {
        GlobalSettings::Instance()->mCurrentLevel = FilePath();
        TempAssetsTest::TearDown();
    }
};

}  // namespace

// The line that reports a save comes only after a save that wrote the level;
// a refused one is followed by a line that says it was not saved.
TEST_F(LevelLoaderTest, OnlyASaveThatWroteTheLevelSaysSo) {
    struct Case {
        const char* level;
        const char* refusal;  // empty: the save writes the level
    };
    const Case cases[] = {
        {"assets/Levels/Here.json", ""},
        {"assets/../Here.json", "refusing to write the level"},
        {"assets/Levels/Broken.json", "the file failed to load"},
    };
    // The array is left open, so the text cannot be parsed.
    WriteFile("assets/Levels/Broken.json", "{\"GameObjects\": [");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Make("Box");
        GlobalSettings::Instance()->mCurrentLevel.Set(c.level);
        testing::internal::CaptureStdout();
        // The failed load has to come before the save, as it is the reason for that refusal.
        if (std::string(c.level).find("Broken") != std::string::npos) Factory::LoadObjects();
        SaveLevel();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string name = GlobalSettings::Instance()->mCurrentLevel.mName;
        const bool saved = std::string(c.refusal).empty();
        EXPECT_EQ(out.find("Saving Objects in level: " + name + "\n") != std::string::npos, saved) << out;
        // The opposite of the check above: one of the two lines must appear and the other must
        // not.
        EXPECT_EQ(out.find("Warning: the level " + name + " was not saved to ") != std::string::npos, !saved) << out;
        if (!saved) {
            EXPECT_NE(out.find(c.refusal), std::string::npos) << out;
        }
    }
    EXPECT_TRUE(FileSystem::Exists("assets/Levels/Here.json"));
    // The refused save leaves the broken text as it was, so it can still be repaired by hand.
    EXPECT_EQ(ReadFile("assets/Levels/Broken.json"), "{\"GameObjects\": [");
}
