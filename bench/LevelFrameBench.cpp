// The frame of the shipped levels "Menu", "Sandbox" and "ShootingMinigame1" (its outlined targets) at 1280x720, against
// a floor frame of the same scene in the same run: the shadow map and the
// first camera's lit models drawn straight into the window, nothing else.
// The ratio says how much the rest of the frame (outline, skybox, the other
// cameras, texts, particles, effects and composite) costs on top of the work
// any picture of the scene needs. Needs a display (Xvfb will do).
#include "SecondsOf.h"
#include "game/GameRegistration.h"
#include "vexlorengine/core/AllocatorSettings.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/PostProcessing.h"

#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool OpenWindow() {
    static const bool open = [] {
        if (std::getenv("DISPLAY") == nullptr) return false;
        AllocatorSettings::Apply();  // as the game starts
        std::filesystem::current_path(std::filesystem::path(ROVLET_SOURCE_DIR));
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_Window* window = SDL_CreateWindow("LevelFrameBench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) return false;
        WindowSettings* settings = WindowSettings::Instance();
        settings->mWindow = window;
        settings->mWidth = kWidth;
        settings->mHeight = kHeight;
        GraphicsManager::Instance()->Initialize();
        GraphicsManager::Instance()->Resize(kWidth, kHeight);
        RegisterEngineComponents();
        RegisterGameComponents();
        return true;
    }();
    return open;
}

// The level as the game shows it: its assets, its objects, its settings, its
// cameras, and a few update passes so that its screens settle.
bool LoadShippedLevel(const std::string& name, int updates = 5) {
    static std::string loaded;
    if (loaded == name) return true;
    if (!loaded.empty()) {
        GraphicsManager::Instance()->BeginBatchRemoval();
        ObjectManager::Instance()->DestroyRoot();
        GraphicsManager::Instance()->LevelUnloaded();
    }
    GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    ResourceManager::Instance()->FromJson("assets/Levels/Assets/" + name + "Assets.json");
    ObjectManager::Instance()->CreateRoot();
    if (!Factory::LoadObjects("assets/Levels/" + name + ".json")) return false;
    GraphicsManager* g = GraphicsManager::Instance();
    g->FromJson(Factory::LevelSettings());
    g->LevelLoaded();
    ObjectManager::Instance()->AwakeAll();
    for (int frame = 0; frame < updates; ++frame) ObjectManager::Instance()->Update();
    loaded = name;
    return true;
}

bool Prepare(benchmark::State& state, const std::string& level) {
    if (!OpenWindow()) {
        state.SkipWithError("no display");
        return false;
    }
    if (!LoadShippedLevel(level)) {
        state.SkipWithError("the level did not load");
        return false;
    }
    return true;
}

void UpdateViews() {
    for (Camera* camera : GraphicsManager::Instance()->mCameraList) camera->UpdateView();
}

void DrawFullFrame(GraphicsManager* g) {
    UpdateViews();
    g->Render();
    glFinish();
}

void DrawFloorFrame(GraphicsManager* g, const Camera* first) {
    UpdateViews();
    if (!g->mLights.empty()) g->RenderShadowPass();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g->DrawRenderables(first->mWorldToCamera, first->mCameraToWindow, first->mDrawList);
    glFinish();
}

const Camera* FirstEnabledCamera(benchmark::State& state) {
    for (const Camera* camera : GraphicsManager::Instance()->mCameraList) {
        if (camera->mEnabled) return camera;
    }
    state.SkipWithError("the level has no enabled camera");
    return nullptr;
}

void FullFrame(benchmark::State& state, const std::string& level) {
    if (!Prepare(state, level)) return;
    GraphicsManager* g = GraphicsManager::Instance();
    for (auto _ : state) DrawFullFrame(g);
}

void FloorFrame(benchmark::State& state, const std::string& level) {
    if (!Prepare(state, level)) return;
    const Camera* first = FirstEnabledCamera(state);
    if (first == nullptr) return;
    GraphicsManager* g = GraphicsManager::Instance();
    for (auto _ : state) DrawFloorFrame(g, first);
}

// The full and the floor frame taken turn about, so both meet the same
// machine: the time reported is the full frame's, "ratio" full over floor.
void FrameAgainstFloor(benchmark::State& state, const std::string& level) {
    if (!Prepare(state, level)) return;
    const Camera* first = FirstEnabledCamera(state);
    if (first == nullptr) return;
    GraphicsManager* g = GraphicsManager::Instance();
    double full = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        floor += SecondsOf([&] { DrawFloorFrame(g, first); });
        const double frame = SecondsOf([&] { DrawFullFrame(g); });
        full += frame;
        state.SetIterationTime(frame);
    }
    state.counters["floor_ms"] = 1000.0 * floor / static_cast<double>(state.iterations());
    state.counters["ratio"] = full / floor;
}

// A change to each shipped level as the game makes it the first time it
// goes there (its resources loaded then, its first frame drawn), timed from
// the unload of the level before to the end of that frame. Resources stay
// loaded for the next levels, as in the game, so the run is made once per
// process: "ratio" is the slowest change over the slowest of the others.
void BM_FirstChangeToEachLevel(benchmark::State& state) {
    if (!OpenWindow()) {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<std::string> levels = {"Menu", "Overworld", "LevelCloset", "Blackboard", "Cinta",
                                             "ShootingMinigame1", "TubeTVLevel", "BossArena", "train"};
    GraphicsManager* g = GraphicsManager::Instance();
    std::vector<double> seconds;
    for (auto _ : state) {
        for (const std::string& level : levels) {
            const double change = SecondsOf([&] {
                if (!LoadShippedLevel(level, 1)) state.SkipWithError("a level did not load");
                DrawFullFrame(g);
            });
            state.counters[level + "_ms"] = 1000.0 * change;
            seconds.push_back(change);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    if (seconds.size() >= 2) state.counters["ratio"] = seconds.back() / seconds[seconds.size() - 2];
}

void BM_MenuFullFrame(benchmark::State& state) { FullFrame(state, "Menu"); }
void BM_MenuFloorFrame(benchmark::State& state) { FloorFrame(state, "Menu"); }
void BM_SandboxFullFrame(benchmark::State& state) { FullFrame(state, "Sandbox"); }
void BM_SandboxFloorFrame(benchmark::State& state) { FloorFrame(state, "Sandbox"); }
void BM_MenuFrameAgainstFloor(benchmark::State& state) { FrameAgainstFloor(state, "Menu"); }
void BM_SandboxFrameAgainstFloor(benchmark::State& state) { FrameAgainstFloor(state, "Sandbox"); }
void BM_ShootingMinigame1FrameAgainstFloor(benchmark::State& state) { FrameAgainstFloor(state, "ShootingMinigame1"); }

}  // namespace

BENCHMARK(BM_FirstChangeToEachLevel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuFloorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandboxFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandboxFloorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuFrameAgainstFloor)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SandboxFrameAgainstFloor)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ShootingMinigame1FrameAgainstFloor)->Unit(benchmark::kMillisecond)->UseManualTime();
