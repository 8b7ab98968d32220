// The frame of every shipped level at 1280x720, as a player sees it a second
// after the start (the range's outlined targets in ShootingMinigame1), against
// a floor frame of the same scene in the same run: the shadow map and the
// first camera's lit models drawn straight into the window, nothing else.
// The ratio says how much the rest of the frame (outline, skybox, the other
// cameras, texts, particles, effects and composite) costs on top of the work
// any picture of the scene needs. Needs a display (Xvfb will do).
// The levels are played in a temporary copy of assets/, since playing writes
// their progress files. ROVLET_BENCH_PICTURES names a folder that gets each
// level's full frame, to look at.
#include "SecondsOf.h"
#include "game/GameRegistration.h"
#include "game/actors/PointerPosition.h"
#include "vexlorengine/core/AllocatorSettings.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/PhysicsSystem.h"

#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The frame clock of a player at the frame rate the game aims at.
constexpr float kPlayerDt = 1.0f / 60.0f;
// A second of play: the vehicle has settled on the floor and its camera
// behind it.
constexpr int kSettleFrames = 60;
// The levels of the game, in the order a player meets them first.
const char* const kGameLevels[] = {"Menu", "Overworld", "LevelCloset", "Blackboard", "Cinta",
                                   "ShootingMinigame1", "TubeTVLevel", "BossArena", "train"};

// A temporary folder with a copy of the source tree's assets/, removed at exit.
class AssetsCopy {
public:
    bool Enter() {
        std::string pattern = (std::filesystem::temp_directory_path() / "LevelFrameBench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return false;
        mFolder = pattern;
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(ROVLET_SOURCE_DIR) / "assets", mFolder / "assets",
                              std::filesystem::copy_options::recursive, error);
        if (error) return false;
        std::filesystem::current_path(mFolder, error);
        return !error;
    }
    ~AssetsCopy() {
        std::error_code error;
        if (!mFolder.empty()) std::filesystem::remove_all(mFolder, error);
    }

private:
    std::filesystem::path mFolder;
};

bool OpenWindow() {
    static AssetsCopy copy;
    static const bool open = [] {
        if (std::getenv("DISPLAY") == nullptr) return false;
        AllocatorSettings::Apply();  // as the game starts
        if (!copy.Enter()) return false;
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
        // The level's collision groups and archetypes, as the game has them;
        // nothing the bench does may write the groups file back.
        CollisionSystem::Instance()->Initialize();
        CollisionSystem::Instance()->mFileWritable = false;
        ResourceManager::Instance()->RegisterKind(
            ResourceKind::Archetypes, [](const std::string& path) { return std::make_unique<Archetype>(path); });
        // A player who holds the mouse still: the pointer stays where the
        // game centres it, and the turret does not turn.
        PointerPosition::Override() = [] { return glm::ivec2(kWidth / 2, kHeight / 2); };
        return true;
    }();
    return open;
}

// One frame of the game's logic, in the game's order.
void PlayFrame() {
    FrameRateController* clock = FrameRateController::Instance();
    clock->mDt = kPlayerDt;
    PhysicsSystem::Instance()->Update();
    ObjectManager::Instance()->Update();
    CollisionSystem::Instance()->Update();
    clock->mTime += clock->mDt;
    ObjectManager::Instance()->Refresh();
}

// The level as the game shows it: its assets, its objects, its settings, its
// cameras, and frames of play (physics and collisions too) so that the
// vehicle, its camera and the screens settle. Entered again, as after a
// restart: its intro does not play, and the camera is the vehicle's.
bool LoadShippedLevel(const std::string& name, int frames = kSettleFrames) {
    static std::string loaded;
    if (loaded == name) return true;
    if (!loaded.empty()) {
        CollisionSystem::Instance()->ClearColliders();
        GraphicsManager::Instance()->BeginBatchRemoval();
        ObjectManager::Instance()->DestroyRoot();
        GraphicsManager::Instance()->LevelUnloaded();
    }
    GlobalSettings* settings = GlobalSettings::Instance();
    settings->mEngineMode = EngineMode::Play;
    settings->mCurrentLevel = FilePath("assets/Levels/" + name + ".json");
    settings->mPreviousLevel = settings->mCurrentLevel;
    ResourceManager::Instance()->FromJson("assets/Levels/Assets/" + name + "Assets.json");
    ObjectManager::Instance()->CreateRoot();
    if (!Factory::LoadObjects("assets/Levels/" + name + ".json")) return false;
    GraphicsManager* g = GraphicsManager::Instance();
    g->FromJson(Factory::LevelSettings());
    g->LevelLoaded();
    ObjectManager::Instance()->AwakeAll();
    PhysicsSystem::Instance()->ResetClock();
    for (int frame = 0; frame < frames; ++frame) PlayFrame();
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

// Outlined objects whose box's centre lies in the camera's view: the range
// must show its targets for the frame to pay for their outlines.
int OutlinedInView(const Camera* camera) {
    const glm::mat4 worldToWindow = camera->mCameraToWindow * camera->mWorldToCamera;
    int count = 0;
    for (const IRenderable* renderable : camera->mDrawList) {
        glm::vec3 low;
        glm::vec3 high;
        glm::mat4 localToWorld;
        if (!renderable->mVisible || !renderable->IsOutlined() || !renderable->Bounds(low, high, localToWorld)) continue;
        const glm::vec4 clip = worldToWindow * localToWorld * glm::vec4(0.5f * (low + high), 1.0f);
        if (clip.w > 0.0f && glm::all(glm::lessThanEqual(glm::abs(glm::vec3(clip)), glm::vec3(clip.w)))) ++count;
    }
    return count;
}

void SavePicture(const std::string& level) {
    const char* folder = std::getenv("ROVLET_BENCH_PICTURES");
    if (folder == nullptr) return;
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    stbi_flip_vertically_on_write(1);
    const std::string file = (std::filesystem::path(folder) / (level + ".png")).string();
    stbi_write_png(file.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4);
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
    state.counters["outlined"] = OutlinedInView(first);
    SavePicture(level);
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
    const std::vector<std::string> levels(std::begin(kGameLevels), std::end(kGameLevels));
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

}  // namespace

BENCHMARK(BM_FirstChangeToEachLevel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuFloorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandboxFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandboxFloorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {
// BM_<level>FrameAgainstFloor for each shipped level, registered after the
// benchmarks above: the first change to each level must come first in the
// process.
const bool gFramesAgainstFloorRegistered = [] {
    std::vector<std::string> levels(std::begin(kGameLevels), std::end(kGameLevels));
    levels.push_back("Sandbox");
    for (const std::string& level : levels) {
        benchmark::RegisterBenchmark(("BM_" + level + "FrameAgainstFloor").c_str(),
                                     [level](benchmark::State& state) { FrameAgainstFloor(state, level); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    return true;
}();
}  // namespace
