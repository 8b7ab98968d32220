// The collision pass over a crowd of moving spheres above a still floor:
// the cost of one frame's five iterations and the contact events.
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/PhysicsSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

GameObject* MakeCollider(const std::string& name, ColliderType type, const glm::vec3& position, const glm::vec3& size,
                         int state) {
    GameObject* object = ObjectManager::Instance()->CreateObject(name);
    object->mTransform.mPosition = position;
    object->mTransform.Update();
    if (state != Solid) object->AddComponent<RigidBody>()->mState = state;
    object->AddComponent<Collider>()->AddShape(type)->mScale = size;
    return object;
}

void CollisionPass(benchmark::State& state) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    CollisionSystem* system = CollisionSystem::Instance();
    system->mIterations = 5;
    MakeCollider("Floor", AABB, {0, -1, 0}, {400, 2, 400}, Solid);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 position((i % 20) * 3.0f - 30.0f, 0.8f, (i / 20) * 3.0f - 30.0f);
        MakeCollider("Ball" + std::to_string(i), SPHERE, position, glm::vec3(1.0f), Dynamic);
    }
    for (auto _ : state) {
        manager->Update();
        system->Update();
    }
    state.SetItemsProcessed(state.iterations() * count);
    manager->DestroyRoot();
}

// Start-up with a groups file naming as many groups as the system holds.
void AddGroups(benchmark::State& state) {
    CollisionSystem* system = CollisionSystem::Instance();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        system->mGroups.resize(1);
        system->mPairs.assign(1, ColPair{0, 0, true});
        for (int i = 1; i <= count; ++i) system->AddGroup("Group" + std::to_string(i));
        benchmark::DoNotOptimize(system->mPairs.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    system->mGroups.resize(1);
    system->mPairs.assign(1, ColPair{0, 0, true});
}

}  // namespace

BENCHMARK(CollisionPass)->Arg(50)->Arg(200)->Arg(400);

namespace {

// One simulated second of a slow or fast frame rate: a crowd of crates
// dropped onto a 1-unit floor, every frame the fixed steps (with the
// overlaps resolved between the steps of one frame) and the frame's pass.
void DropSecond(benchmark::State& state) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    CollisionSystem* system = CollisionSystem::Instance();
    system->mIterations = 5;
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->mEnabled = true;
    MakeCollider("Floor", AABB, {0, -0.5f, 0}, {400, 1, 400}, Solid);
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 position((i % 20) * 3.0f - 30.0f, 10.0f, (i / 20) * 3.0f - 30.0f);
        MakeCollider("Crate" + std::to_string(i), AABB, position, glm::vec3(1.0f), Dynamic);
    }
    const double fps = static_cast<double>(state.range(0));
    double now = 0.0;
    physics->mLastTime = now;
    physics->mAccumulator = 0.0;
    for (auto _ : state) {
        for (int frame = 0; frame < static_cast<int>(fps); ++frame) {
            now += 1.0 / fps;
            physics->Update(now);
            manager->Update();
            system->Update();
        }
    }
    state.SetLabel(std::to_string(static_cast<int>(fps)) + " frames a second");
    manager->DestroyRoot();
}

}  // namespace

BENCHMARK(DropSecond)->Arg(20)->Arg(60)->Arg(144)->Unit(benchmark::kMillisecond);

BENCHMARK(AddGroups)->Arg(16)->Arg(static_cast<int>(CollisionSystem::kMaxGroups) - 1);
