/*
 * Follows an Archetype from its JSON file to the objects made from it and back to the file. Load
 * registers it with the object manager, Instantiate builds and places an object, UpdateFromObject
 * carries the edits of one instance over to the others, and ToJson writes the stored form. The
 * fixture owns the archetypes it loads, and objects join an archetype's mInstances when they are
 * made from it or read with its name. Placement depends on the shared mainCamera hook, which
 * starts out unset and is filled in by PlaceCamera.
 */
#include "TempAssetsFixture.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"

#include <glm/gtc/epsilon.hpp>

namespace {

// Compares each component within 1e-4, as positions that went through a rotation or a parent
// seldom come out exact.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

namespace probe {
// Remembers where its object stood when it was initialised and woken.
class Light : public Component {
    VEXLOR_COMPONENT(Light, Component)

public:
    void Initialize() override { mAtInitialize = mOwner->mTransform.mWorldPosition; }
    void Awake() override {
        mAtAwake = mOwner->mTransform.mWorldPosition;
        ++mAwakeCount;
    }
    // The origin is a real answer for Initialize, so -1 marks a method that has not run.
    glm::vec3 mAtInitialize{-1.0f};
    glm::vec3 mAtAwake{-1.0f};
    int mAwakeCount = 0;
};
}  // namespace probe

// The position, (1, 2, 3), differs from the points the tests ask for, so a result shows which one
// won. Camera sits on the child only, which lets a later test add one to the top object and
// recognise it.
const char* const kBullet = R"({
  "mName": "Bullet",
  "mTag": ["Projectile"],
  "mTransform": {"mPosition": {"x": 1, "y": 2, "z": 3}, "mScale": {"x": 2, "y": 2, "z": 2},
                 "mQuat": {"x": 0, "y": 0, "z": 0, "w": 1}},
  "mComponentMap": {"Light": null},
  "mChildList": [{"mName": "Trail", "mComponentMap": {"Light": null, "Camera": null}}]
})";

class ArchetypeTest : public TempAssetsTest {
protected:
    void SetUp() override {
        TempAssetsTest::SetUp();
        // The files name components by string, so the type has to be registered before an
        // archetype that uses it is instantiated.
        ComponentRegistry::Instance()->Register<probe::Light>();
        ObjectModelHooks::Get().mainCamera = nullptr;
    }
    void TearDown() override {
        // The hook's lambda captures this fixture while the hooks outlive it, so it is dropped
        // before the fixture goes.
        ObjectModelHooks::Get().mainCamera = nullptr;
        mArchetypes.clear();
        // Empties the registry too, so that a later test finds no entry for an archetype destroyed
        // above.
        mManager->mArchetypes.clear();
        TempAssetsTest::TearDown();
    }

    Archetype* LoadArchetype(const std::string& name, const std::string& text) {
        const std::string path = "assets/Archetypes/" + name + ".json";
        WriteFile(path, text);
        // Held through unique_ptr, so the returned pointer stays good when the vector grows.
        mArchetypes.push_back(std::make_unique<Archetype>(path));
        Archetype* archetype = mArchetypes.back().get();
        // A fatal gtest check can't be used in a function that returns a value, so a failed load
        // is noted and the test goes on.
        EXPECT_TRUE(archetype->Load());
        return archetype;
    }

    // A camera object at the origin, looking down -Z.
    void PlaceCamera(bool withOwner) {
        GameObject* object = Make("EditorCamera");
        object->mTag.AddTag("DontSerialize");
        mCamera = object->AddComponent<fake::Camera>();
        // Leaves a camera that the hook still returns but that has no object, and so no position
        // to place anything by.
        if (!withOwner) mCamera->mOwner = nullptr;
        ObjectModelHooks::Get().mainCamera = [this] { return mCamera; };
    }

    std::vector<std::unique_ptr<Archetype>> mArchetypes;
    Component* mCamera = nullptr;
};

