/*
 * Exercises the object manager through small trees built with Make: walk order of the passes, what
 * a pass skips, deferred deletion, lookup by id, name and tag, and behaviour with no level loaded.
 * The fake components append a line per call to a shared log. Tests compare that log whole, so
 * they clear it once the tree is built. Tests that destroy the root create another one, since the
 * fixture's TearDown destroys a root too.
 */
#include "ObjectModelFixture.h"

namespace {

using ManagerTest = ObjectModelTest;

// B lies under A, and C stands beside A. B therefore comes first, then A's own Camera and
// Collider, then C; siblings keep their creation order.
TEST_F(ManagerTest, PassesVisitChildrenBeforeParents) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C");
    for (GameObject* object : {a, b, c}) object->AddComponent<fake::Camera>();
    a->AddComponent<fake::Collider>();
    fake::Log().clear();
    mManager->Update();
    EXPECT_EQ(fake::Log(),
              (std::vector<std::string>{"Update Camera B", "Update Camera A", "Update Collider A", "Update Camera C"}));
    fake::Log().clear();
    mManager->AwakeAll();
    EXPECT_EQ(fake::Log(),
              (std::vector<std::string>{"Awake Camera B", "Awake Camera A", "Awake Collider A", "Awake Camera C"}));
}

// One row per pass: the member to call, the word the fakes log for it, and whether objects with
// mActive false are left out.
struct PassCase {
    const char* mName;
    void (ObjectManager::*mPass)();
    const char* mOperation;
    bool mSkipsInactive;
};

class PassGateTest : public ObjectModelTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassGateTest, DisabledComponentsAreSkippedAndOnlyUpdateSkipsInactiveObjects) {
    const PassCase& pass = GetParam();
    GameObject* inactive = Make("Inactive");
    inactive->AddComponent<fake::Camera>();
    inactive->mActive = false;
    // An active child under an inactive parent is still visited, so mActive is judged per object
    // and not inherited. Update logs just the child's Camera; PausedUpdate logs the child's and
    // then the parent's.
    GameObject* child = Make("Child", inactive);
    child->AddComponent<fake::Camera>();
    child->AddComponent<fake::Collider>()->mEnabled = false;
    fake::Log().clear();
    (mManager->*pass.mPass)();
    std::vector<std::string> expected{std::string(pass.mOperation) + " Camera Child"};
    if (!pass.mSkipsInactive) expected.push_back(std::string(pass.mOperation) + " Camera Inactive");
    EXPECT_EQ(fake::Log(), expected);
}

INSTANTIATE_TEST_SUITE_P(Passes, PassGateTest,
                         ::testing::Values(PassCase{"Update", &ObjectManager::Update, "Update", true},
                                           PassCase{"Paused", &ObjectManager::PausedUpdate, "PausedUpdate", false},
                                           PassCase{"Editor", &ObjectManager::EditorUpdate, "EditorUpdate", false},
                                           PassCase{"Awake", &ObjectManager::AwakeAll, "Awake", false}),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.mName; });

TEST_F(ManagerTest, ObjectsCreatedDuringTheUpdatePassAreUpdatedInThatPass) {
    struct Spawner : fake::Camera {
        void Update() override {
            fake::Camera::Update();
            // Spawns once; without the flag, each later update would create another object.
            if (mSpawned) return;
            mSpawned = true;
            ObjectManager::Instance()->CreateObject("Spawned")->AddComponent<fake::Collider>();
        }
        bool mSpawned = false;
    };
    Make("A")->InsertComponent(std::make_unique<Spawner>());
    fake::Log().clear();
    mManager->Update();
    EXPECT_EQ(fake::Log(),
              (std::vector<std::string>{"Update Camera A", "Initialize Collider Spawned", "Update Collider Spawned"}));
}

