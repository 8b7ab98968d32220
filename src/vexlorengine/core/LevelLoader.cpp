#include "vexlorengine/core/LevelLoader.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/Manager.h"

#include <SDL2/SDL_video.h>
#include <iostream>

namespace {
const char* const kWindowTitle = "Rovlet!";

// A level path read from Levels.json is written on save: it must stay inside assets/.
bool LevelPathIsWritable(const std::string& path) {
    if (FileSystem::IsSafeAssetPath(path)) return true;
    std::cout << "ERROR: in file LevelLoader in function SaveLevel: refusing to write the level \"" << path
              << "\" outside assets/" << std::endl;
    return false;
}
// An empty level shows nothing: besides the line on standard output, the
// window's title says which level could not be opened.
void ShowLoadResultInTitle(bool loaded) {
    SDL_Window* window = WindowSettings::Instance()->mWindow;
    if (window == nullptr) return;
    const FilePath& level = GlobalSettings::Instance()->mCurrentLevel;
    std::string title = kWindowTitle;
    if (!loaded && level.mPath.empty()) title += " - no level to open (see Levels.json)";
    else if (!loaded)
        title += " - the level " + level.mName + " could not be opened (" + FileSystem::NativePath(level.mPath) + ")";
    SDL_SetWindowTitle(window, title.c_str());
}
} // namespace

void LoadLevel() {
    GlobalSettings* settings = GlobalSettings::Instance();
    EngineHooks& hooks = EngineHooks::Get();

    ResourceManager::Instance()->FromJson(settings->GetCurrentAssetsPath());
    ObjectManager::Instance()->CreateRoot();
    ShowLoadResultInTitle(Factory::LoadObjects());
    EngineHooks::Call(hooks.afterObjectsLoaded);

    if (settings->mEngineMode != EngineMode::Play) {
        EngineHooks::Call(hooks.resetEditor);
        EngineHooks::Call(hooks.setupEditorCamera);
        return;
    }
    EngineHooks::Call(hooks.setupGameCameras);
    EngineHooks::Call(hooks.playLevelMusicIfStarting);
    EngineHooks::Call(hooks.resetPhysicsClock);
}

void UnloadLevel() {
    EngineHooks& hooks = EngineHooks::Get();
    EngineHooks::Call(hooks.clearColliderLists);
    EngineHooks::Call(hooks.beforeLevelUnloaded);
    ObjectManager::Instance()->DestroyRoot();
    EngineHooks::Call(hooks.stopAllSound);
    EngineHooks::Call(hooks.afterLevelUnloaded);
}

void SaveLevel() {
    GlobalSettings* settings = GlobalSettings::Instance();
    const bool saved = LevelPathIsWritable(settings->mCurrentLevel.mPath) && Factory::SaveObjects();
    ResourceManager::Instance()->Save();
    EngineHooks::Call(EngineHooks::Get().saveCollisionGroups);
    // The writer said why a refused save was refused; the line that reports
    // a save must not follow it.
    if (saved) std::cout << "Saving Objects in level: " << settings->mCurrentLevel.mName << std::endl;
    else
        std::cout << "Warning: the level " << settings->mCurrentLevel.mName << " was not saved to "
                  << settings->mCurrentLevel.mPath << std::endl;
}
