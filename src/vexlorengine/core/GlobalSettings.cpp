/*
 * Reads and writes the settings file and switches engine modes and levels. LoadSettings checks the
 * types of the settings blocks before it copies a value, and mSettingsFileUsable records whether
 * saving may replace the file. ChangeLevel only stores a request; Update first handles a requested
 * Play switch, then the hot keys, and carries out the level change last. Work on levels, cameras,
 * physics and the editor goes through EngineHooks, so the order of the hook calls matters.
 * TakeChordKeys runs before the game logic and leaves its result for UpdateHotKeys.
 */
#include "vexlorengine/core/GlobalSettings.h"

#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/WindowSettings.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_timer.h>
#include <iostream>

namespace {
// A missing member reads as null and passes, so only a member that is present with another type
// counts as an error.
bool IsOptional(const Json::Value& v, bool (Json::Value::*is)() const) { return v.isNull() || (v.*is)(); }

// Every member the program reads must have the type it expects; a wrong
// type would otherwise throw mid-read or give nonsense.
std::string FindTypeError(const Json::Value& root) {
    // JsonCpp refuses a lookup by name in a value that is neither null nor an object, so each
    // block's own type is tested before its members.
    if (!root.isObject()) return "the file is not a JSON object";
    const Json::Value& g = root["mGlobalSettings"];
    if (!IsOptional(g, &Json::Value::isObject)) return "\"mGlobalSettings\" is not an object";
    if (!IsOptional(g["StartEditor"], &Json::Value::isBool)) return "\"StartEditor\" is not a bool";
    // isInt also demands the int range, so asInt in LoadSettings cannot throw on a huge number.
    if (!IsOptional(g["collectedKeys"], &Json::Value::isInt)) return "\"collectedKeys\" is not an integer";
    if (!IsOptional(g["editorCam"], &Json::Value::isObject)) return "\"editorCam\" is not an object";

    const Json::Value& audio = g["Audio Settings"];
    if (!IsOptional(audio, &Json::Value::isObject)) return "\"Audio Settings\" is not an object";
    for (const char* key : {"MasterVolume", "MusicVolume", "SFXVolume"}) {
        if (!IsOptional(audio[key], &Json::Value::isNumeric)) return std::string("\"") + key + "\" is not a number";
    }
    for (const char* key : {"MasterMute", "MusicMute", "SFXMute"}) {
        if (!IsOptional(audio[key], &Json::Value::isBool)) return std::string("\"") + key + "\" is not a bool";
    }
    const Json::Value& resolution = g["Resolution Settings"];
    if (!IsOptional(resolution, &Json::Value::isObject)) return "\"Resolution Settings\" is not an object";
    for (const char* key : {"mResolutionX", "mResolutionY"}) {
        if (!IsOptional(resolution[key], &Json::Value::isNumeric)) return std::string("\"") + key + "\" is not a number";
    }
    if (!IsOptional(resolution["mFullScreen"], &Json::Value::isBool)) return "\"mFullScreen\" is not a bool";
    const Json::Value& frameRate = g["Frame Rate Controller"];
    if (!IsOptional(frameRate, &Json::Value::isObject)) return "\"Frame Rate Controller\" is not an object";
    if (!IsOptional(frameRate["mFrameRateLimited"], &Json::Value::isBool)) return "\"mFrameRateLimited\" is not a bool";

    // Single levels are not checked here: LoadSettings skips a malformed one by itself, whereas an
    // error returned from this function rejects the whole file.
    const Json::Value& levels = root["Levels"];
    if (!IsOptional(levels, &Json::Value::isObject)) return "\"Levels\" is not an object";
    return std::string();
}

// Level files are read and written, and name the level's progress file:
// they must lie below assets/Levels/ (an empty path names no file).
bool IsLevelFolderPath(const std::string& path) {
    if (path.empty()) return true;
    const std::string native = FileSystem::NativePath(path);
    const std::string folder = "assets/Levels/";
    // The size test refuses the bare folder name, and IsSafeAssetPath refuses
    // "assets/Levels/../x", which the prefix test alone would let through.
    return FileSystem::IsSafeAssetPath(native) && native.size() > folder.size() && native.rfind(folder, 0) == 0;
}

// The first of the entry's two paths that leaves assets/Levels/, or empty.
std::string PathOutsideLevels(const LevelEntry& entry) {
    if (!IsLevelFolderPath(entry.mLevelFile.mPath)) return entry.mLevelFile.mPath;
    if (!IsLevelFolderPath(entry.mAssetsFile.mPath)) return entry.mAssetsFile.mPath;
    return std::string();
}

// Held begins one input update after Pressed, so a modifier going down in the same update as the
// letter does not count yet.
bool HeldPair(InputManager* input, int a, int b) { return input->GetKey(a) == Held || input->GetKey(b) == Held; }
} // namespace

