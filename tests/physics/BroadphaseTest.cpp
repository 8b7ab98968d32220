// The broadphase must not change what the collision pass does: the same
// scene run with it and with every pair tested ends in the same places with
// the same calls, bit for bit.
#include "physics/PhysicsFixture.h"

#include "vexlorengine/physics/BroadphaseGrid.h"

#include <cstring>
#include <functional>
#include <random>

namespace {

// What one run leaves behind, copied out of the world so that it outlives the TearDown between the
// two runs. Entry i of mPositions and entry i of mCalls belong to the same object, in creation
// order.
struct Outcome {
    std::vector<glm::vec3> mPositions;
    std::vector<std::vector<std::string>> mCalls;
    uint64_t mContacts = 0;
};

// Compares bytes instead of values: 0.0f and -0.0f count as different, and two NaNs with the same
// bits count as equal, where == would say the opposite in both cases.
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0; }

class BroadphaseTest : public PhysicsTest {
protected:
    // A crowd of spheres and boxes (some turned, some ghosts, one carrying a
    // child collider) falling on a floor between walls, in two groups.
    Outcome Run(bool broadphase, int frames) {
        // The one setting that differs between the two runs; everything below has to be built
        // identically.
        mSystem->mUseBroadphase = broadphase;
        mSystem->mGroups.resize(2);
        mSystem->mGroups[1].mName = "Crowd";
        mSystem->mPairs = {ColPair{0, 1, true}, ColPair{1, 1, true}, ColPair{0, 0, true}};
        // A fixed seed gives both runs the same positions and velocities, as long as the draws
        // below stay in the same order and number.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-12.0f, 12.0f);
        std::uniform_real_distribution<float> height(0.2f, 6.0f);
        std::uniform_real_distribution<float> speed(-8.0f, 8.0f);
        std::vector<GameObject*> objects;
        objects.push_back(MakeBody("Floor", AABB, {0, -1, 0}, 1.0f, Solid));
        // Two units thick and centred at y = -1, so the top of the floor lies at y = 0, just under
        // the lowest starting height of 0.2.
        ColliderOf(objects.back())->mShapes.front()->mScale = glm::vec3(60.0f, 2.0f, 60.0f);
        for (int w = 0; w < 4; ++w) {
            // Walls 0 and 1 stand at x = 14 and x = -14, walls 2 and 3 at z = 14 and z = -14.
            // Being 1 thick, their inner faces are at 13.5, outside the 12 within which the bodies
            // start.
            const float side = w % 2 == 0 ? 14.0f : -14.0f;
            const glm::vec3 at = w < 2 ? glm::vec3(side, 2, 0) : glm::vec3(0, 2, side);
            objects.push_back(MakeBody("Wall" + std::to_string(w), AABB, at, 1.0f, Solid));
            ColliderOf(objects.back())->mShapes.front()->mScale =
                w < 2 ? glm::vec3(1.0f, 6.0f, 30.0f) : glm::vec3(30.0f, 6.0f, 1.0f);
        }
        for (int i = 0; i < 140; ++i) {
            // The types rotate with i while the size runs from 0.6 to 0.99 and starts again every
            // 40 bodies, so each type appears in many sizes.
            const ColliderType type = i % 3 == 0 ? SPHERE : (i % 3 == 1 ? AABB : OBB);
            GameObject* body = MakeBody("Body" + std::to_string(i), type, {spread(random), height(random), spread(random)},
                                        0.6f + 0.01f * static_cast<float>(i % 40), Dynamic, 1);
            if (type == OBB) body->mTransform.mQuat = glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0));
            body->mTransform.Update();
            // Bodies 0, 17, 34 and so on up to 136, nine in all, take part in contacts without
            // being pushed.
            if (i % 17 == 0) ColliderOf(body)->mShapes.front()->mGhost = true;
            BodyOf(body)->mVelocity = glm::vec3(speed(random), speed(random), speed(random));
            objects.push_back(body);
        }
        // Body139, the last one made. The rider below is a Solid child of it, so a collider
        // counted as still is carried along by a moving parent.
        GameObject* carrier = objects.back();
        GameObject* rider = MakeBody("Rider", SPHERE, carrier->mTransform.mPosition + glm::vec3(0, 1, 0), 0.5f, Solid, 1);
        rider->SetParent(carrier);
        objects.push_back(rider);

        Outcome outcome;
        double now = 0.0;
        for (int f = 0; f < frames; ++f) {
            // Update takes the running time, not a step, so the clock has to grow by a thirtieth
            // of a second before each call.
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
    // Tears down the first world and builds a new one by hand, so the second run starts from the
    // same state. The fixture's own TearDown then finds exactly one world left to clear.
    TearDown();
    SetUp();
    const Outcome fast = Run(true, 45);
    // Stops here on a mismatch, because the loop indexes both outcomes with the same i.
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
    // Appends the collider as it is made, so the order of the calls below fixes the list indices
    // that Query reports and Refresh takes.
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
    // Spans x from 0.4 to 1.4 and so overlaps box 0, which ends at 0.5, by a tenth.
    make({0.9f, 0, 0}, {1, 1, 1});

    BroadphaseGrid grid;
    grid.Build(list);
    std::vector<uint32_t> found;
    ColliderBounds box = ColliderBounds::Of(*list[0]);
    grid.Query(box, found);
    // The queried box itself is among the results. The floor at index 2 is found too and stays
    // between 0 and 4, so oversized colliders are merged in list order and not put at the end.
    EXPECT_EQ(found, (std::vector<uint32_t>{0, 2, 4}));

    mover->mTransform.mPosition = glm::vec3(0.5f, 0, 0);
    mover->mTransform.Update();
    // Moves the entry for list index 3 without a new Build. The mover now spans x from 0 to 1 and
    // has to turn up near the origin, far from where it was first entered. The result vector is
    // reused, so Query has to replace its contents, not append to them.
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

bool SameBounds(const ColliderBounds& a, const ColliderBounds& b) {
    return a.mEmpty == b.mEmpty && SameBits(a.mMin, b.mMin) && SameBits(a.mMax, b.mMax);
}

// A still collider's bounds are kept from pass to pass and worked out again
// only when its stamps say something changed: every way of moving it, its
// parent or its shapes must show in the kept bounds and cells at the next
// pass, bit for bit as if worked out afresh.
TEST(BroadphaseGridTest, KeptBoundsOfAStillColliderFollowEveryChange) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    GameObject* parent = manager->CreateObject("Parent");
    GameObject* other = manager->CreateObject("OtherParent");
    other->mTransform.SetWorldPosition({40, 0, 0});
    GameObject* object = manager->CreateObject("Still", parent);
    object->mTransform.SetWorldPosition({3, 1, 2});
    Collider* collider = object->AddComponent<Collider>();
    collider->AddShape(OBB)->mScale = glm::vec3(1.0f, 2.0f, 0.5f);
    collider->AddShape(SPHERE)->mRelativePos = glm::vec3(0, 2, 0);
    GameObject* neighbour = manager->CreateObject("Neighbour");
    neighbour->mTransform.SetWorldPosition({0, 0, 0});
    std::deque<Collider*> list{collider, neighbour->AddComponent<Collider>()};
    list.back()->AddShape(AABB);

    // A shape's bounds do not turn with its owner, so the turns are made by
    // the parent, whose turn carries the child's world position round.
    Transform& t = object->mTransform;
    Transform& p = parent->mTransform;
    struct Case {
        const char* mName;
        std::function<void()> mChange;
        bool mMoves;
    };
    Json::Value local;
    local["mPosition"]["x"] = 5.0f;
    local["mScale"]["x"] = 2.0f;
    local["mScale"]["y"] = 2.0f;
    local["mScale"]["z"] = 2.0f;
    const std::vector<Case> cases = {
        {"SetWorldPosition", [&] { t.SetWorldPosition({4, 1, 2}); }, true},
        {"SetWorldScale", [&] { t.SetWorldScale({1.5f, 1.0f, 1.0f}); }, true},
        {"SetRotationEuler", [&] { p.SetRotationEuler({0.0f, 0.4f, 0.0f}); }, true},
        {"SetWorldRotationEuler", [&] { p.SetWorldRotationEuler({0.3f, 0.0f, 0.2f}); }, true},
        {"SetRotation", [&] { p.SetRotation(glm::angleAxis(0.7f, glm::vec3(0, 0, 1))); }, true},
        {"SetWorldRotation", [&] { p.SetWorldRotation(glm::angleAxis(1.1f, glm::vec3(1, 0, 0))); }, true},
        {"Rotate", [&] { p.Rotate(0.5f, {0, 1, 0}); }, true},
        {"RotateWorldAxis", [&] { p.RotateWorldAxis(0.5f, {1, 0, 0}); }, true},
        {"LookAt", [&] { p.LookAt({20, 5, 9}); }, true},
        {"LookAtInverse", [&] { p.LookAtInverse({-9, 4, 30}, {0, 1, 0}); }, true},
        {"its own turn", [&] { t.Rotate(0.9f, {0, 0, 1}); }, false},
        // Too close to turn, but the new up is kept and an oriented box reads it.
        {"LookAt's up alone", [&] { t.LookAt(t.mWorldPosition, true, {0, 3, 0}); }, true},
        {"LookAtInverse's up alone", [&] { t.LookAtInverse(t.mWorldPosition, {0, 0, 2}); }, true},
        // The local values alone, before any Update: a shape reads the local scale.
        {"FromJson", [&] { t.FromJson(local); }, true},
        {"Update after FromJson", [&] { t.Update(); }, true},
        {"a field written, then Update", [&] { t.mPosition += glm::vec3(0, 0, 1); t.Update(); }, true},
        {"the parent moved", [&] { p.SetWorldPosition({-6, 0, 1}); }, true},
        // Keeping the world placement may round: the move after it shows the new link.
        {"another parent, which moves",
         [&] {
             other->SetParent(object);
             other->mTransform.SetWorldPosition({30, 2, 0});
         },
         true},
        {"the old parent moved", [&] { p.SetWorldPosition({9, 9, 9}); }, false},
        {"a shape added", [&] { collider->AddShape(AABB)->mRelativePos = glm::vec3(0, 0, 9); }, true},
        {"a shape removed", [&] { collider->mShapes.pop_back(); }, true},
        {"a shape's size changed and told",
         [&] {
             collider->mShapes.front()->mScale *= 3.0f;
             collider->ShapesChanged();
         },
         true},
        {"level shapes", [&] { collider->SetLevelMode(true); }, false},
        {"a level collider's owner moved", [&] { t.SetWorldPosition(t.mWorldPosition + glm::vec3(2, 0, 0)); }, false},
        {"its level shapes synchronised", [&] { collider->SyncLevelShapes(); }, true},
        {"every shape removed", [&] { collider->mShapes.clear(); }, true},
    };

    BroadphaseGrid grid;
    grid.Prepare(list);
    std::vector<uint32_t> found;
    for (const Case& c : cases) {
        const ColliderBounds before = grid.BoundsAt(0);
        c.mChange();
        grid.Prepare(list);
        const ColliderBounds fresh = ColliderBounds::Of(*collider);
        EXPECT_TRUE(SameBounds(grid.BoundsAt(0), fresh)) << c.mName;
        EXPECT_EQ(!SameBounds(before, fresh), c.mMoves) << c.mName;
        if (fresh.mEmpty) continue;
        grid.Query(fresh, found);
        EXPECT_FALSE(found.empty() || found.front() != 0) << c.mName << ": not found where it is now";
    }
    manager->DestroyRoot();
}

