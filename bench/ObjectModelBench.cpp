// Level load, save and the update pass over generated levels, with the bare
// JSON parse of the same file as the floor a load cannot go below.
#include "SecondsOf.h"
#include "vexlorengine/core/AllocatorSettings.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/Testing.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/ColliderShape.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stand-ins for typical game components: a few vectors, numbers and flags
// read and written through the usual JSON forms.
class BenchMotion : public Component {
    VEXLOR_COMPONENT(BenchMotion, Component)

public:
    void Update() override {
        mOwner->mTransform.mPosition += mVelocity * 0.016f;
        mOwner->mTransform.Update();
    }
    void ToJson(Json::Value& value) override {
        JsonWriteVec3(mVelocity, value["mVelocity"]);
        value["mSpeed"] = mSpeed;
        value["mLoop"] = mLoop;
    }
    void FromJson(Json::Value& value) override {
        JsonReadVec3(mVelocity, value["mVelocity"]);
        mSpeed = value["mSpeed"].asFloat();
        mLoop = value["mLoop"].asBool();
    }
    glm::vec3 mVelocity{0.0f};
    float mSpeed = 1.0f;
    bool mLoop = false;
};

class BenchLabel : public Component {
    VEXLOR_COMPONENT(BenchLabel, Component)

public:
    void ToJson(Json::Value& value) override {
        value["mText"] = mText;
        JsonWriteVec3(mColor, value["mColor"]);
    }
    void FromJson(Json::Value& value) override {
        mText = value["mText"].asString();
        JsonReadVec3(mColor, value["mColor"]);
    }
    std::string mText;
    glm::vec3 mColor{1.0f};
};

// A renderable that draws nothing: it joins and leaves the renderer's lists
// as a model renderer does, without a graphics context.
class BenchDrawn : public IRenderable {
    VEXLOR_COMPONENT(BenchDrawn, IRenderable)

public:
    void ToJson(Json::Value& value) override { CamerasToJson(value); }
    void FromJson(Json::Value& value) override { CamerasFromJson(value); }
};

// The two forms of level: the benchmark's own and one shaped like the
// shipped levels.
enum class Form { Bench, GameLike };

std::string LevelPath(int count, Form form = Form::Bench) {
    return std::string("assets/Levels/") + (form == Form::Bench ? "Bench" : "GameLike") + std::to_string(count) + ".json";
}

// count objects: groups of one parent with nine children, every object with
// Testing, BenchMotion and BenchLabel, every tenth tagged, seven in ten
// drawn; two cameras, as a game level's view and HUD.
void BuildLevel(int count) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    for (const char* name : {"BenchCamera", "BenchHudCamera"}) manager->CreateObject(name, nullptr)->AddComponent<Camera>();
    GameObject* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject* object = manager->CreateObject("Object" + std::to_string(i), i % 10 == 0 ? nullptr : parent);
        if (i % 10 == 0) {
            parent = object;
            object->mTag.AddTag("Group");
        }
        object->mTransform.mPosition = glm::vec3(static_cast<float>(i), 0.5f, -static_cast<float>(i) * 0.25f);
        object->mTransform.SetRotationEuler(glm::vec3(0.1f, 0.01f * static_cast<float>(i), 0.0f));
        object->AddComponent<Testing>()->testingRandParameter = i;
        object->AddComponent<BenchMotion>()->mVelocity = glm::vec3(1.0f, 0.0f, 0.5f);
        object->AddComponent<BenchLabel>()->mText = "Label " + std::to_string(i);
        // Every object collides, as most of a level's do: unloading must stay linear with them.
        object->AddComponent<Collider>()->AddShape(AABB);
        if (i % 10 < 7) object->AddComponent<BenchDrawn>();
    }
}

