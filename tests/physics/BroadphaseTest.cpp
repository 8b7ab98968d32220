// The broadphase must not change what the collision pass does: the same
// scene run with it and with every pair tested ends in the same places with
// the same calls, bit for bit.
#include "physics/PhysicsFixture.h"

#include "vexlorengine/physics/BroadphaseGrid.h"

#include <cstring>
#include <random>

namespace {

struct Outcome {
    std::vector<glm::vec3> mPositions;
    std::vector<std::vector<std::string>> mCalls;
    uint64_t mContacts = 0;
};

bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0; }

class BroadphaseTest : public PhysicsTest {
protected:
    // A crowd of spheres and boxes (some turned, some ghosts, one carrying a
    // child collider) falling on a floor between walls, in two groups.
    Outcome Run(bool broadphase, int frames) {
        mSystem->mUseBroadphase = broadphase;
        mSystem->mGroups.resize(2);
        mSystem->mGroups[1].mName = "Crowd";
        mSystem->mPairs = {ColPair{0, 1, true}, ColPair{1, 1, true}, ColPair{0, 0, true}};
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-12.0f, 12.0f);
        std::uniform_real_distribution<float> height(0.2f, 6.0f);
        std::uniform_real_distribution<float> speed(-8.0f, 8.0f);
        std::vector<GameObject*> objects;
        objects.push_back(MakeBody("Floor", AABB, {0, -1, 0}, 1.0f, Solid));
        ColliderOf(objects.back())->mShapes.front()->mScale = glm::vec3(60.0f, 2.0f, 60.0f);
        for (int w = 0; w < 4; ++w) {
            const float side = w % 2 == 0 ? 14.0f : -14.0f;
            const glm::vec3 at = w < 2 ? glm::vec3(side, 2, 0) : glm::vec3(0, 2, side);
            objects.push_back(MakeBody("Wall" + std::to_string(w), AABB, at, 1.0f, Solid));
            ColliderOf(objects.back())->mShapes.front()->mScale =
                w < 2 ? glm::vec3(1.0f, 6.0f, 30.0f) : glm::vec3(30.0f, 6.0f, 1.0f);
        }
        for (int i = 0; i < 140; ++i) {
            const ColliderType type = i % 3 == 0 ? SPHERE : (i % 3 == 1 ? AABB : OBB);
            GameObject* body = MakeBody("Body" + std::to_string(i), type, {spread(random), height(random), spread(random)},
                                        0.6f + 0.01f * static_cast<float>(i % 40), Dynamic, 1);
            if (type == OBB) body->mTransform.mQuat = glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0));
            body->mTransform.Update();
            if (i % 17 == 0) ColliderOf(body)->mShapes.front()->mGhost = true;
            BodyOf(body)->mVelocity = glm::vec3(speed(random), speed(random), speed(random));
            objects.push_back(body);
        }
        GameObject* carrier = objects.back();
        GameObject* rider = MakeBody("Rider", SPHERE, carrier->mTransform.mPosition + glm::vec3(0, 1, 0), 0.5f, Solid, 1);
        rider->SetParent(carrier);
        objects.push_back(rider);

        Outcome outcome;
        double now = 0.0;
        for (int f = 0; f < frames; ++f) {
            now += 1.0 / 30.0;
            PhysicsSystem::Instance()->Update(now);
            Frame();
        }
        for (GameObject* object : objects) {
            outcome.mPositions.push_back(object->mTransform.mWorldPosition);
            outcome.mCalls.push_back(LogOf(object)->mCalls);
        }
        outcome.mContacts = mSystem->mContactCount;
        return outcome;
    }
};

TEST_F(BroadphaseTest, TheCrowdEndsWhereEveryPairTestingLeavesItWithTheSameCalls) {
    const Outcome reference = Run(false, 45);
    TearDown();
    SetUp();
    const Outcome fast = Run(true, 45);
    ASSERT_EQ(reference.mPositions.size(), fast.mPositions.size());
    int calls = 0;
    for (std::size_t i = 0; i < reference.mPositions.size(); ++i) {
        EXPECT_TRUE(SameBits(reference.mPositions[i], fast.mPositions[i])) << "object " << i;
        EXPECT_EQ(reference.mCalls[i], fast.mCalls[i]) << "object " << i;
        calls += static_cast<int>(reference.mCalls[i].size());
    }
    EXPECT_EQ(reference.mContacts, fast.mContacts);
    // The scene must really collide for the comparison to mean anything.
    EXPECT_GT(calls, 500);
}