GlobalSettings* GlobalSettings::Instance() {
    static GlobalSettings settings;
    return &settings;
}

void GlobalSettings::LoadSettings() {
    // Cleared first, so every early return below leaves saving switched off.
    mSettingsFileUsable = false;
    Json::Value root;
    std::string parseError;
    const JsonReadResult result = JsonFile::Read(mSettingsPath, root, &parseError);
    if (result == JsonReadResult::CannotOpen) {
        std::cout << "ERROR: in file Factory in function LoadObjects: error can't open file " << mSettingsPath
                  << std::endl;
        return;
    }
    if (result == JsonReadResult::ParseError) {
        std::cout << "ERROR: in file GlobalSettings in function LoadSettings: " << mSettingsPath
                  << " is not valid JSON (" << parseError << "); starting with defaults and leaving the file as it is"
                  << std::endl;
        return;
    }
    const std::string typeError = FindTypeError(root);
    if (!typeError.empty()) {
        std::cout << "ERROR: in file GlobalSettings in function LoadSettings: " << mSettingsPath << ": " << typeError
                  << "; starting with defaults and leaving the file as it is" << std::endl;
        return;
    }

    Json::Value& g = root["mGlobalSettings"];
    // Absent members are null here, and null converts to false or 0: a file without StartEditor
    // starts in Play, whatever the member's default says.
    mStartEditor = g["StartEditor"].asBool();
    mEditorCam = g["editorCam"];
    mAudioSettings = g["Audio Settings"];
    if (EngineHooks::Get().readAudioSettings) EngineHooks::Get().readAudioSettings(mAudioSettings);
    mResolutionSettings = g["Resolution Settings"];
    WindowSettings::Instance()->FromJson(mResolutionSettings);
    mFrameRateSettings = g["Frame Rate Controller"];
    FrameRateController::Instance()->mFrameRateLimited = mFrameRateSettings["mFrameRateLimited"].asBool();
    mCollectedKeys = g["collectedKeys"].asInt();
    if (!mStartEditor) mEngineMode = EngineMode::Play;

    mLevels.clear();
    mUnreadLevels = Json::Value(Json::objectValue);
    const Json::Value& levels = root["Levels"];
    for (const std::string& name : levels.getMemberNames()) {
        auto entry = std::make_unique<LevelEntry>();
        entry->mName = name;
        if (!entry->FromJson(levels)) {
            std::cout << "ERROR: in file GlobalSettings in function LoadSettings: level \"" << name
                      << "\" is malformed and was skipped; the file keeps it as it is" << std::endl;
            // The entry's raw JSON is kept for SaveSettings, which builds the file anew and would
            // otherwise drop the level.
            mUnreadLevels[name] = levels[name];
            continue;
        }
        const std::string outside = PathOutsideLevels(*entry);
        if (!outside.empty()) {
            std::cout << "ERROR: in file GlobalSettings in function LoadSettings: level \"" << name << "\" names \""
                      << outside << "\", which is not inside assets/Levels/; the level was skipped and the file keeps it"
                      << std::endl;
            mUnreadLevels[name] = levels[name];
            continue;
        }
        mLevels[name] = std::move(entry);
    }
    mSettingsFileUsable = true;
    ChooseStartLevel();
}

// Prefers a "Menu" entry that names a level file, then the first entry in the map's name order.
// With no levels mStartLevel keeps its value.
void GlobalSettings::ChooseStartLevel() {
    auto menu = mLevels.find("Menu");
    if (menu != mLevels.end() && !menu->second->mLevelFile.mPath.empty()) {
        mStartLevel = menu->second->mLevelFile;
        return;
    }
    if (mLevels.empty()) {
        std::cout << "ERROR: in file GlobalSettings in function LoadSettings: the level list of " << mSettingsPath
                  << " is empty; starting with an empty level" << std::endl;
        return;
    }
    mStartLevel = mLevels.begin()->second->mLevelFile;
    std::cout << "Warning: the level list has no level \"Menu\"; starting with \"" << mLevels.begin()->first << "\""
              << std::endl;
}

