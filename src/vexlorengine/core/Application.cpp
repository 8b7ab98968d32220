/*
 * Brings the engine up, drives its frames and takes it down, tying otherwise separate managers
 * together through the EngineHooks table. RunMain takes the instance lock, then InitEngine fills
 * the table before it loads the settings, since hooks left empty are skipped without a word. The
 * level is loaded and unloaded through that table, around RunFrameLoop, which goes on until
 * mRunning in GlobalSettings turns false. Most state lives in the singletons; kept here are the GL
 * context and the game's registration callback.
 */
#include "vexlorengine/core/Application.h"

#include "vexlorengine/core/AllocatorSettings.h"
#include "vexlorengine/core/DebugLog.h"
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/LeakCheckSupport.h"
#include "vexlorengine/core/LevelLoader.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/core/SingleInstanceLock.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/audioengine/AudioImplementation.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/audioengine/Bank.h"
#include "vexlorengine/audioengine/Sound.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/editor/EditorGui.h"
#include "vexlorengine/graphics/CameraSetup.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/PhysicsSystem.h"

#include <SDL2/SDL.h>
#include <ctime>
#include <iostream>

namespace {

constexpr Uint32 kUnfocusedAudioTickMs = 10;
SDL_GLContext gContext = nullptr;
// Kept from RunMain because InitEngine takes no argument; it has to be set before InitEngine runs.
std::function<void()> gRegisterGameComponents;

// Also installed as the grabMouse hook. Without a window the cursor and mLockMouse still change;
// just the grab is skipped.
void SetMouseGrab(bool grab) {
    SDL_Window* window = WindowSettings::Instance()->mWindow;
    if (window != nullptr) SDL_SetWindowGrab(window, grab ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(grab ? 0 : 1);
    InputManager::Instance()->mLockMouse = grab;
}

// Has to run before SDL_CreateWindow: SDL picks the window's pixel format from these values, so
// setting them later would not change an existing window.
void SetGLAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Without an effect the cameras draw into the window itself: its depth
    // buffer has the precision of the off-screen target's.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The scene is drawn single-sample: into the window itself without an
    // effect, else into the effects' target. A multisampled window would
    // smooth only the frames without an effect (the picture would change
    // with the effect) and cost a resolve every frame.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

SDL_Window* CreateGameWindow(int width, int height) {
    // A desktop full-screen window takes the desktop's size, whatever width and height say;
    // ApplyWindowMode sets the windowed size later.
    const Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL;
    SetGLAttributes();
    SDL_Window* window =
        SDL_CreateWindow("Rovlet!", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window != nullptr) std::cout << "Window created without multisampling" << std::endl;
    return window;
}

void ApplyWindowMode() {
    WindowSettings* window = WindowSettings::Instance();
    if (window->mFullScreen) {
        SDL_SetWindowFullscreen(window->mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Full screen is left first, so that the size and position below act on a normal window.
    // Centring comes after sizing because it depends on the size.
    SDL_SetWindowFullscreen(window->mWindow, 0);
    SDL_SetWindowSize(window->mWindow, window->mWidth, window->mHeight);
    SDL_SetWindowPosition(window->mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    GraphicsManager::Instance()->Resize(window->mWidth, window->mHeight);
}

// Runs after LoadSettings in InitEngine, so the volumes applied here are those in force once the
// settings were read. Init comes before the calls that need a running audio system.
void StartAudio() {
    AudioImplementation::Instance()->Init();
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    audio->ApplyVolumeSettings();
    audio->LoadBank("Master.bank");
    audio->LoadBank("Master.strings.bank");
}

void PlayLevelMusicIfStarting() {
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    if (audio->mLevelMusic.mStartWithMusic) audio->PlayLevelMusic();
}
} // namespace

// Saves that a kill interrupted leave their temporary files; nothing else
// ever would remove them.
void Application::RemoveStaleTemporaries() {
    const int removed = FileSystem::RemoveStaleTemporaries("assets");
    if (removed > 0)
        std::cout << "Removed " << removed << " temporary file" << (removed == 1 ? "" : "s")
                  << " that interrupted saves left in assets/" << std::endl;
}

int Application::RunMain(const std::function<void()>& registerGameComponents) {
    // Comes first so that the allocations of start-up and of the level load already fall under
    // these settings.
    AllocatorSettings::Apply();
    SingleInstanceLock lock("rovlet_mutex");
    if (!lock.Acquire()) return kAlreadyRunning;
    // Waits for the lock: without it, this could delete the temporary file of a save that another
    // running instance is in the middle of.
    RemoveStaleTemporaries();

    gRegisterGameComponents = registerGameComponents;
    if (!InitEngine()) {
        SDL_Quit();
        return kStartupFailed;
    }

    FrameRateController* frc = FrameRateController::Instance();
    frc->mFrameTime = FrameRateController::kTargetFrameMs;
    SDL_GL_SetSwapInterval(frc->mFrameRateLimited ? 1 : 0);
    // The seed is in whole seconds, so two starts within the same second get the same one. Seeding
    // right before the level load keeps numbers drawn during start-up from shifting those the
    // level draws.
    Random::Seed(static_cast<unsigned>(time(nullptr)));

    EngineHooks::Call(EngineHooks::Get().loadLevel);
    RunFrameLoop();
    // Must precede ShutdownEngine, because the unload hooks reach GraphicsManager and
    // CollisionSystem, which still need to be up.
    EngineHooks::Call(EngineHooks::Get().unloadLevel);
    ShutdownEngine();
    lock.Release();
    return 0;
}

// Returns false when SDL, the window or the GL context cannot be had, which RunMain turns into
// kStartupFailed. A missing controller does not stop the start.
bool Application::InitEngine() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) {
        // No haptic or joystick support must not stop a game that can be played with the keyboard.
        std::cout << "Warning: SDL could not start every subsystem (" << SDL_GetError()
                  << "); trying video alone" << std::endl;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::cout << "ERROR: SDL could not start: " << SDL_GetError() << std::endl;
            return false;
        }
    }
    ComponentRegistry::SetGameRegistration(gRegisterGameComponents);
    RegisterComponents();

    WindowSettings* window = WindowSettings::Instance();
    window->mWindow = CreateGameWindow(window->mWidth, window->mHeight);
    if (window->mWindow == nullptr) {
        std::cout << "ERROR: the window \"Rovlet!\" could not be created: " << SDL_GetError() << std::endl;
        return false;
    }
    // Records the mode the window was created in. ApplyWindowMode reads the field again after the
    // settings are loaded.
    window->mFullScreen = true;

    // Goes before LoadSettings: with readAudioSettings still empty, the audio block could not
    // reach BaseAudioEngine.
    InstallHooks();
    GlobalSettings* settings = GlobalSettings::Instance();
    settings->LoadSettings();
    settings->mNextLevel = settings->mStartLevel;
    settings->mCurrentLevel = settings->mStartLevel;
    settings->mPreviousLevel = FilePath();
    settings->mRunning = true;
    SetMouseGrab(settings->mEngineMode == EngineMode::Play);

    // Creating the context also makes it current, which the GL work from
    // GraphicsManager::Initialize onwards depends on.
    gContext = SDL_GL_CreateContext(window->mWindow);
    if (gContext == nullptr) {
        std::cout << "ERROR: no OpenGL 4.3 core context: " << SDL_GetError() << std::endl;
        return false;
    }

    GraphicsManager::Instance()->Initialize();
    LeakCheckSupport::KeepGraphicsDriversLoaded();

    FrameRateController* frc = FrameRateController::Instance();
    frc->mTime = 0.0;
    frc->mFrameTime = FrameRateController::kTargetFrameMs;
    // Acts on the current context, so it cannot move above SDL_GL_CreateContext. 1 waits for
    // vertical sync, 0 swaps at once.
    SDL_GL_SetSwapInterval(frc->mFrameRateLimited ? 1 : 0);

    CollisionSystem::Instance()->Initialize();
    // Null when no controller is found at index 0.
    InputManager::Instance()->mController = SDL_GameControllerOpen(0);
    DebugLog::Instance();
    StartAudio();
    Random::Seed(static_cast<unsigned>(time(nullptr)));
    // Needs the renderer initialised, as the windowed branch calls its Resize.
    ApplyWindowMode();
    GraphicsManager::Instance()->ShowSplash();
    InitEditorGui(window->mWindow, gContext);
    InstallEditorHooks();
    return true;
}

// The lambdas ask for their singleton when called, so installing them holds no pointers that could
// go stale. beginEditorFrame, updateEditor, renderEditorGui and gamePaused are not set here;
// UpdateFrame and RunFrameLoop cope with them being empty.
void Application::InstallHooks() {
    EngineHooks& hooks = EngineHooks::Get();
    hooks.grabMouse = SetMouseGrab;
    hooks.loadLevel = LoadLevel;
    hooks.unloadLevel = UnloadLevel;
    hooks.saveLevel = SaveLevel;
    hooks.awakeAll = [] { ObjectManager::Instance()->AwakeAll(); };
    hooks.levelAwake = [] { return ObjectManager::Instance()->LevelAwake(); };
    hooks.afterObjectsLoaded = [] { GraphicsManager::Instance()->LevelLoaded(); };
    hooks.beforeLevelUnloaded = [] { GraphicsManager::Instance()->BeginBatchRemoval(); };
    hooks.afterLevelUnloaded = [] { GraphicsManager::Instance()->LevelUnloaded(); };
    hooks.setupEditorCamera = SetupEditorCamera;
    hooks.setupGameCameras = SetupGameCameras;
    hooks.clearColliderLists = [] { CollisionSystem::Instance()->ClearColliders(); };
    hooks.saveCollisionGroups = [] { CollisionSystem::Instance()->ToJson(); };
    hooks.stopAllSound = [] { BaseAudioEngine::Instance()->StopMasterBus(); };
    hooks.playLevelMusicIfStarting = PlayLevelMusicIfStarting;
    hooks.resetPhysicsClock = [] { PhysicsSystem::Instance()->ResetClock(); };
    hooks.setPhysicsEnabled = [](bool enabled) { PhysicsSystem::Instance()->mEnabled = enabled; };
    hooks.readAudioSettings = [](const Json::Value& block) { BaseAudioEngine::Instance()->VolumeSettingsFromJson(block); };
    hooks.writeAudioSettings = [](Json::Value& block) { BaseAudioEngine::Instance()->VolumeSettingsToJson(block); };

    InputManager::Instance()->mResizeHandler = [](int width, int height) {
        GraphicsManager::Instance()->Resize(width, height);
    };

    // The renderer's and the level music's keys of a level's "LevelSettings".
    Factory::AddLevelSettingsHandler(
        [](const Json::Value& settings) { GraphicsManager::Instance()->FromJson(settings); },
        [](Json::Value& settings) { GraphicsManager::Instance()->ToJson(settings); });
    // Both handler pairs work on the same settings block, so their key names must not clash.
    Factory::AddLevelSettingsHandler(
        [](const Json::Value& settings) { BaseAudioEngine::Instance()->LevelMusicFromJson(settings); },
        [](Json::Value& settings) { BaseAudioEngine::Instance()->LevelMusicToJson(settings); });

    // Each factory returns a unique_ptr, so ownership of the new resource passes to the caller.
    ResourceManager* resources = ResourceManager::Instance();
    resources->RegisterKind(ResourceKind::Archetypes,
                            [](const std::string& path) { return std::make_unique<Archetype>(path); });
    resources->RegisterKind(ResourceKind::Banks, [](const std::string& path) { return std::make_unique<Bank>(path); });
    resources->RegisterKind(ResourceKind::Sounds,
                            [](const std::string& path) { return std::make_unique<Sound>(path); });
    resources->SetArchetypeSaver([] {
        // Calls ToJson on every archetype held, with no test here for whether it changed.
        for (auto& entry : ObjectManager::Instance()->mArchetypes) entry.second->ToJson();
    });
}

// mRunning is tested once per pass, so the frame that clears it is still finished, swap included.
void Application::RunFrameLoop() {
    GlobalSettings* settings = GlobalSettings::Instance();
    FrameRateController* frc = FrameRateController::Instance();
    while (settings->mRunning) {
        frc->mFrameStart = SDL_GetTicks();
        // Stays outside the focus test so that input is still polled while the window is
        // unfocused.
        InputManager::Instance()->Update();
        if (settings->mFocused) {
            UpdateFrame();
            GraphicsManager::Instance()->Render();
            // Drawn after Render so that the GUI lies over the scene.
            if (settings->mEngineMode != EngineMode::Play || settings->mEditorOverlay) {
                EngineHooks::Call(EngineHooks::Get().renderEditorGui);
            }
        } else {
            // Without focus the game stands still, but what is heard goes on:
            // fades and timed stops follow the sample clock, so the audio
            // update keeps running, a hundred times a second.
            AudioImplementation::Instance()->Update();
            SDL_Delay(kUnfocusedAudioTickMs);
        }
        // Gives the milliseconds left to wait, 0 for none. With 5, the loop sleeps 5 ms and
        // reports those 5 through AddDelay before the swap.
        const Uint32 delay = frc->MeasureFrame(SDL_GetTicks());
        if (delay > 0) {
            SDL_Delay(delay);
            frc->AddDelay(delay);
        }
        SDL_GL_SwapWindow(WindowSettings::Instance()->mWindow);
        frc->EndFrame(SDL_GetTicks());
    }
}

void Application::UpdateFrame() {
    GlobalSettings* settings = GlobalSettings::Instance();
    InputManager* input = InputManager::Instance();
    settings->TakeChordKeys();
    // Ctrl must already read Held when K reads Pressed; a Ctrl that is itself just Pressed in this
    // frame does not count. The value is overwritten, not added to.
    if ((input->GetKey(SDLK_LCTRL) == Held || input->GetKey(SDLK_RCTRL) == Held) && input->GetKey(SDLK_k) == Pressed) {
        settings->mCollectedKeys = 15;
    }
    // Play without the overlay skips the editor, Play with it runs editor and game in the same
    // frame, and other modes run the editor alone.
    if (settings->mEngineMode != EngineMode::Play || settings->mEditorOverlay) {
        EngineHooks::Call(EngineHooks::Get().beginEditorFrame);
        EngineHooks::Call(EngineHooks::Get().updateEditor);
    }
    if (settings->mEngineMode == EngineMode::Play) {
        // An empty hook counts as not paused, so the game runs normally without a pause menu
        // installed.
        const std::function<bool()>& paused = EngineHooks::Get().gamePaused;
        if (paused && paused()) {
            ObjectManager::Instance()->PausedUpdate();
        } else {
            // Collisions come last so that they work on the positions this frame's physics and
            // object updates produced.
            PhysicsSystem::Instance()->Update();
            ObjectManager::Instance()->Update();
            CollisionSystem::Instance()->Update();
        }
    }
    settings->Update();
    FrameRateController* frc = FrameRateController::Instance();
    // Outside the Play branch, so mTime also advances by mDt while the game is paused or the
    // editor is in use.
    frc->mTime += frc->mDt;
    ObjectManager::Instance()->Refresh();
    // Runs after the objects, so sounds they started or moved are taken up in the same frame.
    // RunFrameLoop makes this call itself when unfocused.
    AudioImplementation::Instance()->Update();
}

void Application::ShutdownEngine() {
    GlobalSettings* settings = GlobalSettings::Instance();
    // Saved while the audio engine is still up, because writeAudioSettings reads the volumes from
    // it.
    settings->SaveSettings();
    settings->mLevels.clear();
    // Banks and sounds are among these resources, so they go before the audio system they belong
    // to is released.
    ResourceManager::Instance()->UnloadAll();
    AudioImplementation::Instance()->Release();
    CollisionSystem::Instance()->Shutdown();

    // GL objects and the GUI go before the context, and the context before
    // the window that holds it.
    ShutdownEditorGui();
    if (gContext != nullptr) SDL_GL_DeleteContext(gContext);
    gContext = nullptr;
    SDL_DestroyWindow(WindowSettings::Instance()->mWindow);
    WindowSettings::Instance()->mWindow = nullptr;

    // Closed late, so the teardown steps above can still write to the log.
    DebugLog::Instance()->Close();
    SDL_Quit();
}
