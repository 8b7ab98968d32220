// One frame of a reference scene, pass by pass, at 1280x720: a shadow-casting
// directional light, a perspective game camera over 100 lit models with
// materials on a ground slab (one outlined), a skybox, a wire sphere of debug
// lines, and an orthographic HUD camera with one text. Needs a display (Xvfb
// will do).
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/Text.h"

#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Owns the objects that the benchmarks below draw. They hang from no ObjectManager tree, so
// nothing updates them per frame: transforms and camera views are brought up to date by hand while
// building, and must be again after a change.
class ReferenceScene {
public:
    static ReferenceScene* Get() {
        // Built on the first call and kept for the whole process. A null result is kept too, so a
        // failed start is not retried and each later benchmark is skipped at once.
        static ReferenceScene* sScene = Create();
        return sScene;
    }

    Camera* mGameCamera = nullptr;
    Camera* mHudCamera = nullptr;

private:
    static ReferenceScene* Create() {
        if (std::getenv("DISPLAY") == nullptr) return nullptr;
        std::filesystem::current_path(std::filesystem::path(ROVLET_SOURCE_DIR));
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_Window* window = SDL_CreateWindow("RenderFrameBench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) return nullptr;
        WindowSettings* settings = WindowSettings::Instance();
        settings->mWindow = window;
        settings->mWidth = kWidth;
        settings->mHeight = kHeight;
        GraphicsManager* g = GraphicsManager::Instance();
        // Needs the context that SDL_GL_CreateContext has just made current.
        g->Initialize();
        g->Resize(kWidth, kHeight);

        auto* scene = new ReferenceScene();
        scene->Build();
        return scene;
    }

    GameObject* Object(const std::string& name, uint32_t id, const glm::vec3& position) {
        // The vector owns each object through a pointer, so the raw pointers handed out stay valid
        // when it grows.
        mObjects.push_back(std::make_unique<GameObject>(name));
        GameObject* object = mObjects.back().get();
        object->mId = id;
        object->mTransform.mPosition = position;
        object->mTransform.Update();
        return object;
    }

    // Takes ownership of a component made with new. Initialize runs at once, so callers fill in
    // the fields first, and the owner is in place by then.
    template <class T>
    T* Attach(GameObject* object, T* component) {
        object->InsertComponent(std::unique_ptr<Component>(component));
        component->Initialize();
        return component;
    }

    ModelRenderer* AddModel(uint32_t id, const char* model, const glm::vec3& position, const glm::vec3& scale,
                            const glm::vec3& colour) {
        GameObject* object = Object("Model", id, position);
        object->mTransform.mScale = scale;
        // Object() updated the transform before the scale was known, so it is updated again.
        object->mTransform.Update();
        auto* renderer = new ModelRenderer();
        renderer->mModelName = model;
        renderer->mShaderName = "Phong";
        // The set names cameras that leave the model out, by object id: Build gives the game
        // camera 1 and the HUD camera 2.
        renderer->mCameras.insert(2);   // not on the HUD
        Attach(object, renderer);
        auto* material = new Material();
        material->mAmbient = colour * 0.3f;
        material->mDiffuse = colour;
        material->mSpecular = glm::vec3(0.5f);
        material->mShininess = 16.0f;
        Attach(object, material);
        return renderer;
    }

    void Build() {
        GraphicsManager* g = GraphicsManager::Instance();
        GameObject* game = Object("GameCamera", 1, glm::vec3(0.0f, 20.0f, 40.0f));
        // The angle is in radians and close to atan(20 / 40) = 0.464, so from 20 up and 40 back
        // the camera looks down at about the origin.
        game->mTransform.mQuat = glm::angleAxis(-0.46f, glm::vec3(1.0f, 0.0f, 0.0f));
        game->mTransform.Update();
        mGameCamera = Attach(game, new Camera());
        mGameCamera->UpdateView();

        GameObject* hud = Object("HUDCamera", 2, glm::vec3(0.0f, 0.0f, 10.0f));
        auto* hudCamera = new Camera();
        hudCamera->mCameraType = Camera::Orthographic;
        hudCamera->mSize = 10.0f;
        hudCamera->mPreference = 10;
        hudCamera->mRenderSkyBox = false;
        mHudCamera = Attach(hud, hudCamera);
        mHudCamera->UpdateView();

        GameObject* sun = Object("Sun", 3, glm::vec3(30.0f, 50.0f, 30.0f));
        // The target is twice the sun's position, so the line through both also passes through the
        // origin, the middle of the scene.
        sun->mTransform.LookAt(glm::vec3(60.0f, 100.0f, 60.0f));
        auto* light = new Light();
        light->mFirstLight = true;
        Attach(sun, light);

        AddModel(10, "Cube", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(100.0f, 1.0f, 100.0f), glm::vec3(0.5f, 0.6f, 0.4f));
        // A 10 by 10 grid with a spacing of 4, running from -18 to 18 on x and z. For example i =
        // 55 is column 5, row 5: x = z = 5 * 4 - 18 = 2, an odd index and so a sphere, and the one
        // with the outline. The ids 100 to 199 stay clear of those of the other objects.
        for (int i = 0; i < 100; ++i) {
            const glm::vec3 position(static_cast<float>(i % 10) * 4.0f - 18.0f, 1.0f,
                                     static_cast<float>(i / 10) * 4.0f - 18.0f);
            const glm::vec3 colour(0.3f + 0.07f * static_cast<float>(i % 10), 0.3f, 0.9f - 0.06f * static_cast<float>(i / 10));
            ModelRenderer* r = AddModel(100 + i, i % 2 ? "Sphere" : "Cube", position, glm::vec3(2.0f), colour);
            if (i == 55) {
                r->mOutlineActive = true;
                r->mOutlineColor = glm::vec3(1.0f, 1.0f, 0.0f);
            }
        }

        GameObject* label = Object("Label", 20, glm::vec3(-8.0f, 4.0f, 0.0f));
        auto* text = new Text();
        text->mFontName = "Comic Sans";
        text->lEnglish = "Screws 12 / 40";
        text->mScale = 0.01f;
        text->mColor = glm::vec3(1.0f);
        text->mCameras.insert(1);   // only on the HUD
        Attach(label, text);

        g->mSkybox = "Level1";
        g->LevelLoaded();
        PostProcessing::Instance()->SetEffect(NoEffect);
        // The first frames compile shader variants and touch every texture;
        // they are several times slower than the steady state.
        for (int i = 0; i < 3; ++i) g->Render();
        // Waits for the warm-up frames to finish, so that their work does not run into the first
        // timed iteration.
        glFinish();
    }

    std::vector<std::unique_ptr<GameObject>> mObjects;
};

// The first benchmark to call this pays for building the scene, before its timed loop starts. On
// false the caller must return without entering the loop.
bool Ready(benchmark::State& state) {
    if (ReferenceScene::Get() != nullptr) return true;
    state.SkipWithError("no display or no OpenGL 4.3 core context (run under Xvfb)");
    return false;
}

void PushDebugLines() {
    LineRenderer::Instance()->DrawWireSphere(glm::vec3(0.0f, 3.0f, 0.0f), 3.0f, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

void BM_ShadowPass(benchmark::State& state) {
    if (!Ready(state)) return;
    GraphicsManager* g = GraphicsManager::Instance();
    for (auto _ : state) g->RenderShadowPass();   // ends with glFinish
}
// Wall time is reported because waiting in glFinish for the driver need not show up as CPU time of
// this thread.
BENCHMARK(BM_ShadowPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameCameraPass(benchmark::State& state) {
    if (!Ready(state)) return;
    GraphicsManager* g = GraphicsManager::Instance();
    for (auto _ : state) {
        PushDebugLines();
        g->BeginCameraPasses();
        g->RenderCamera(ReferenceScene::Get()->mGameCamera, 0);
        glFinish();
        // Drops this iteration's sphere, so that the lines do not pile up and make later
        // iterations dearer.
        LineRenderer::Instance()->Clear();
    }
}
BENCHMARK(BM_GameCameraPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HudCameraPass(benchmark::State& state) {
    if (!Ready(state)) return;
    GraphicsManager* g = GraphicsManager::Instance();
    for (auto _ : state) {
        // The HUD comes second, hence index 1 after the game camera's 0.
        g->RenderCamera(ReferenceScene::Get()->mHudCamera, 1);
        glFinish();
    }
}
BENCHMARK(BM_HudCameraPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Composite(benchmark::State& state) {
    if (!Ready(state)) return;
    GraphicsManager* g = GraphicsManager::Instance();
    PostProcessing* post = PostProcessing::Instance();
    post->SetEffect(static_cast<int>(state.range(0)));
    state.SetLabel(PostProcessing::EffectLabel(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // No camera is drawn here: the pass composes what earlier frames left behind, at the
        // latest the warm-up frames in Build, so only the effect's own cost is timed.
        g->ComposeFinal();
        glFinish();
    }
    // PostProcessing is shared by all benchmarks, so the effect is put back for the whole frame
    // measured next.
    post->SetEffect(NoEffect);
}
// Both ends count, giving five runs, one for each effect number from 0 to 4.
BENCHMARK(BM_Composite)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    GraphicsManager* g = GraphicsManager::Instance();
    for (auto _ : state) {
        PushDebugLines();
        g->Render();
        glFinish();
    }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