TEST_F(ManagerTest, RefreshDeletesDeadObjectsWithTheirWholeSubtree) {
    GameObject* dead = Make("Dead");
    GameObject* liveChild = Make("LiveChild", dead);
    liveChild->mTag.AddTag("Enemy");
    Make("Next");
    GameObject* deadGrandchild = Make("DeadGrandchild", Make("Keeper"));
    dead->mAlive = false;
    deadGrandchild->mAlive = false;
    // Copied now, because the refresh destroys liveChild along with its dead parent, even though
    // its own mAlive is still true.
    const uint32_t childId = liveChild->mId;
    mManager->Refresh();
    // Next and Keeper remain. Keeper survives with an empty child list because just its child was
    // marked dead.
    ASSERT_EQ(mRoot->mChildList.size(), 2u);
    EXPECT_EQ(mRoot->mChildList[0]->mName, "Next");
    EXPECT_TRUE(mRoot->mChildList[1]->mChildList.empty());
    EXPECT_EQ(mManager->FindById(childId), nullptr);
    EXPECT_TRUE(mManager->FindByTag("Enemy").empty());
}

TEST_F(ManagerTest, FindByIdAndNameTreatTheRootAsTheStartNotAMatch) {
    GameObject* a = Make("A");
    EXPECT_EQ(mManager->FindById(0), mRoot);
    EXPECT_EQ(mManager->FindById(a->mId), a);
    EXPECT_EQ(mManager->FindByName("RootOfWorld"), nullptr);
    EXPECT_EQ(mManager->FindByName("A"), a);
    // The start object is not compared with the name, only what lies below it, so searching for A
    // from A finds nothing.
    EXPECT_EQ(mManager->FindByName("A", a), nullptr);
}

TEST_F(ManagerTest, CreateObjectLinksTheTransformOnlyBelowTopLevel) {
    GameObject* top = Make("Top");
    GameObject* child = Make("Child", top);
    EXPECT_EQ(top->mTransform.mParent, nullptr);
    EXPECT_EQ(child->mTransform.mParent, &top->mTransform);
    EXPECT_EQ(child->mTransform.mOwner, child);
    EXPECT_EQ(child->mId + 0, top->mId + 1);
}

TEST_F(ManagerTest, PassesWithoutALevelPrintTheirMessage) {
    mManager->DestroyRoot();
    testing::internal::CaptureStdout();
    mManager->Update();
    mManager->PausedUpdate();
    mManager->AwakeAll();
    mManager->EditorUpdate();
    mManager->Refresh();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: in file Manager in function Update: mRoot == nullptr!!\n"
              "ERROR: in file Manager in function Update: mRoot == nullptr!!\n"
              "ERROR: in file Manager in function Update: mRoot == nullptr!!\n"
              "ERROR: in file Manager in function EditorUpdate: mRoot == nullptr!!\n"
              "ERROR: in file Manager in function Refresh: mRoot == nullptr!!\n");
    EXPECT_EQ(mManager->FindByName("A"), nullptr);
    // Puts a level back, so that mRoot no longer points at the destroyed root and TearDown has one
    // to destroy.
    mRoot = mManager->CreateRoot();
}

TEST_F(ManagerTest, DestroyRootEmptiesTheTagIndex) {
    Make("A")->mTag.AddTag("Player");
    mManager->DestroyRoot();
    EXPECT_EQ(mManager->mRoot, nullptr);
    EXPECT_TRUE(mManager->mTagIndex.empty());
    mRoot = mManager->CreateRoot();
}

// Entering Play wakes a level only once: a level loaded in Pause has had
// no awake pass, one woken on load or by an earlier Play keeps its state.
TEST_F(ManagerTest, TheAwakePassIsRememberedUntilTheNextLevel) {
    EXPECT_FALSE(mManager->LevelAwake());
    mManager->AwakeAll();
    EXPECT_TRUE(mManager->LevelAwake());
    // Called with the old level still in place: CreateRoot by itself clears the flag, without a
    // DestroyRoot before it.
    mRoot = mManager->CreateRoot();
    EXPECT_FALSE(mManager->LevelAwake()) << "a new level starts asleep";
}

}  // namespace