void GlobalSettings::SaveSettings() {
    if (!mSettingsFileUsable) {
        std::cout << "Warning: " << mSettingsPath
                  << " was not read at start-up, so it is not written (mend the file and start again)" << std::endl;
        return;
    }
    // Built from nothing, so a new setting has to be added here to reach the file. The frame-rate
    // block starts from the copy LoadSettings kept, so members the program does not know survive.
    Json::Value root;
    Json::Value& g = root["mGlobalSettings"];
    g["StartEditor"] = mStartEditor;
    g["collectedKeys"] = mCollectedKeys;
    g["mFirstState"] = mCurrentLevel.mName;
    g["editorCam"] = mEditorCam;
    if (EngineHooks::Get().writeAudioSettings) EngineHooks::Get().writeAudioSettings(mAudioSettings);
    g["Audio Settings"] = mAudioSettings;
    WindowSettings::Instance()->ToJson(mResolutionSettings);
    g["Resolution Settings"] = mResolutionSettings;
    FrameRateController::Instance()->ToJson(mFrameRateSettings);
    g["Frame Rate Controller"] = mFrameRateSettings;

    Json::Value& levels = root["Levels"];
    for (const auto& entry : mLevels) entry.second->ToJson(levels);
    for (const std::string& name : mUnreadLevels.getMemberNames()) {
        if (mLevels.count(name) == 0) levels[name] = mUnreadLevels[name];
    }

    if (!JsonFile::Write(mSettingsPath, root)) {
        std::cout << "ERROR: in file Factory in function SaveObjects: error can't open file " << mSettingsPath
                  << std::endl;
    }
}

void GlobalSettings::SaveProgress() {
    if (mSettingsFileUsable) SaveSettings();
}

// The lookup uses the current file's mName as the key, so a level's name in the list has to equal
// the mName of its level file; otherwise the result is null, as it is before a listed level is
// current.
LevelEntry* GlobalSettings::GetCurrentLevel() {
    auto it = mLevels.find(mCurrentLevel.mName);
    return it == mLevels.end() ? nullptr : it->second.get();
}

std::string GlobalSettings::GetCurrentAssetsPath() {
    LevelEntry* entry = GetCurrentLevel();
    return entry ? entry->mAssetsFile.mPath : std::string();
}

// An unknown name is ignored. Nothing is loaded here: the old level stays current until Update,
// and of two requests in one frame the later one wins.
void GlobalSettings::ChangeLevel(const std::string& name) {
    auto it = mLevels.find(name);
    if (it == mLevels.end()) return;
    mNextLevel = it->second->mLevelFile;
    mPreviousLevel = mCurrentLevel;
    mChangeLevel = true;
}

void GlobalSettings::RestartLevel() {
    ChangeLevel(mCurrentLevel.mName);
    EngineHooks::Call(EngineHooks::Get().resetPhysicsClock);
}

// Takes the name and description from the new-level fields and does nothing when the name is in
// use. Unread names count as well, because SaveSettings would prefer the new entry and lose the
// kept one.
void GlobalSettings::AddLevel(const std::string& levelFile, const std::string& assetsFile) {
    if (mLevels.count(mNewLevelName) != 0 || mUnreadLevels.isMember(mNewLevelName)) return;
    auto entry = std::make_unique<LevelEntry>();
    entry->mPassedLevel = false;
    entry->mName = mNewLevelName;
    entry->mDescription = mNewLevelDescription;
    entry->mLevelFile.Set(levelFile);
    entry->mAssetsFile.Set(assetsFile);
    mLevels[mNewLevelName] = std::move(entry);
}

void GlobalSettings::RequestPlayMode() { mPlayModeRequested = true; }

void GlobalSettings::Update() {
    if (mPlayModeRequested) {
        mPlayModeRequested = false;
        if (mEngineMode != EngineMode::Play) EnterPlayMode();
    }
    UpdateHotKeys();
    // Last, so a change asked for by F7 or F8 above is done in this same call.
    if (mChangeLevel) CarryOutLevelChange();
}

void GlobalSettings::CarryOutLevelChange() {
    EngineHooks& hooks = EngineHooks::Get();
    EngineHooks::Call(hooks.unloadLevel);
    // The unload hook still sees the old level as current and the load hook the new one, so this
    // assignment has to stay between them.
    mCurrentLevel = mNextLevel;
    EngineHooks::Call(hooks.loadLevel);
    EngineHooks::Call(hooks.resetPhysicsClock);
    mChangeLevel = false;
}

