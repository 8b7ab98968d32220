// The collision pass against a reference rigid-body library on the same
// scene: N colliders, half boxes and half spheres, a fifth of them moving
// each frame, about an eighth touching something. The reference runs its
// dynamic AABB tree broadphase and its narrowphase (pair finding plus
// contact generation); ours runs the whole pass with its five iterations
// and the contact events. Both sides run in one program, so the ratio holds
// when the machine's speed drifts.
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/ColliderShape.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Placement {
    glm::vec3 mPosition;
    bool mSphere;
    bool mMoving;
};

// A square field with the colliders on a jittered grid: neighbours 1.1
// units apart on average, size 1, so about an eighth overlap someone.
std::vector<Placement> MakeScene(int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> jitter(-0.55f, 0.55f);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    std::vector<Placement> scene;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at((i % side) * 1.75f + jitter(random), 0.0f, (i / side) * 1.75f + jitter(random));
        scene.push_back({at, i % 2 == 1, i % 5 == 0});
    }
    return scene;
}

// Moving colliders sway along x a little each frame, back and forth.
glm::vec3 Sway(const glm::vec3& home, int frame, int index) {
    return home + glm::vec3(0.2f * std::sin(0.3f * static_cast<float>(frame + index)), 0.0f, 0.0f);
}

void OwnCollisionPass(benchmark::State& state) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    CollisionSystem* system = CollisionSystem::Instance();
    system->mGroups.assign(1, CollisionGroup());
    system->mPairs.assign(1, ColPair{0, 0, true});
    system->mIterations = 5;
    const std::vector<Placement> scene = MakeScene(static_cast<int>(state.range(0)));
    std::vector<GameObject*> moving;
    std::vector<glm::vec3> homes;
    std::vector<Collider*> colliders;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        GameObject* object = manager->CreateObject("C" + std::to_string(i));
        object->mTransform.mPosition = scene[i].mPosition;
        object->mTransform.Update();
        if (scene[i].mMoving) {
            // Kinematic: moved by the benchmark, tested every frame, never pushed.
            object->AddComponent<RigidBody>()->mState = Kinematic;
            moving.push_back(object);
            homes.push_back(scene[i].mPosition);
        }
        colliders.push_back(object->AddComponent<Collider>());
        colliders.back()->AddShape(scene[i].mSphere ? SPHERE : AABB)->mScale = glm::vec3(scene[i].mSphere ? 0.5f : 1.0f);
    }
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t m = 0; m < moving.size(); ++m) {
            moving[m]->mTransform.mPosition = Sway(homes[m], frame, static_cast<int>(m));
            moving[m]->mTransform.Update();
        }
        manager->Update();
        system->Update();
        ++frame;
    }
    std::size_t touching = 0;
    for (const Collider* collider : colliders) touching += collider->mCurrentContacts.empty() ? 0 : 1;
    state.counters["touching"] = static_cast<double>(touching) / static_cast<double>(colliders.size());
    manager->DestroyRoot();
}

void ReferenceCollisionPass(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    btSphereShape sphere(0.5f);
    const std::vector<Placement> scene = MakeScene(static_cast<int>(state.range(0)));
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> moving;
    std::vector<glm::vec3> homes;
    for (const Placement& p : scene) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(p.mSphere ? static_cast<btCollisionShape*>(&sphere) : &box);
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(btVector3(p.mPosition.x, p.mPosition.y, p.mPosition.z));
        object->setWorldTransform(transform);
        object->setUserIndex(static_cast<int>(objects.size()));
        if (p.mMoving) {
            // Left without flags: the library tests such objects against everything.
            moving.push_back(object.get());
            homes.push_back(p.mPosition);
        } else {
            object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        }
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t m = 0; m < moving.size(); ++m) {
            const glm::vec3 at = Sway(homes[m], frame, static_cast<int>(m));
            moving[m]->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        }
        world.performDiscreteCollisionDetection();
        ++frame;
    }
    std::vector<char> touches(objects.size(), 0);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        bool penetrating = false;
        for (int k = 0; k < manifold->getNumContacts(); ++k) penetrating |= manifold->getContactPoint(k).getDistance() < 0.0f;
        if (!penetrating) continue;
        touches[static_cast<std::size_t>(manifold->getBody0()->getUserIndex())] = 1;
        touches[static_cast<std::size_t>(manifold->getBody1()->getUserIndex())] = 1;
    }
    std::size_t touching = 0;
    for (char t : touches) touching += t ? 1 : 0;
    state.counters["touching"] = static_cast<double>(touching) / static_cast<double>(objects.size());
    for (auto& object : objects) world.removeCollisionObject(object.get());
}

}  // namespace

BENCHMARK(OwnCollisionPass)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceCollisionPass)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
