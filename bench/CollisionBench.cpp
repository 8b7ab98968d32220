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

#include "SecondsOf.h"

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

// Two scenes of the collision pass, built on both sides and run turn about
// in one loop, so that "ratio" (ours over the reference) holds while the
// machine's speed drifts. A crowd: every collider a kinematic box or
// sphere swaying on the jittered grid. A level: twelve large static floors
// and walls, static props on the grid between them, one in twenty moving.
// Our frame is the object update (which turns every collider's contact
// lists over) and the pass; "pass_per_collider_ns" is the pass alone.
struct Body {
    glm::vec3 mPosition;
    glm::vec3 mHalfSize;   // a box's half extents; a sphere's radius in x
    bool mSphere;
    bool mMoving;
};

std::vector<Body> MakeCrowd(int count) {
    std::vector<Body> bodies;
    for (const Placement& p : MakeScene(count)) bodies.push_back({p.mPosition, glm::vec3(0.5f), p.mSphere, true});
    return bodies;
}

std::vector<Body> MakeLevel(int count) {
    std::vector<Body> bodies;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float extent = static_cast<float>(side) * 1.75f;
    // Four floor slabs under the field and eight walls around and across it.
    for (int f = 0; f < 4; ++f) {
        const float x = (f % 2 + 0.5f) * extent * 0.5f;
        const float z = (f / 2 + 0.5f) * extent * 0.5f;
        bodies.push_back({glm::vec3(x, -1.0f, z), glm::vec3(extent * 0.25f, 0.5f, extent * 0.25f), false, false});
    }
    for (int w = 0; w < 8; ++w) {
        const float along = (w / 4 + 0.5f) * extent * 0.5f;
        const float across = (w % 4) * extent / 3.0f;
        const bool alongX = w % 2 == 0;
        bodies.push_back({alongX ? glm::vec3(along, 1.0f, across) : glm::vec3(across, 1.0f, along),
                          alongX ? glm::vec3(extent * 0.25f, 2.0f, 0.25f) : glm::vec3(0.25f, 2.0f, extent * 0.25f),
                          false, false});
    }
    int index = 0;
    for (const Placement& p : MakeScene(count - static_cast<int>(bodies.size())))
        bodies.push_back({p.mPosition, glm::vec3(0.5f), p.mSphere, index++ % 20 == 0});
    return bodies;
}

class OwnWorld {
public:
    explicit OwnWorld(const std::vector<Body>& bodies) {
        ObjectManager* manager = ObjectManager::Instance();
        manager->CreateRoot();
        CollisionSystem* system = CollisionSystem::Instance();
        system->mGroups.assign(1, CollisionGroup());
        system->mPairs.assign(1, ColPair{0, 0, true});
        system->mIterations = 5;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            GameObject* object = manager->CreateObject("C" + std::to_string(i));
            object->mTransform.mPosition = bodies[i].mPosition;
            object->mTransform.Update();
            if (bodies[i].mMoving) {
                object->AddComponent<RigidBody>()->mState = Kinematic;
                mMoving.push_back(object);
                mHomes.push_back(bodies[i].mPosition);
            }
            mColliders.push_back(object->AddComponent<Collider>());
            ColliderShape* shape = mColliders.back()->AddShape(bodies[i].mSphere ? SPHERE : AABB);
            shape->mScale = bodies[i].mSphere ? glm::vec3(bodies[i].mHalfSize.x) : 2.0f * bodies[i].mHalfSize;
        }
    }
    // As a level unload does: the collision lists first, then the tree.
    ~OwnWorld() {
        CollisionSystem::Instance()->ClearColliders();
        ObjectManager::Instance()->DestroyRoot();
    }
    void Frame(int frame) {
        for (std::size_t m = 0; m < mMoving.size(); ++m) {
            mMoving[m]->mTransform.mPosition = Sway(mHomes[m], frame, static_cast<int>(m));
            mMoving[m]->mTransform.Update();
        }
        ObjectManager::Instance()->Update();
        mPassSeconds += SecondsOf([] { CollisionSystem::Instance()->Update(); });
    }
    // The collision pass alone, without the object update around it.
    double PassSeconds() const { return mPassSeconds; }
    // The share of colliders in contact at the end of the last frame.
    double Touching() const {
        std::size_t touching = 0;
        for (const Collider* collider : mColliders) touching += collider->mCurrentContacts.empty() ? 0 : 1;
        return static_cast<double>(touching) / static_cast<double>(mColliders.size());
    }

private:
    double mPassSeconds = 0.0;
    std::vector<Collider*> mColliders;
    std::vector<GameObject*> mMoving;
    std::vector<glm::vec3> mHomes;
};