TEST_F(ArchetypeTest, InstantiateWithoutACameraKeepsTheFilePlacement) {
    Archetype* bullet = LoadArchetype("Bullet", kBullet);
    EXPECT_EQ(mManager->FindArchetype("Bullet"), bullet);
    testing::internal::CaptureStdout();
    // With no camera the requested point is not used either: (5, 5, 5) is asked for and the file's
    // (1, 2, 3) comes out.
    GameObject* top = bullet->Instantiate(glm::vec3(5, 5, 5));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not get the camera for Editor\n");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->mParent, mRoot);
    EXPECT_EQ(top->mArchetype, "Bullet");
    EXPECT_TRUE(top->mTag.HasTag("Projectile"));
    EXPECT_TRUE(Near(top->mTransform.mWorldPosition, glm::vec3(1, 2, 3)));
    // Only the top object counts as an instance; the child Trail is not listed.
    EXPECT_EQ(bullet->mInstances, std::vector<GameObject*>{top});

    // Initialised at a new object's placement, woken at the final one; the
    // child is initialised but not woken.
    auto* light = top->GetComponent<probe::Light>();
    EXPECT_EQ(light->mAtInitialize, glm::vec3(0));
    EXPECT_TRUE(Near(light->mAtAwake, glm::vec3(1, 2, 3)));
    auto* childLight = top->FindChildByName("Trail")->GetComponent<probe::Light>();
    EXPECT_EQ(childLight->mAwakeCount, 0);
    // Anything but the starting -1 shows that the child's Initialize ran.
    EXPECT_NE(childLight->mAtInitialize, glm::vec3(-1.0f));
    EXPECT_NE(top->mChildList[0]->mId, top->mId);
}

// One row of the placement table: the point asked for, whether the camera has an owner, and where
// the top object must end up.
struct PlacementCase {
    const char* mName;
    glm::vec3 mRequested;
    bool mCameraOwner;
    glm::vec3 mExpected;
};

class PlacementTest : public ArchetypeTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, PlacesTheTopObject) {
    const PlacementCase& c = GetParam();
    Archetype* bullet = LoadArchetype("Bullet", kBullet);
    PlaceCamera(c.mCameraOwner);
    testing::internal::CaptureStdout();
    GameObject* top = bullet->Instantiate(c.mRequested);
    // Even the camera without an owner brings no message; the missing-camera line belongs to the
    // case with no hook.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(Near(top->mTransform.mWorldPosition, c.mExpected));
}

// A request of zero means "ten units in front of the camera", so with the camera at the origin
// looking down -Z it gives (0, 0, -10), and an instance can't be asked for at the exact origin
// this way. A NaN component is taken as zero and ends in the same place. The names become parts of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlacementCase{"InFrontOfTheCamera", glm::vec3(0), true, glm::vec3(0, 0, -10)},
                      PlacementCase{"AtTheGivenPoint", glm::vec3(3, 0, 0), true, glm::vec3(3, 0, 0)},
                      PlacementCase{"NotANumberCountsAsZero", glm::vec3(std::nanf(""), 0, 0), true,
                                    glm::vec3(0, 0, -10)},
                      PlacementCase{"CameraWithoutOwner", glm::vec3(0), false, glm::vec3(1, 2, 3)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.mName; });

TEST_F(ArchetypeTest, AnInstanceLandsWhereATurnedCameraLooks) {
    Archetype* bullet = LoadArchetype("Bullet", kBullet);
    PlaceCamera(true);
    // Turned a quarter left about Y: the camera looks down -X, the way its
    // view (forward = rotation x (0, 0, -1)) shows it.
    mCamera->mOwner->mTransform.SetWorldPosition(glm::vec3(0, 1, 0));
    mCamera->mOwner->mTransform.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Called without a point, which places the object as a zero request does.
    GameObject* top = bullet->Instantiate();
    // The quarter turn takes (0, 0, -1) to (-1, 0, 0). Ten units along that from the camera at (0,
    // 1, 0) is (-10, 1, 0).
    EXPECT_TRUE(Near(top->mTransform.mWorldPosition, glm::vec3(-10, 1, 0)));
}

TEST_F(ArchetypeTest, LoadingANameTwiceReplacesTheEntry) {
    Archetype* first = LoadArchetype("Bullet", kBullet);
    GameObject* made = first->Instantiate();
    testing::internal::CaptureStdout();
    Archetype* second = LoadArchetype("Bullet", kBullet);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Archetype already loaded\n"), std::string::npos);
    EXPECT_EQ(mManager->FindArchetype("Bullet"), second);
    // The new entry takes over the instances of the old one, so objects made before the reload
    // still receive its updates.
    EXPECT_EQ(second->mInstances, std::vector<GameObject*>{made});
}

