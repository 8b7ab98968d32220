/*
 * Checks the pool that instantiates an archetype a given number of times and lends the copies out.
 * Take activates, shows and places a free instance, and Free makes it inactive again; the
 * visibility hook records what was shown or hidden per renderable. Later tests cover objects
 * marked dead by other code, a level unload and the end of the pool itself. A pool must drop the
 * slots of destroyed objects, or Take could hand out a dangling pointer.
 */
#include "TempAssetsFixture.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/ecs/ObjectPool.h"

#include <map>

namespace {

class ObjectPoolTest : public TempAssetsTest {
protected:
    void SetUp() override {
        TempAssetsTest::SetUp();
        WriteFile("assets/Archetypes/Shot.json",
                  R"({"mName": "Shot", "mComponentMap": {"ModelRenderer": null},
                      "mChildList": [{"mName": "Glow", "mComponentMap": {"Text": null}}]})");
        mArchetype = std::make_unique<Archetype>("assets/Archetypes/Shot.json");
        ASSERT_TRUE(mArchetype->Load());
        ObjectModelHooks::Get().setRenderableVisible = [this](Component* renderable, bool visible) {
            mVisible[renderable] = visible;
        };
        testing::internal::CaptureStdout();  // no camera: placement messages
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        // The hook captured this fixture, so it must be cleared before mVisible is gone.
        ObjectModelHooks::Get().setRenderableVisible = nullptr;
        mManager->mArchetypes.clear();
        mArchetype.reset();
        TempAssetsTest::TearDown();
    }

    // A renderable the hook was never called for also reads false, because the map lookup inserts
    // a default entry.
    bool Visible(GameObject* object) { return mVisible[object->GetDerivedComponent<fake::IRenderable>()]; }

    std::unique_ptr<Archetype> mArchetype;
    std::map<Component*, bool> mVisible;
};

TEST_F(ObjectPoolTest, FreeInstancesAreHiddenAndOnlyTheirTopObjectIsInactive) {
    ObjectPool pool(2, "Shot");
    ASSERT_EQ(pool.mSlots.size(), 2u);
    GameObject* object = pool.mSlots[0].object;
    EXPECT_FALSE(object->mActive);
    EXPECT_FALSE(object->GetComponent<fake::ModelRenderer>()->mEnabled);
    // The child keeps mActive true; it is hidden through its renderable.
    EXPECT_TRUE(object->mChildList[0]->mActive);
    EXPECT_FALSE(Visible(object));
    EXPECT_FALSE(Visible(object->mChildList[0]));

    GameObject* taken = pool.Take(glm::vec3(4, 5, 6));
    EXPECT_EQ(taken, object);
    EXPECT_TRUE(taken->mActive);
    EXPECT_TRUE(Visible(taken->mChildList[0]));
    EXPECT_EQ(taken->mTransform.mWorldPosition, glm::vec3(4, 5, 6));
}

TEST_F(ObjectPoolTest, TakeHandsOutFreeSlotsInCreationOrder) {
    ObjectPool pool(3, "Shot");
    GameObject* first = pool.Take(glm::vec3(0));
    GameObject* second = pool.Take(glm::vec3(0));
    GameObject* third = pool.Take(glm::vec3(0));
    EXPECT_EQ(pool.Take(glm::vec3(0)), nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    pool.Free(second);
    EXPECT_FALSE(second->mActive);
    EXPECT_EQ(pool.Take(glm::vec3(0)), second);

    // GoogleTest allows one stdout capture at a time, so the one from SetUp is ended first; the
    // last line of the test starts another for TearDown to end.
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    pool.Free(mRoot);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Couldn't find the object to free \n");
    testing::internal::CaptureStdout();
}

TEST_F(ObjectPoolTest, ObjectsDestroyedByOtherMeansLeaveThePool) {
    ObjectPool pool(3, "Shot");
    GameObject* doomed = pool.mSlots[0].object;
    GameObject* inUse = pool.Take(glm::vec3(0));
    ASSERT_EQ(inUse, doomed);
    GameObject* free = pool.mSlots[1].object;
    free->mAlive = false;  // marked dead: not handed out, gone after the refresh
    inUse->mAlive = false;
    // Slot 0 is in use and slot 1 is marked dead, so slot 2 is handed out. The refresh then
    // removes the first two slots; the one left is taken, so the next Take finds nothing.
    EXPECT_EQ(pool.Take(glm::vec3(0)), pool.mSlots[2].object);
    mManager->Refresh();
    EXPECT_EQ(pool.mSlots.size(), 1u);
    EXPECT_EQ(pool.Take(glm::vec3(0)), nullptr);

    // A level unload destroys the rest; the pool forgets them before it dies.
    ObjectPool another(1, "Shot");
    mManager->DestroyRoot();
    EXPECT_TRUE(another.mSlots.empty());
    mRoot = mManager->CreateRoot();
}

TEST_F(ObjectPoolTest, DestroyingThePoolMarksOnlyFreeObjectsDead) {
    GameObject* taken = nullptr;
    GameObject* free = nullptr;
    {
        ObjectPool pool(2, "Shot");
        taken = pool.Take(glm::vec3(0));
        free = pool.mSlots[1].object;
    }
    EXPECT_TRUE(taken->mAlive);
    EXPECT_FALSE(free->mAlive);
    // A taken object outlives its pool, so its back pointer is cleared and cannot lead to the
    // destroyed pool.
    EXPECT_EQ(taken->mPool, nullptr);
    mManager->Refresh();
    EXPECT_EQ(mRoot->mChildList, std::vector<GameObject*>{taken});
}

TEST_F(ObjectPoolTest, AnUnknownArchetypeGivesAnEmptyPool) {
    ObjectPool pool(2, "Nothing");
    EXPECT_TRUE(pool.mSlots.empty());
    EXPECT_EQ(pool.Take(glm::vec3(0)), nullptr);
}

}  // namespace