// Setting D to Up hides it for as long as it is down: the next AdvanceStates leaves Up alone and
// HandleEvent ignores repeats. The flag then tells UpdateHotKeys that the chord was pressed.
void GlobalSettings::TakeChordKeys() {
    InputManager* input = InputManager::Instance();
    const bool modifiers = HeldPair(input, SDLK_LCTRL, SDLK_RCTRL) && HeldPair(input, SDLK_LSHIFT, SDLK_RSHIFT);
    if (!modifiers || input->GetKey(SDLK_d) != Pressed) return;
    // Up stays until the key's next event, so the game does not see it held either.
    input->GetKey(SDLK_d) = Up;
    mOverlayChordTaken = true;
}

void GlobalSettings::UpdateHotKeys() {
    InputManager* input = InputManager::Instance();
    const bool modifiers = HeldPair(input, SDLK_LCTRL, SDLK_RCTRL) && HeldPair(input, SDLK_LSHIFT, SDLK_RSHIFT);
    // The flag covers a D already hidden by TakeChordKeys, the direct test one that was not. The
    // flag is cleared at once so that one press toggles once.
    const bool overlayChord = mOverlayChordTaken || (modifiers && input->GetKey(SDLK_d) == Pressed);
    mOverlayChordTaken = false;
    if (overlayChord) ToggleEditorOverlay();
    if (!modifiers) return;
    EngineHooks& hooks = EngineHooks::Get();

    // These tests run in sequence on the current mode, so F5 and F6 pressed in one update enter
    // Play and then Pause.
    if (input->GetKey(SDLK_F5) == Pressed && mEngineMode != EngineMode::Play) {
        EnterPlayMode();
    }
    if (input->GetKey(SDLK_F6) == Pressed && mEngineMode == EngineMode::Play) {
        mEngineMode = EngineMode::Pause;
        EngineHooks::Call(hooks.setupEditorCamera);
        EngineHooks::Call(hooks.setPhysicsEnabled, false);
        if (!mEditorOverlay) EngineHooks::Call(hooks.beginEditorFrame);
        EngineHooks::Call(hooks.grabMouse, false);
    }
    if (input->GetKey(SDLK_F7) == Pressed && mEngineMode != EngineMode::Edit) {
        // Worked out before mEngineMode changes below. Only Play without the overlay has no editor
        // frame yet; from Pause the value is true.
        const bool editorFrameBegun = mEngineMode != EngineMode::Play || mEditorOverlay;
        ChangeLevel(mCurrentLevel.mName);
        mEngineMode = EngineMode::Edit;
        EngineHooks::Call(hooks.setupEditorCamera);
        if (!editorFrameBegun) EngineHooks::Call(hooks.beginEditorFrame);
        EngineHooks::Call(hooks.grabMouse, false);
    }
    if (input->GetKey(SDLK_F8) == Pressed) {
        RestartLevel();
    }
}

void GlobalSettings::ToggleEditorOverlay() {
    EngineHooks& hooks = EngineHooks::Get();
    mEditorOverlay = !mEditorOverlay;
    // The editor is drawn in every mode but Play without the overlay, and
    // it needs a free pointer.
    EngineHooks::Call(hooks.grabMouse, mEngineMode == EngineMode::Play && !mEditorOverlay);
    if (mEngineMode != EngineMode::Play) return;
    if (mEditorOverlay) {
        EngineHooks::Call(hooks.beginEditorFrame);
        EngineHooks::Call(hooks.updateEditor);
    } else {
        EngineHooks::Call(hooks.renderEditorGui);
    }
}

void GlobalSettings::EnterPlayMode() {
    EngineHooks& hooks = EngineHooks::Get();
    mEditorOverlay = false;
    EngineHooks::Call(hooks.setupGameCameras);
    EngineHooks::Call(hooks.playLevelMusicIfStarting);
    // Has to run before mEngineMode is overwritten. From Pause nothing is saved, so the state of a
    // running game does not reach the level file.
    if (mEngineMode == EngineMode::Edit) EngineHooks::Call(hooks.saveLevel);
    // A level changed or restarted in Pause was loaded without its awake
    // pass; one already woken keeps its running state.
    if (!hooks.levelAwake || !hooks.levelAwake()) EngineHooks::Call(hooks.awakeAll);
    mEngineMode = EngineMode::Play;
    EngineHooks::Call(hooks.grabMouse, true);
    EngineHooks::Call(hooks.endEditorFrame);
    EngineHooks::Call(hooks.destroyEditor);
    // Restarts the frame's measurement, so the time spent saving and waking the level is not part
    // of the next step.
    FrameRateController::Instance()->mFrameStart = SDL_GetTicks();
    EngineHooks::Call(hooks.resetPhysicsClock);
    EngineHooks::Call(hooks.setPhysicsEnabled, true);
}