TEST_F(ArchetypeTest, AMissingFileIsDroppedByTheResourceManager) {
    ResourceManager* resources = ResourceManager::Instance();
    resources->RegisterKind(ResourceKind::Archetypes,
                            [](const std::string& path) { return std::make_unique<Archetype>(path); });
    testing::internal::CaptureStdout();
    // Load returns false for the missing file, so neither the resource manager nor the object
    // manager may keep an entry.
    resources->Load("assets/Archetypes/Ghost.json", ResourceKind::Archetypes);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR: in file Archetype in function FromJson: error can't open file "
                       "assets\\Archetypes\\Ghost.json"),
              std::string::npos)
        << out;
    EXPECT_EQ(resources->Find(ResourceKind::Archetypes, "Ghost"), nullptr);
    EXPECT_EQ(mManager->FindArchetype("Ghost"), nullptr);
}

TEST_F(ArchetypeTest, AnUnreadableFileIsNeitherRegisteredNorSavedOver) {
    // The first text is cut off; the second is valid JSON whose tag has the wrong type. Both count
    // as unreadable.
    for (const char* text : {"{\"mName\": \"Broken\",", "{\"mName\": \"Broken\", \"mTag\": \"notalist\"}"}) {
        const std::string path = "assets/Archetypes/Broken.json";
        WriteFile(path, text);
        Archetype broken(path);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(broken.Load());
        // After a failed load the archetype has nothing worth writing, and a save would destroy
        // the text the user may still repair.
        EXPECT_FALSE(broken.ToJson());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("error can't read file assets\\Archetypes\\Broken.json"), std::string::npos) << out;
        EXPECT_EQ(mManager->FindArchetype("Broken"), nullptr);
        EXPECT_EQ(ReadFile(path), text);
    }
}

TEST_F(ArchetypeTest, ToJsonWritesTheFileAndRefusesPathsOutsideAssets) {
    Archetype* bullet = LoadArchetype("Bullet", kBullet);
    ASSERT_TRUE(bullet->ToJson());
    Json::Value written;
    ASSERT_EQ(JsonFile::Read("assets/Archetypes/Bullet.json", written), JsonReadResult::Ok);
    EXPECT_EQ(written["mName"].asString(), "Bullet");

    for (const char* path : {"assets/../Escaped.json", "/tmp/ecs-escaped-archetype.json"}) {
        Archetype outside(path);
        // Gives the archetype, which was never loaded, a form to write, so the path is what stands
        // in the way of the save.
        outside.mJson = bullet->mJson;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(outside.ToJson());
        EXPECT_NE(testing::internal::GetCapturedStdout().find(std::string("refusing to write outside assets/: ")),
                  std::string::npos);
        // Stored paths use backslashes, so the path is converted before the file system is asked
        // about it.
        EXPECT_FALSE(std::filesystem::exists(FileSystem::NativePath(outside.mPathFile.mPath)));
    }
}

// Instancing reads the stored form; a save afterwards must write the file as
// it was read, without keys the reading made up.
TEST_F(ArchetypeTest, InstancingAndSavingAChildlessArchetypeAddsNoKeys) {
    const std::string text = R"({"mName": "Flare", "mTag": null, "mComponentMap": {"Light": null},
        "mTransform": {"mPosition": {"x": 0, "y": 0, "z": 0}}})";
    Archetype* flare = LoadArchetype("Flare", text);
    testing::internal::CaptureStdout();
    // JsonCpp's [] on a non-const value adds a null member for a name it does not find. A plain
    // lookup of mChildList while instancing would therefore turn up in the saved file.
    ASSERT_NE(flare->Instantiate(glm::vec3(0.0f)), nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(flare->ToJson());
    Json::Value written;
    ASSERT_EQ(JsonFile::Read("assets/Archetypes/Flare.json", written), JsonReadResult::Ok);
    EXPECT_FALSE(written.isMember("mChildList")) << ReadFile("assets/Archetypes/Flare.json");
    // Compares the whole list of top-level names, which JsonCpp returns sorted, so any other added
    // key fails here too.
    EXPECT_EQ(written.getMemberNames(), (std::vector<std::string>{"mComponentMap", "mName", "mTag", "mTransform"}));
}

TEST_F(ArchetypeTest, ArchetypeFormHasNoIdsAndKeepsEveryChild) {
    GameObject* object = Make("Thing");
    object->mArchetype = "Other";
    // The DontSerialize tag does not keep a child out of the archetype form.
    Make("Hidden", object)->mTag.AddTag("DontSerialize");
    Json::Value form;
    object->ToArchetypeJson(form);
    EXPECT_FALSE(form.isMember("mId"));
    EXPECT_FALSE(form.isMember("mArchetype"));
    ASSERT_EQ(form["mChildList"].size(), 1u);
    // An object without children leaves the key out rather than writing an empty list.
    EXPECT_FALSE(form["mChildList"][0].isMember("mChildList"));
}

