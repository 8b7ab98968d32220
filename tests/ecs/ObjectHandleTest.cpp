/*
 * Checks that ObjectHandle and ComponentHandle still give the right answer after the object they
 * refer to has been rebuilt, deleted or unloaded. Both tests are tables: a case picks a target in
 * a freshly made Turret instance, takes a handle to it, applies one change and compares what the
 * handle reads with the tree as it stands afterwards. The fixture supplies the instance and the
 * changes, and its SetUp and TearDown are called by hand around the cases.
 */
#include "FakeComponents.h"
#include "TempAssetsFixture.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/ObjectHandle.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Three levels, so that a child and a grandchild can be tested apart from the instance itself. All
// three have a Camera; a null entry still creates the component, as the Muzzle case below relies
// on.
const char* const kTurret = R"({
  "mName": "Turret",
  "mComponentMap": {"Camera": {"mValue": 1}},
  "mChildList": [{"mName": "Barrel", "mComponentMap": {"Camera": null},
                  "mChildList": [{"mName": "Muzzle", "mComponentMap": {"Camera": null}}]}]
})";

// Handles kept by a component on another object, across what the editor
// does to that object: they read the object (or its rebuilt replacement)
// while it exists and null once it is gone, never a freed one.
class ObjectHandleTest : public TempAssetsTest {
public:
    // The archetype file has to exist before Load, and Load has to succeed before Instantiate.
    void SetUp() override {
        TempAssetsTest::SetUp();
        ObjectModelHooks::Get().mainCamera = nullptr;
        WriteFile("assets/Archetypes/Turret.json", kTurret);
        mArchetype = std::make_unique<Archetype>("assets/Archetypes/Turret.json");
        ASSERT_TRUE(mArchetype->Load());
        mInstance = mArchetype->Instantiate();
        ASSERT_NE(mInstance, nullptr);
    }
    // The base class comes last because mManager is still needed here.
    void TearDown() override {
        mArchetype.reset();
        mManager->mArchetypes.clear();
        TempAssetsTest::TearDown();
    }

    // Looked up by name on each call instead of being stored, because a refresh rebuilds the
    // children and an old pointer would be stale. Both lookups need a live instance.
    GameObject* Barrel() const { return mInstance->FindChildByName("Barrel"); }
    GameObject* Muzzle() const { return Barrel()->FindChildByName("Muzzle"); }

    // "Update archetype to this" from the instance itself.
    void Refresh() { mArchetype->UpdateFromObject(mInstance); }
    void Unload() { mManager->DestroyRoot(); }
    // Clearing mAlive just marks the object; the manager's Refresh then carries out the removal.
    void Delete(GameObject* object) {
        object->mAlive = false;
        mManager->Refresh();
    }

    std::unique_ptr<Archetype> mArchetype;
    // Not owned: the object belongs to the tree. A refresh keeps the instance at this address, so
    // the pointer remains good after Refresh but not after Delete or Unload.
    GameObject* mInstance = nullptr;
};

}  // namespace

