/*
 * Puts key states straight into InputManager and checks what GlobalSettings::Update makes of them:
 * the engine mode, the overlay flag and the exact run of hook calls. The fixture replaces the
 * engine hooks with recorders that append short names to one list, so order and repetition count
 * as well as presence. A table of cases drives the parameterized test, one row per test. Separate
 * tests cover the right-hand modifiers, a Play request that waits for Update, and TakeChordKeys,
 * which runs before Update to hide a chord's key from the game.
 */
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Rows are filled by position, so the order of the members matters. levelAwake stands last with a
// default, which lets a row leave it out.
struct HotKeyCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* name;
    EngineMode mode;
    bool overlay;
    int key;
    KeyState ctrl;   // state of the left Ctrl key
    KeyState shift;  // state of the left Shift key
    EngineMode expectedMode;
    bool expectedOverlay;
    std::vector<std::string> expectedCalls;
    bool levelAwake = false;  // the loaded level went through its awake pass
};

class HotKeysTest : public ::testing::TestWithParam<HotKeyCase> {
protected:
    void SetUp() override {
        settings = GlobalSettings::Instance();
        *settings = GlobalSettings();
        auto entry = std::make_unique<LevelEntry>();
        entry->mName = "Menu";
        // The current level set below has the same path as this entry, and its file name gives the
        // key "Menu", so the current level is one the list knows.
        entry->mLevelFile.Set("assets/Levels/Menu.json");
        settings->mLevels["Menu"] = std::move(entry);
        settings->mCurrentLevel.Set("assets/Levels/Menu.json");

        EngineHooks& hooks = EngineHooks::Get();
        hooks = EngineHooks();
        // Makes a hook that appends its name to calls. The hook keeps the bare pointer, which is
        // fine for string literals, and it keeps this, so it must not outlive the fixture;
        // TearDown therefore replaces the hooks.
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        hooks.loadLevel = record("load");
        hooks.unloadLevel = record("unload");
        hooks.saveLevel = record("save");
        hooks.awakeAll = record("awake");
        // Answers a question and records nothing, so asking it leaves no trace in calls. It reads
        // the member at call time, which lets a test set levelAwake after SetUp.
        hooks.levelAwake = [this] { return levelAwake; };
        hooks.setupEditorCamera = record("editorCamera");
        hooks.setupGameCameras = record("gameCameras");
        hooks.beginEditorFrame = record("beginEditor");
        hooks.updateEditor = record("updateEditor");
        hooks.renderEditorGui = record("renderEditor");
        hooks.grabMouse = [this](bool grab) { calls.push_back(grab ? "grab" : "release"); };

        // The input manager is shared by the whole process, and a key left Held by another test
        // could complete a chord here.
        InputManager::Instance()->mKeys.clear();
    }
    void TearDown() override {
        EngineHooks::Get() = EngineHooks();
        InputManager::Instance()->mKeys.clear();
    }

    GlobalSettings* settings = nullptr;
    std::vector<std::string> calls;
    bool levelAwake = false;
};

// Only the calls that tell the modes apart are recorded: loading, saving,
// waking, cameras, editor frames and the mouse.
const HotKeyCase kCases[] = {
    {"F5InPlayDoesNothing", EngineMode::Play, false, SDLK_F5, Held, Held, EngineMode::Play, false, {}},
    {"F5InPauseResumesWithoutSaving", EngineMode::Pause, false, SDLK_F5, Held, Held, EngineMode::Play, false,
     {"gameCameras", "grab"}, true},
    // Changing or restarting the level in Pause loads it without waking it.
    {"F5InPauseWakesALevelLoadedThere", EngineMode::Pause, false, SDLK_F5, Held, Held, EngineMode::Play, false,
     {"gameCameras", "awake", "grab"}},
    {"F5InEditSavesAndWakes", EngineMode::Edit, false, SDLK_F5, Held, Held, EngineMode::Play, false,
     {"gameCameras", "save", "awake", "grab"}},
    {"F6InPlayPauses", EngineMode::Play, false, SDLK_F6, Held, Held, EngineMode::Pause, false,
     {"editorCamera", "beginEditor", "release"}},
    {"F6WithOverlayBeginsNoSecondFrame", EngineMode::Play, true, SDLK_F6, Held, Held, EngineMode::Pause, true,
     {"editorCamera", "release"}},
    {"F6InEditDoesNothing", EngineMode::Edit, false, SDLK_F6, Held, Held, EngineMode::Edit, false, {}},
    {"F7InPlayReloadsInEdit", EngineMode::Play, false, SDLK_F7, Held, Held, EngineMode::Edit, false,
     {"editorCamera", "beginEditor", "release", "unload", "load"}},
    {"F7InPauseReloadsInEdit", EngineMode::Pause, false, SDLK_F7, Held, Held, EngineMode::Edit, false,
     {"editorCamera", "release", "unload", "load"}},
    {"F7InEditDoesNothing", EngineMode::Edit, false, SDLK_F7, Held, Held, EngineMode::Edit, false, {}},
    {"F8RestartsInPlay", EngineMode::Play, false, SDLK_F8, Held, Held, EngineMode::Play, false, {"unload", "load"}},
    {"F8ReloadsInEdit", EngineMode::Edit, false, SDLK_F8, Held, Held, EngineMode::Edit, false, {"unload", "load"}},
    {"DInPlayOpensOverlayWithEditorFrame", EngineMode::Play, false, SDLK_d, Held, Held, EngineMode::Play, true,
     {"release", "beginEditor", "updateEditor"}},
    {"DInPlayClosesOverlayAndRenders", EngineMode::Play, true, SDLK_d, Held, Held, EngineMode::Play, false,
     {"grab", "renderEditor"}},
    {"DInEditOnlyFlipsTheFlag", EngineMode::Edit, false, SDLK_d, Held, Held, EngineMode::Edit, true, {"release"}},
    // The editor is drawn in Edit whatever the flag: the pointer stays free.
    {"DInEditNeverGrabsTheMouse", EngineMode::Edit, true, SDLK_d, Held, Held, EngineMode::Edit, false, {"release"}},
    {"DInPauseNeverGrabsTheMouse", EngineMode::Pause, true, SDLK_d, Held, Held, EngineMode::Pause, false,
     {"release"}},
    {"ModifiersPressedThisFrameDoNotCount", EngineMode::Edit, false, SDLK_F5, Pressed, Held, EngineMode::Edit, false,
     {}},
    {"ShiftPressedThisFrameDoesNotCount", EngineMode::Edit, false, SDLK_F5, Held, Pressed, EngineMode::Edit, false,
     {}},
    {"WithoutShiftNothingHappens", EngineMode::Play, false, SDLK_F8, Held, Up, EngineMode::Play, false, {}},
};
} // namespace