TEST_F(ArchetypeTest, UpdateFromObjectRebuildsEveryInstanceButKeepsItsPosition) {
    Archetype* bullet = LoadArchetype("Bullet", kBullet);
    GameObject* a = bullet->Instantiate();
    GameObject* b = bullet->Instantiate();
    a->mTransform.SetWorldPosition(glm::vec3(10, 0, 0));
    b->mTransform.SetWorldPosition(glm::vec3(-10, 0, 0));
    // A level object naming the archetype is one of its instances too.
    Json::Value levelForm;
    levelForm["mArchetype"] = "Bullet";
    GameObject* fromLevel = Make("FromLevel");
    // Reading the name is enough to join mInstances; Instantiate is not involved.
    fromLevel->FromJson(levelForm);
    ASSERT_EQ(bullet->mInstances.size(), 3u);

    a->mTransform.mScale = glm::vec3(5);
    a->mTransform.SetRotationEuler(glm::vec3(0, 1, 0));
    a->mTag.AddTag("Edited");
    Make("Extra", a);
    a->AddComponent<fake::Camera>()->mValue = 9;
    // The instances are rebuilt in place: b keeps its id, and pointers to it remain good.
    const uint32_t bId = b->mId;
    bullet->UpdateFromObject(a);

    // The edited object is in the loop as well, since it goes through the update like the others
    // and must not lose its own edits.
    for (GameObject* instance : {a, b, fromLevel}) {
        EXPECT_EQ(instance->mTransform.mScale, glm::vec3(5));
        EXPECT_TRUE(instance->mTag.HasTag("Edited"));
        EXPECT_NE(instance->FindChildByName("Extra"), nullptr);
        ASSERT_NE(instance->GetComponent<fake::Camera>(), nullptr);
        EXPECT_EQ(instance->GetComponent<fake::Camera>()->mValue, 9);
    }
    EXPECT_TRUE(Near(a->mTransform.mPosition, glm::vec3(10, 0, 0)));
    // Scale, tags, children and components are taken over, but b stays at -10 instead of moving to
    // a's place or to the file's (1, 2, 3).
    EXPECT_TRUE(Near(b->mTransform.mPosition, glm::vec3(-10, 0, 0)));
    EXPECT_EQ(b->mId, bId);
    // Exactly three: the manager's tag lookup follows the rebuild, with one entry for each
    // instance.
    EXPECT_EQ(mManager->FindByTag("Edited").size(), 3u);
}

TEST_F(ArchetypeTest, InstancesLeaveTheListWhenDestroyed) {
    Archetype* bullet = LoadArchetype("Bullet", kBullet);
    GameObject* a = bullet->Instantiate();
    GameObject* b = bullet->Instantiate();
    a->mAlive = false;
    // Clearing mAlive only marks the object; Refresh removes it, and with it its entry in
    // mInstances.
    mManager->Refresh();
    EXPECT_EQ(bullet->mInstances, std::vector<GameObject*>{b});

    testing::internal::CaptureStdout();
    Json::Value unknown;
    unknown["mArchetype"] = "Nope";
    Make("Orphan")->FromJson(unknown);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Trying to implement object: Orphan , in archetype: Nope but not found\n");
}

TEST_F(ArchetypeTest, AComponentOfTheWrongTypeFailsTheInstanceNotTheGame) {
    // Loading still succeeds, as LoadArchetype expects: the array given for testingRandParameter
    // does no harm until a component is built from it.
    Archetype* bad = LoadArchetype("Bad", R"({"mName": "Bad", "mComponentMap": {"Testing": {"testingRandParameter": [1]}}})");
    testing::internal::CaptureStdout();
    // The failure comes back as null with a message naming the archetype, and no exception reaches
    // the caller.
    EXPECT_EQ(bad->Instantiate(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad holds a value of the wrong type"), std::string::npos);
    // The check on the root comes after a refresh, which clears away objects marked dead, so
    // nothing half built may remain in the scene.
    mManager->Refresh();
    EXPECT_TRUE(mRoot->mChildList.empty());
    EXPECT_TRUE(bad->mInstances.empty());
}

}  // namespace