class ReferenceWorld {
public:
    explicit ReferenceWorld(const std::vector<Body>& bodies)
        : mDispatcher(&mConfiguration), mWorld(&mDispatcher, &mBroadphase, &mConfiguration) {
        for (const Body& body : bodies) {
            if (body.mSphere)
                mShapes.push_back(std::make_unique<btSphereShape>(body.mHalfSize.x));
            else
                mShapes.push_back(
                    std::make_unique<btBoxShape>(btVector3(body.mHalfSize.x, body.mHalfSize.y, body.mHalfSize.z)));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(mShapes.back().get());
            btTransform transform;
            transform.setIdentity();
            transform.setOrigin(btVector3(body.mPosition.x, body.mPosition.y, body.mPosition.z));
            object->setWorldTransform(transform);
            object->setUserIndex(static_cast<int>(mObjects.size()));
            if (body.mMoving) {
                // Left without flags: the library tests such objects against everything.
                mMoving.push_back(object.get());
                mHomes.push_back(body.mPosition);
            } else {
                object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            }
            mWorld.addCollisionObject(object.get());
            mObjects.push_back(std::move(object));
        }
    }
    ~ReferenceWorld() {
        for (auto& object : mObjects) mWorld.removeCollisionObject(object.get());
    }
    void Frame(int frame) {
        for (std::size_t m = 0; m < mMoving.size(); ++m) {
            const glm::vec3 at = Sway(mHomes[m], frame, static_cast<int>(m));
            mMoving[m]->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        }
        mWorld.performDiscreteCollisionDetection();
    }
    // The share of objects with a penetrating contact point: the library
    // only reports overlaps, ours pushes the moving colliders out.
    double Touching() {
        std::vector<char> touches(mObjects.size(), 0);
        for (int i = 0; i < mDispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = mDispatcher.getManifoldByIndexInternal(i);
            bool penetrating = false;
            for (int k = 0; k < manifold->getNumContacts(); ++k)
                penetrating |= manifold->getContactPoint(k).getDistance() < 0.0f;
            if (!penetrating) continue;
            touches[static_cast<std::size_t>(manifold->getBody0()->getUserIndex())] = 1;
            touches[static_cast<std::size_t>(manifold->getBody1()->getUserIndex())] = 1;
        }
        std::size_t touching = 0;
        for (char t : touches) touching += t ? 1 : 0;
        return static_cast<double>(touching) / static_cast<double>(mObjects.size());
    }

private:
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher;
    btDbvtBroadphase mBroadphase;
    btCollisionWorld mWorld;
    std::vector<std::unique_ptr<btCollisionShape>> mShapes;
    std::vector<std::unique_ptr<btCollisionObject>> mObjects;
    std::vector<btCollisionObject*> mMoving;
    std::vector<glm::vec3> mHomes;
};

// The jittered grid with every fifth collider swaying.
std::vector<Body> MakeSwayingGrid(int count) {
    std::vector<Body> bodies;
    for (const Placement& p : MakeScene(count)) bodies.push_back({p.mPosition, glm::vec3(0.5f), p.mSphere, p.mMoving});
    return bodies;
}

void OwnCollisionPass(benchmark::State& state) {
    OwnWorld own(MakeSwayingGrid(static_cast<int>(state.range(0))));
    int frame = 0;
    for (auto _ : state) own.Frame(frame++);
    state.counters["touching"] = own.Touching();
}

void ReferenceCollisionPass(benchmark::State& state) {
    ReferenceWorld reference(MakeSwayingGrid(static_cast<int>(state.range(0))));
    int frame = 0;
    for (auto _ : state) reference.Frame(frame++);
    state.counters["touching"] = reference.Touching();
}

void PassAgainstReference(benchmark::State& state, const std::vector<Body>& bodies) {
    OwnWorld own(bodies);
    ReferenceWorld reference(bodies);
    double ours = 0.0;
    double theirs = 0.0;
    int frame = 0;
    for (auto _ : state) {
        const double pass = SecondsOf([&] { own.Frame(frame); });
        theirs += SecondsOf([&] { reference.Frame(frame); });
        ours += pass;
        state.SetIterationTime(pass);
        ++frame;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["reference_us"] = 1e6 * theirs / frames;
    state.counters["per_collider_ns"] = 1e9 * ours / frames / static_cast<double>(bodies.size());
    state.counters["pass_per_collider_ns"] = 1e9 * own.PassSeconds() / frames / static_cast<double>(bodies.size());
    state.counters["ratio"] = ours / theirs;
}

void CrowdAgainstReference(benchmark::State& state) {
    PassAgainstReference(state, MakeCrowd(static_cast<int>(state.range(0))));
}

void LevelAgainstReference(benchmark::State& state) {
    PassAgainstReference(state, MakeLevel(static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(OwnCollisionPass)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceCollisionPass)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdAgainstReference)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelAgainstReference)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