// One object of a game-like level: a rotated, scaled transform, a model
// renderer with its material on seven in ten, a box collider with an offset
// shape on nine in ten.
GameObject* MakeProp(GameObject* parent, int i) {
    GameObject* object = ObjectManager::Instance()->CreateObject("Prop" + std::to_string(i), parent);
    const float f = static_cast<float>(i);
    object->mTransform.mPosition = glm::vec3(f * 0.5f, 0.25f * static_cast<float>(i % 7), -f * 0.125f);
    object->mTransform.SetRotationEuler(glm::vec3(0.1f * static_cast<float>(i % 5), 0.01f * f, 0.3f));
    object->mTransform.mScale = glm::vec3(1.0f + 0.1f * static_cast<float>(i % 3), 0.8f, 2.0f);
    if (i % 10 < 7) {
        ModelRenderer* renderer = object->AddComponent<ModelRenderer>();
        renderer->mModelName = i % 2 ? "Cube" : "Sphere";
        renderer->mShaderName = "Phong";
        renderer->mCameras = {1, 2};
        Material* material = object->AddComponent<Material>();
        material->mAmbient = glm::vec3(0.36f, 0.24f, 0.06f);
        material->mDiffuse = glm::vec3(0.9f, 0.6f, 0.15f * static_cast<float>(i % 4));
        material->mShininess = 24.0f;
    }
    if (i % 10 != 9) {
        Collider* collider = object->AddComponent<Collider>();
        collider->mCollisionGroup = 1;
        ColliderShape* shape = collider->AddShape(AABB);
        shape->mRelativePos = glm::vec3(0.0f, 0.45f, 0.0f);
        shape->mScale = glm::vec3(1.6f, 1.0f, 2.0f);
    }
    return object;
}

// count objects in trees of ten as the shipped levels nest them: a top
// object with a rigid body, three children, two grandchildren each.
void BuildGameLikeLevel(int count) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    for (const char* name : {"BenchCamera", "BenchHudCamera"}) manager->CreateObject(name, nullptr)->AddComponent<Camera>();
    for (int i = 0; i < count; i += 10) {
        GameObject* top = MakeProp(nullptr, i);
        top->AddComponent<RigidBody>()->mState = 1;
        for (int child = 0; child < 3; ++child) {
            GameObject* middle = MakeProp(top, i + 1 + child * 3);
            for (int grandChild = 0; grandChild < 2; ++grandChild) MakeProp(middle, i + 2 + child * 3 + grandChild);
        }
    }
}

// As a level unload does: the collision lists first, then the tree, its
// renderables taken out of the renderer's lists in one batch.
void Unload() {
    CollisionSystem::Instance()->ClearColliders();
    GraphicsManager* graphics = GraphicsManager::Instance();
    graphics->BeginBatchRemoval();
    ObjectManager::Instance()->DestroyRoot();
    graphics->LevelUnloaded();
}

class Environment {
public:
    Environment() {
        // The allocator as the game sets it up, for both sides of each comparison.
        AllocatorSettings::Apply();
        char pattern[] = "/tmp/objectmodel-bench-XXXXXX";
        mDirectory = mkdtemp(pattern);
        std::filesystem::current_path(mDirectory);
        std::filesystem::create_directories("assets/Levels");
        ComponentRegistry* registry = ComponentRegistry::Instance();
        registry->Register<Testing>();
        registry->Register<BenchMotion>();
        registry->Register<BenchLabel>();
        registry->Register<Collider>();
        registry->Register<Camera>();
        registry->Register<BenchDrawn>();
        registry->Register<ModelRenderer>();
        registry->Register<Material>();
        registry->Register<RigidBody>();
        // Names the renderers find without a graphics context.
        GraphicsManager* graphics = GraphicsManager::Instance();
        graphics->mShaders["Phong"] = 0;
        for (const char* model : {"Cube", "Sphere"}) graphics->mModels[model] = nullptr;
        // The props' group, as a shipped level's groups file gives one.
        if (CollisionSystem::Instance()->GetGroupNames().size() < 2) CollisionSystem::Instance()->AddGroup("Props");
        GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
        for (int count : {1000, 10000, 100000}) {
            BuildLevel(count);
            Factory::SaveObjects(LevelPath(count));
            Unload();
            BuildGameLikeLevel(count);
            Factory::SaveObjects(LevelPath(count, Form::GameLike));
            Unload();
        }
    }
    ~Environment() { std::filesystem::remove_all(mDirectory); }

private:
    std::string mDirectory;
};

void EnsureEnvironment() { static Environment environment; }

// As a level load does: the objects, then every renderable into the cameras.
void LoadFresh(int count, Form form = Form::Bench) {
    ObjectManager::Instance()->CreateRoot();
    Factory::LoadObjects(LevelPath(count, form));
    GraphicsManager::Instance()->LevelLoaded();
}

bool ParseOnce(Json::CharReader& reader, const std::string& text) {
    Json::Value document;
    std::string error;
    return reader.parse(text.data(), text.data() + text.size(), &document, &error);
}

// The program's own read of a level's text, as the load does it.
bool OwnParseOnce(const std::string& text) {
    Json::Value document;
    std::string error;
    return JsonFile::ParseRaw(text, document, error);
}