TEST(BroadphaseGridTest, FindsOverlapsInListOrderAndFollowsAMovedCollider) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    std::deque<Collider*> list;
    auto make = [&](const glm::vec3& at, const glm::vec3& size) {
        GameObject* object = manager->CreateObject("Box");
        object->mTransform.mPosition = at;
        object->mTransform.Update();
        Collider* collider = object->AddComponent<Collider>();
        collider->AddShape(AABB)->mScale = size;
        list.push_back(collider);
        return object;
    };
    make({0, 0, 0}, {1, 1, 1});
    make({500, 0, 0}, {1, 1, 1});
    make({0, 0, 0}, {2000, 1, 2000});  // a floor: larger than any cell
    GameObject* mover = make({-300, 0, 0}, {1, 1, 1});
    make({0.9f, 0, 0}, {1, 1, 1});

    BroadphaseGrid grid;
    grid.Build(list);
    std::vector<uint32_t> found;
    ColliderBounds box = ColliderBounds::Of(*list[0]);
    grid.Query(box, found);
    EXPECT_EQ(found, (std::vector<uint32_t>{0, 2, 4}));

    mover->mTransform.mPosition = glm::vec3(0.5f, 0, 0);
    mover->mTransform.Update();
    grid.Refresh(3);
    grid.Query(box, found);
    EXPECT_EQ(found, (std::vector<uint32_t>{0, 2, 3, 4}));

    // A box over too many cells scans every bound instead.
    ColliderBounds everything;
    everything.mEmpty = false;
    everything.mMin = glm::vec3(-1.0e9f);
    everything.mMax = glm::vec3(1.0e9f);
    grid.Query(everything, found);
    EXPECT_EQ(found, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    manager->DestroyRoot();
}

// Many moves, pushes and forgotten pushes over a few passes: every query
// must still give exactly what a scan of the colliders' current bounds
// gives, also after runs have moved and been packed again.
TEST(BroadphaseGridTest, QueriesMatchAScanThroughManyMovesAndPushes) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f);
    std::uniform_real_distribution<float> size(0.3f, 2.5f);
    std::deque<Collider*> list;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 400; ++i) {
        GameObject* object = manager->CreateObject("Box");
        object->mTransform.mPosition = glm::vec3(place(random), place(random) * 0.2f, place(random));
        object->mTransform.Update();
        Collider* collider = object->AddComponent<Collider>();
        const glm::vec3 extent = i % 50 == 0 ? glm::vec3(80.0f, 1.0f, 80.0f) : glm::vec3(size(random));
        collider->AddShape(i % 2 ? SPHERE : AABB)->mScale = extent;
        list.push_back(collider);
        objects.push_back(object);
    }
    BroadphaseGrid grid;
    std::vector<uint64_t> pushedAt(list.size(), 0);
    uint64_t stamp = 0;
    uint64_t forgotten = 0;
    std::vector<uint32_t> found;
    std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
    std::uniform_real_distribution<float> step(-3.0f, 3.0f);
    for (int pass = 1; pass <= 3; ++pass) {
        grid.Prepare(list, static_cast<uint64_t>(pass), 0);
        std::fill(pushedAt.begin(), pushedAt.end(), 0);
        stamp = 0;
        forgotten = 0;
        for (int round = 0; round < 300; ++round) {
            const std::size_t moved = pick(random);
            objects[moved]->mTransform.mPosition += glm::vec3(step(random), step(random) * 0.2f, step(random));
            objects[moved]->mTransform.Update();
            pushedAt[moved] = ++stamp;
            grid.NotePush(static_cast<uint32_t>(moved), stamp);
            if (round % 40 == 39) {
                forgotten = stamp - 10;
                grid.ForgetPushesUpTo(forgotten);
            }
            const uint32_t asking = static_cast<uint32_t>(pick(random));
            const ColliderBounds box = ColliderBounds::Of(*list[asking]);
            std::vector<uint32_t> all;
            std::vector<uint32_t> recent;
            for (uint32_t j = 0; j < list.size(); ++j) {
                if (!ColliderBounds::Of(*list[j]).Overlaps(box)) continue;
                all.push_back(j);
                if (pushedAt[j] > forgotten) recent.push_back(j);
            }
            grid.Query(box, found);
            ASSERT_EQ(found, all) << "pass " << pass << " round " << round;
            grid.QueryMoved(box, found);
            ASSERT_EQ(found, recent) << "pass " << pass << " round " << round;
            grid.QueryAround(asking, found);
            ASSERT_EQ(found, all) << "pass " << pass << " round " << round;
            grid.QueryMovedAround(asking, found);
            ASSERT_EQ(found, recent) << "pass " << pass << " round " << round;
        }
    }
    manager->DestroyRoot();
}

}  // namespace
