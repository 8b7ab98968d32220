#pragma once
/*
 * GlobalSettings: what outlives a level. The engine mode, the level list
 * with the current, next, start and previous levels, the collected keys,
 * the focus, running and overlay flags, and the blocks of
 * "assets/Levels/Levels.json", read at start-up and written at shutdown.
 * Level changes are requested here and carried out at the end of the
 * frame's settings update.
 */
#include "vexlorengine/core/EngineMode.h"
#include "vexlorengine/core/FilePath.h"
#include "vexlorengine/core/LevelEntry.h"

#include <json/json.h>
#include <map>
#include <memory>
#include <string>

class GlobalSettings {
public:
    static GlobalSettings* Instance();

    void LoadSettings();
    void SaveSettings();
    // The settings file written at once when the keys or the passed levels
    // change, so a kill or a power cut loses none of them; nothing when the
    // file was not read (shutdown says why).
    void SaveProgress();

    LevelEntry* GetCurrentLevel();
    std::string GetCurrentAssetsPath();
    void ChangeLevel(const std::string& name);
    void RestartLevel();
    void AddLevel(const std::string& levelFile, const std::string& assetsFile);
    void Update();
    void EnterPlayMode();
    // For callers inside an editor frame (the editor's Play command): the
    // switch waits for the frame's settings update, where nothing that is
    // still running can be destroyed under it.
    void RequestPlayMode();

    bool mStartEditor = true;
    Json::Value mEditorCam;
    Json::Value mAudioSettings;
    Json::Value mResolutionSettings;
    Json::Value mFrameRateSettings;
    int mCollectedKeys = 0;
    bool mFocused = true;
    bool mChangeLevel = false;
    bool mEditorOverlay = false;
    FilePath mCurrentLevel;
    FilePath mNextLevel;
    FilePath mStartLevel;
    FilePath mPreviousLevel;
    bool mRunning = false;
    EngineMode mEngineMode = EngineMode::Edit;
    std::map<std::string, std::unique_ptr<LevelEntry>> mLevels;
    // Level entries the program could not read, by name, as the file holds
    // them: they are written back unchanged for the user to mend.
    Json::Value mUnreadLevels{Json::objectValue};
    std::string mSettingsPath = "assets/Levels/Levels.json";

    // The name and description typed in the editor's new-level window.
    std::string mNewLevelName = "Name";
    std::string mNewLevelDescription = "Description";

    // False when the settings file was missing, unreadable or malformed: the
    // user's file is then not overwritten at shutdown.
    bool mSettingsFileUsable = false;
    bool mPlayModeRequested = false;

    // Run right after the input update, before any logic: a hot-key chord's
    // key that is also a game key (D drives and moves menus) is taken from
    // the game until it is let go, and acted on by the hot keys instead.
    void TakeChordKeys();

private:
    bool mOverlayChordTaken = false;

    void ChooseStartLevel();
    void UpdateHotKeys();
    void ToggleEditorOverlay();
    void CarryOutLevelChange();
};