void BM_ParseLevelJson(benchmark::State& state) {
    EnsureEnvironment();
    std::string text;
    FileSystem::ReadAll(LevelPath(static_cast<int>(state.range(0))), text);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) benchmark::DoNotOptimize(ParseOnce(*reader, text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The load and the bare parse of the same file (the library's reader, the
// program's own) taken turn about in one run, so all meet the same machine
// and the same state of the heap; the time reported is the load's, "ratio"
// the load over the library's parse.
void LoadAgainstParse(benchmark::State& state, Form form) {
    EnsureEnvironment();
    const int count = static_cast<int>(state.range(0));
    std::string text;
    FileSystem::ReadAll(LevelPath(count, form), text);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    double parsing = 0.0;
    double ownParsing = 0.0;
    double loading = 0.0;
    for (auto _ : state) {
        malloc_trim(0);
        parsing += SecondsOf([&] { benchmark::DoNotOptimize(ParseOnce(*reader, text)); });
        malloc_trim(0);
        ownParsing += SecondsOf([&] { benchmark::DoNotOptimize(OwnParseOnce(text)); });
        malloc_trim(0);
        const double load = SecondsOf([&] { LoadFresh(count, form); });
        loading += load;
        state.SetIterationTime(load);
        Unload();
    }
    state.counters["parse_ms"] = 1000.0 * parsing / static_cast<double>(state.iterations());
    state.counters["ratio"] = loading / parsing;
    // Against the program's own read of the text: what the object model adds.
    state.counters["own_ratio"] = loading / ownParsing;
}

void BM_LoadAgainstParse(benchmark::State& state) { LoadAgainstParse(state, Form::Bench); }
void BM_GameLevelLoadAgainstParse(benchmark::State& state) { LoadAgainstParse(state, Form::GameLike); }

void BM_LoadLevel(benchmark::State& state) {
    EnsureEnvironment();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LoadFresh(count);
        state.PauseTiming();
        state.counters["top"] = static_cast<double>(ObjectManager::Instance()->mRoot->mChildList.size());
        Unload();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Pushes everything out of the processor's caches, as a level's minutes of
// play do before it unloads: a buffer larger than the last level cache.
void EvictCaches() {
    static std::vector<char> buffer(std::size_t{128} << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
    benchmark::DoNotOptimize(buffer.data());
}

// The unload's time per object, and the share of each of its steps: the
// collision lists, the tree and its components, the renderer's lists. Right
// after the load (its memory still in the caches, as far as it fits) or with
// the caches emptied first.
void UnloadLevel(benchmark::State& state, bool cold, Form form = Form::Bench) {
    EnsureEnvironment();
    const int count = static_cast<int>(state.range(0));
    double colliders = 0.0;
    double tree = 0.0;
    double renderer = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        LoadFresh(count, form);
        if (cold) EvictCaches();
        state.ResumeTiming();
        GraphicsManager* graphics = GraphicsManager::Instance();
        colliders += SecondsOf([] { CollisionSystem::Instance()->ClearColliders(); });
        tree += SecondsOf([graphics] {
            graphics->BeginBatchRemoval();
            ObjectManager::Instance()->DestroyRoot();
        });
        renderer += SecondsOf([graphics] { graphics->LevelUnloaded(); });
    }
    const double total = colliders + tree + renderer;
    state.counters["us_per_object"] = 1e6 * total / static_cast<double>(state.iterations() * count);
    state.counters["tree_share"] = tree / total;
    state.counters["renderer_share"] = renderer / total;
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_UnloadLevel(benchmark::State& state) { UnloadLevel(state, false); }
void BM_UnloadLevelCold(benchmark::State& state) { UnloadLevel(state, true); }
// The game-like level: model renderers with materials, rigid bodies, colliders in a group.
void BM_UnloadGameLevel(benchmark::State& state) { UnloadLevel(state, false, Form::GameLike); }
void BM_UnloadGameLevelCold(benchmark::State& state) { UnloadLevel(state, true, Form::GameLike); }

void BM_SaveLevel(benchmark::State& state) {
    EnsureEnvironment();
    const int count = static_cast<int>(state.range(0));
    LoadFresh(count);
    for (auto _ : state) benchmark::DoNotOptimize(Factory::SaveObjects(LevelPath(count)));
    Unload();
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_UpdatePass(benchmark::State& state) {
    EnsureEnvironment();
    const int count = static_cast<int>(state.range(0));
    LoadFresh(count);
    for (auto _ : state) ObjectManager::Instance()->Update();
    Unload();
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_ParseLevelJson)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAgainstParse)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLevelLoadAgainstParse)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLevel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnloadLevel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnloadLevelCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnloadGameLevel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnloadGameLevelCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLevel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdatePass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