// A grid made in the middle of a pass counts the pushes made before it: told
// which colliders were pushed, it must find the same moved colliders as
// when it reads every collider's note of its last push.
TEST(BroadphaseGridTest, AGridMadeMidPassFindsThePushesItIsToldOf) {
    ObjectManager* manager = ObjectManager::Instance();
    manager->CreateRoot();
    std::deque<Collider*> list;
    std::vector<Collider*> pushed;
    const uint64_t pass = 7;
    const uint64_t pushedAfter = 3;
    for (int i = 0; i < 60; ++i) {
        GameObject* object = manager->CreateObject("Box");
        object->mTransform.SetWorldPosition({0.8f * static_cast<float>(i % 10), 0.0f, 0.8f * static_cast<float>(i / 10)});
        Collider* collider = object->AddComponent<Collider>();
        collider->AddShape(AABB);
        list.push_back(collider);
        // Pushed in this pass after the count, in it but before, or in an earlier pass.
        if (i % 4 == 0 || i % 7 == 0) {
            collider->mPushedInPass = i % 7 == 0 ? pass - 1 : pass;
            collider->mPushedAt = i % 3 == 0 ? pushedAfter : pushedAfter + 1 + static_cast<uint64_t>(i);
            pushed.push_back(collider);
        }
    }
    // A collider of another list pushed too.
    Collider* elsewhere = manager->CreateObject("Elsewhere")->AddComponent<Collider>();
    elsewhere->mPushedInPass = pass;
    elsewhere->mPushedAt = pushedAfter + 1;
    pushed.push_back(elsewhere);

    BroadphaseGrid told;
    BroadphaseGrid reading;
    told.Prepare(list, pass, pushedAfter, &pushed);
    reading.Prepare(list, pass, pushedAfter);
    std::vector<uint32_t> fromTold;
    std::vector<uint32_t> fromReading;
    int found = 0;
    for (uint32_t i = 0; i < list.size(); ++i) {
        told.QueryMovedAround(i, fromTold);
        reading.QueryMovedAround(i, fromReading);
        EXPECT_EQ(fromTold, fromReading) << "collider " << i;
        for (uint32_t j : fromReading) {
            EXPECT_EQ(list[j]->mPushedInPass, pass);
            EXPECT_GT(list[j]->mPushedAt, pushedAfter);
        }
        found += static_cast<int>(fromReading.size());
    }
    EXPECT_GT(found, 20);
    manager->DestroyRoot();
}

}  // namespace