TEST_P(HotKeysTest, ActsOnlyWithHeldModifiersAndAPressedKey) {
    const HotKeyCase& c = GetParam();
    settings->mEngineMode = c.mode;
    settings->mEditorOverlay = c.overlay;
    // With F5 in Pause this decides whether "awake" is expected: true gives gameCameras, grab and
    // false gives gameCameras, awake, grab.
    levelAwake = c.levelAwake;
    InputManager* input = InputManager::Instance();
    input->mKeys[SDLK_LCTRL] = c.ctrl;
    input->mKeys[SDLK_LSHIFT] = c.shift;
    // Pressed means the key went down in this frame. The modifiers must already be Held, so a row
    // with Ctrl or Shift at Pressed expects nothing to happen.
    input->mKeys[c.key] = Pressed;

    settings->Update();

    EXPECT_EQ(settings->mEngineMode, c.expectedMode);
    EXPECT_EQ(settings->mEditorOverlay, c.expectedOverlay);
    // Compares the whole list, so an extra, absent or misplaced call fails. F7 in Play must give
    // editorCamera, beginEditor, release, unload, load: the switch to Edit comes before the
    // reload. From Pause the same key gives no beginEditor.
    EXPECT_EQ(calls, c.expectedCalls);
}

// A plain TEST_F on the parameterized fixture: it runs once, has no row, and must not call
// GetParam.
TEST_F(HotKeysTest, RightHandModifiersWorkToo) {
    settings->mEngineMode = EngineMode::Pause;
    InputManager* input = InputManager::Instance();
    input->mKeys[SDLK_RCTRL] = Held;
    input->mKeys[SDLK_RSHIFT] = Held;
    input->mKeys[SDLK_F5] = Pressed;
    settings->Update();
    EXPECT_EQ(settings->mEngineMode, EngineMode::Play);
}

INSTANTIATE_TEST_SUITE_P(Modes, HotKeysTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HotKeyCase>& info) { return info.param.name; });

TEST_F(HotKeysTest, RequestedPlayModeWaitsForTheSettingsUpdate) {
    settings->mEngineMode = EngineMode::Edit;
    // Only leaves a request behind; the mode changes in the next Update.
    settings->RequestPlayMode();
    EXPECT_EQ(settings->mEngineMode, EngineMode::Edit);
    EXPECT_TRUE(calls.empty()) << "nothing is saved or destroyed inside the caller's frame";
    settings->Update();
    EXPECT_EQ(settings->mEngineMode, EngineMode::Play);
    // The same calls, in the same order, as F5 in Edit gives.
    EXPECT_EQ(calls, (std::vector<std::string>{"gameCameras", "save", "awake", "grab"}));
    settings->Update();
    EXPECT_EQ(calls.size(), 4u) << "one request enters Play once";
}

// Ctrl+Shift+D toggles the overlay once and the D never reaches the game:
// not pressed in that frame, not held afterwards, until it is let go.
// Without Shift the D stays a game key.
TEST_F(HotKeysTest, TheOverlayChordsKeyIsTakenFromTheGameUntilLetGo) {
    settings->mEngineMode = EngineMode::Play;
    InputManager* input = InputManager::Instance();
    input->mKeys[SDLK_LCTRL] = Held;
    input->mKeys[SDLK_LSHIFT] = Held;
    input->mKeys[SDLK_d] = Pressed;
    settings->TakeChordKeys();
    // D is hidden from the game before Update runs, yet Update must still act on the chord. The
    // press therefore has to be remembered apart from the key state.
    EXPECT_EQ(input->GetKey(SDLK_d), Up);
    settings->Update();
    EXPECT_TRUE(settings->mEditorOverlay);
    // A second frame with no new press and the modifiers still down: the overlay must stay open
    // and D must stay hidden.
    settings->TakeChordKeys();
    settings->Update();
    EXPECT_TRUE(settings->mEditorOverlay) << "one chord toggles once";
    EXPECT_EQ(input->GetKey(SDLK_d), Up);

    // Ctrl is still Held, so this also shows that Ctrl+D alone is no chord: the new press reaches
    // the game, and the overlay stays as it was.
    input->mKeys[SDLK_LSHIFT] = Up;
    input->mKeys[SDLK_d] = Pressed;
    settings->TakeChordKeys();
    EXPECT_EQ(input->GetKey(SDLK_d), Pressed);
    settings->Update();
    EXPECT_TRUE(settings->mEditorOverlay);
}