TEST_F(ObjectHandleTest, ObjectHandlesFollowRefreshesAndReadNullOnceTheObjectIsGone) {
    struct Case {
        const char* name;
        // Functions rather than pointers, since the objects don't exist until SetUp has run for
        // the case.
        std::function<GameObject*(ObjectHandleTest&)> target;
        std::function<void(ObjectHandleTest&)> change;
        std::function<GameObject*(ObjectHandleTest&)> expected;  // null: the handle reads null
    };
    const Case cases[] = {
        {"untouched", [](ObjectHandleTest& t) { return t.Barrel(); }, [](ObjectHandleTest&) {},
         [](ObjectHandleTest& t) { return t.Barrel(); }},
        {"child of a refreshed instance", [](ObjectHandleTest& t) { return t.Barrel(); },
         [](ObjectHandleTest& t) { t.Refresh(); }, [](ObjectHandleTest& t) { return t.Barrel(); }},
        {"grandchild of a refreshed instance", [](ObjectHandleTest& t) { return t.Muzzle(); },
         [](ObjectHandleTest& t) { t.Refresh(); }, [](ObjectHandleTest& t) { return t.Muzzle(); }},
        {"the refreshed instance itself", [](ObjectHandleTest& t) { return t.mInstance; },
         [](ObjectHandleTest& t) { t.Refresh(); }, [](ObjectHandleTest& t) { return t.mInstance; }},
        {"deleted instance", [](ObjectHandleTest& t) { return t.mInstance; },
         [](ObjectHandleTest& t) { t.Delete(t.mInstance); }, nullptr},
        {"child of a deleted instance", [](ObjectHandleTest& t) { return t.Muzzle(); },
         [](ObjectHandleTest& t) { t.Delete(t.mInstance); }, nullptr},
        {"deleted child", [](ObjectHandleTest& t) { return t.Barrel(); },
         [](ObjectHandleTest& t) { t.Delete(t.Barrel()); }, nullptr},
        {"level unloaded", [](ObjectHandleTest& t) { return t.Barrel(); },
         [](ObjectHandleTest& t) { t.Unload(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ObjectHandle handle = c.target(*this);
        c.change(*this);
        // Resolved after the change, so for a refreshed child it is the replacement and not the
        // object the handle was made from.
        GameObject* expected = c.expected ? c.expected(*this) : nullptr;
        if (c.expected) {
            // Without this, a replacement that failed to appear would compare equal to a handle
            // reading null.
            ASSERT_NE(expected, nullptr);
        }
        EXPECT_EQ(handle.Get(), expected);
        EXPECT_EQ(static_cast<bool>(handle), expected != nullptr);
        TearDown();
    }
    // gtest runs TearDown once more after the body, so the fixture is set up again for it.
    SetUp();
}

// A component handle must find the component of the same type on the rebuilt object, and read null
// when either the component or its object is gone.
TEST_F(ObjectHandleTest, ComponentHandlesFindTheRebuiltComponentAndReadNullOnceItIsGone) {
    struct Case {
        const char* name;
        std::function<GameObject*(ObjectHandleTest&)> holder;
        std::function<void(ObjectHandleTest&)> change;
        bool found;
    };
    const Case cases[] = {
        {"the instance's own component, refreshed", [](ObjectHandleTest& t) { return t.mInstance; },
         [](ObjectHandleTest& t) { t.Refresh(); }, true},
        {"a grandchild's component, refreshed", [](ObjectHandleTest& t) { return t.Muzzle(); },
         [](ObjectHandleTest& t) { t.Refresh(); }, true},
        {"removed from its object", [](ObjectHandleTest& t) { return t.mInstance; },
         [](ObjectHandleTest& t) { t.mInstance->RemoveComponent<fake::Camera>(); }, false},
        {"its object deleted", [](ObjectHandleTest& t) { return t.Barrel(); },
         [](ObjectHandleTest& t) { t.Delete(t.mInstance); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameObject* holder = c.holder(*this);
        ComponentHandle<fake::Camera> handle = holder->GetComponent<fake::Camera>();
        // A handle that was null from the start would pass the cases that expect null.
        ASSERT_NE(handle.Get(), nullptr);
        // Copied before the change, because holder may point to a destroyed object afterwards.
        const std::string holderName = holder->mName;
        c.change(*this);
        if (c.found) {
            // The cases with found set use either Muzzle or the instance, so the name is enough to
            // pick the current holder.
            GameObject* now = holderName == "Muzzle" ? Muzzle() : mInstance;
            EXPECT_EQ(handle.Get(), now->GetComponent<fake::Camera>());
            // The component reached through the handle must belong to the current object, not to
            // the one it replaced.
            EXPECT_EQ(handle->mOwner, now);
        } else {
            EXPECT_EQ(handle.Get(), nullptr);
        }
        TearDown();
    }
    SetUp();
}
