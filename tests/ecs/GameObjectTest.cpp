/*
 * Checks GameObject by itself and together with its manager: component storage and call order, the
 * parent-child tree, activation, and the JSON form used for levels and copies. The fake components
 * log the calls they receive, so the order of reading, initialising and updating is compared as a
 * list of strings. Make creates objects under mRoot or under a given parent. Log, component
 * registry and id counter are shared, so tests clear the log, restore builders they replace and
 * state ids relative to the counter.
 */
#include "ObjectModelFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using GameObjectTest = ObjectModelTest;

// Each of the three coordinates may differ by less than 0.0001. Rotating and rescaling leave
// rounding errors, so an exact comparison would fail on correct placements.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// Component access ----------------------------------------------------------

TEST_F(GameObjectTest, GetDerivedComponentFindsOnlyDirectSubclassesInMapOrder) {
    GameObject* object = Make("A");
    // Added in the opposite order: the map order decides, not insertion.
    object->AddComponent<fake::Text>();
    object->AddComponent<fake::ModelRenderer>();
    // Both components are direct subclasses of IRenderable; ModelRenderer comes before Text in the
    // map and is therefore the one returned.
    EXPECT_EQ(object->GetDerivedComponent<fake::IRenderable>(), object->GetComponent<fake::ModelRenderer>());

    GameObject* plain = Make("B");
    plain->AddComponent<fake::MenuButton>();
    // A class does not count as derived from itself, so the exact component is found by
    // GetComponent only.
    EXPECT_EQ(plain->GetDerivedComponent<fake::MenuButton>(), nullptr);
    EXPECT_NE(plain->GetComponent<fake::MenuButton>(), nullptr);
    // A subclass of a subclass of Recorder is not a direct subclass.
    plain->AddComponent<fake::ReturnMainMenu>();
    EXPECT_EQ(plain->GetDerivedComponent<fake::MenuButton>(), plain->GetComponent<fake::ReturnMainMenu>());
    // ReturnMainMenu is present as well, but its direct parent is MenuButton, which leaves
    // MenuButton as the match for Recorder.
    EXPECT_EQ(plain->GetDerivedComponent<fake::Recorder>(), plain->GetComponent<fake::MenuButton>());
}

TEST_F(GameObjectTest, ComponentMapFollowsTheFixedClassOrder) {
    GameObject* object = Make("A");
    object->AddComponent<fake::RigidBody>();
    object->AddComponent<fake::Text>();
    object->AddComponent<fake::Collider>();
    object->AddComponent<fake::Camera>();
    object->AddComponent<fake::Material>();
    std::vector<std::string> order;
    for (auto& entry : object->mComponentMap) order.push_back(entry.first->ClassName());
    // The expected order is neither that of insertion nor alphabetical, as Text stands before
    // Material. Passes over the components run in this order.
    EXPECT_EQ(order, (std::vector<std::string>{"Camera", "Text", "Material", "Collider", "RigidBody"}));
}

TEST_F(GameObjectTest, AddComponentOnAPresentClassDoesNothing) {
    GameObject* object = Make("A");
    fake::Collider* first = object->AddComponent<fake::Collider>();
    // Clears the entry of the first call, so that a second Initialize would be the only thing in
    // the log.
    fake::Log().clear();
    EXPECT_EQ(object->AddComponent<fake::Collider>(), first);
    EXPECT_TRUE(fake::Log().empty());
    EXPECT_EQ(first->mOwner, object);
    EXPECT_EQ(object->mComponentMap.size(), 1u);
}

TEST_F(GameObjectTest, AddComponentInitialisesButNeitherReadsNorWakes) {
    GameObject* object = Make("A");
    object->AddComponent<fake::Camera>();
    // Comparing the whole log also shows what is absent: no FromJson and no Awake.
    EXPECT_EQ(fake::Log(), (std::vector<std::string>{"Initialize Camera A"}));
}

TEST_F(GameObjectTest, RemoveComponentOfAnAbsentClassChangesNothing) {
    GameObject* object = Make("A");
    object->AddComponent<fake::Camera>();
    object->RemoveComponent<fake::Material>();
    EXPECT_EQ(object->mComponentMap.size(), 1u);
    object->RemoveComponent<fake::Camera>();
    EXPECT_TRUE(object->mComponentMap.empty());
}

TEST_F(GameObjectTest, GetComponentByNameTakesThePlainClassName) {
    GameObject* object = Make("A");
    fake::Camera* camera = object->AddComponent<fake::Camera>();
    // Lookup takes "Camera" although the type itself stores "class Camera"; the two spellings are
    // not interchangeable.
    EXPECT_EQ(object->GetComponentByName("Camera"), camera);
    EXPECT_EQ(object->GetComponentByName("class Camera"), nullptr);
    EXPECT_EQ(camera->GetType().mName, "class Camera");
}

TEST_F(GameObjectTest, DisabledComponentsStillGetInitializeAndCollisions) {
    Json::Value form;
    // A null member is enough to have the component built, with default values.
    form["mComponentMap"]["Collider"] = Json::Value();
    GameObject* object = Make("A");
    object->LoadComponents(form["mComponentMap"]);
    Component* collider = object->GetComponent<fake::Collider>();
    collider->mEnabled = false;
    fake::Log().clear();
    // A null collider will do, because the fakes ignore the argument.
    object->BroadcastCollisionEnter(nullptr);
    object->BroadcastCollisionStay(nullptr);
    object->BroadcastCollisionExit(nullptr);
    // Awake is the counterexample: it respects mEnabled, so it adds no fourth entry to the log.
    object->Awake();
    EXPECT_EQ(fake::Log(), (std::vector<std::string>{"Enter Collider A", "Stay Collider A", "Exit Collider A"}));

    // Initialize runs whatever mEnabled says: a builder that starts disabled.
    ComponentRegistry::Instance()->Register("Camera", [] {
        auto camera = std::make_unique<fake::Camera>();
        // Disabled before the object receives it, so the flag is already false when LoadComponents
        // gets to Initialize.
        camera->mEnabled = false;
        return std::unique_ptr<Component>(std::move(camera));
    });
    Json::Value cameraForm;
    cameraForm["Camera"] = Json::Value();
    GameObject* other = Make("B");
    fake::Log().clear();
    other->LoadComponents(cameraForm);
    EXPECT_EQ(fake::Log(), (std::vector<std::string>{"FromJson Camera B", "Initialize Camera B"}));
    // The registry is shared by all tests; this puts back the normal Camera builder, without which
    // later cameras would start disabled.
    fake::RegisterFakes();
}

TEST_F(GameObjectTest, ComponentsAreReadByNameButInitialisedInClassOrder) {
    Json::Value components;
    components["RigidBody"] = Json::Value();
    components["Camera"] = Json::Value();
    components["Collider"] = Json::Value();
    GameObject* object = Make("A");
    object->LoadComponents(components);
    // Loading makes two passes: all components are read before the first is initialised. An
    // Initialize can therefore count on its sibling components being present with their values
    // set.
    EXPECT_EQ(fake::Log(), (std::vector<std::string>{"FromJson Camera A", "FromJson Collider A", "FromJson RigidBody A",
                                                     "Initialize Camera A", "Initialize Collider A",
                                                     "Initialize RigidBody A"}));
}

TEST_F(GameObjectTest, UnknownAndLowerCaseComponentNamesAreSkippedWithTheMessage) {
    Json::Value components;
    // The builder name is case sensitive, so "testing" does not reach the Testing component.
    components["testing"]["testingRandParameter"] = 5;
    components["Reaction"] = Json::Value();
    components["Camera"] = Json::Value();
    GameObject* object = Make("A");
    testing::internal::CaptureStdout();
    object->LoadComponents(components);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Error: Factory, funtion LoadObjects: testing builder not found\n"), std::string::npos);
    EXPECT_NE(out.find("Error: Factory, funtion LoadObjects: Reaction builder not found\n"), std::string::npos);
    // An unknown name costs only its own entry; Camera is still built after the two failures.
    EXPECT_EQ(object->mComponentMap.size(), 1u);
    EXPECT_NE(object->GetComponent<fake::Camera>(), nullptr);
}

TEST_F(GameObjectTest, ABuilderThatMakesNothingIsReported) {
    // The name is known here but the builder returns a null pointer, which must be reported with
    // its own message and not be used.
    ComponentRegistry::Instance()->Register("Empty", [] { return std::unique_ptr<Component>(); });
    Json::Value components;
    components["Empty"] = Json::Value();
    testing::internal::CaptureStdout();
    Make("A")->LoadComponents(components);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error: Factory, funtion LoadObjects: Empty builder does not return a upcasteable to Component*\n");
    // Removes the extra builder from the shared registry, so that no later test finds it.
    ComponentRegistry::Instance()->mBuilders.erase("Empty");
}

TEST_F(GameObjectTest, AComponentMayRemoveItselfDuringAPass) {
    // Without a VEXLOR_COMPONENT line of its own it keeps Camera's type, so it is stored, found
    // and removed as a Camera. Nothing may follow the removal in Update, since the component
    // removes itself while its own method is running.
    struct SelfRemover : fake::Camera {
        void Update() override { mOwner->RemoveComponent<fake::Camera>(); }
    };
    GameObject* object = Make("A");
    object->InsertComponent(std::make_unique<SelfRemover>());
    object->AddComponent<fake::Collider>();
    fake::Log().clear();
    mManager->Update();
    EXPECT_EQ(object->GetComponent<fake::Camera>(), nullptr);
    // Collider comes after Camera in the map, so its entry shows that the pass goes on correctly
    // once the current element is gone. SelfRemover overrides Update without logging.
    EXPECT_EQ(fake::Log(), (std::vector<std::string>{"Update Collider A"}));
}

// Hierarchy -------------------------------------------------------------------

TEST_F(GameObjectTest, SetParentKeepsTheWorldPlacement) {
    // The old parent gets an offset, a scale and a rotation, so a SetParent that carried over only
    // the position would be caught.
    GameObject* mover = Make("Mover");
    mover->mTransform.mPosition = glm::vec3(10, 0, 0);
    mover->mTransform.mScale = glm::vec3(2);
    mover->mTransform.SetRotationEuler(glm::vec3(0, glm::radians(90.0f), 0));
    GameObject* child = Make("Child", mover);
    child->mTransform.mPosition = glm::vec3(1, 2, 3);
    // mPosition is written directly, so Update has to run before the world position is read and
    // remembered.
    child->mTransform.Update();
    const glm::vec3 before = child->mTransform.mWorldPosition;

    ASSERT_TRUE(mRoot->SetParent(child));
    // Directly under the root an object has no parent transform, even though its mParent is the
    // root object.
    EXPECT_EQ(child->mTransform.mParent, nullptr);
    EXPECT_TRUE(Near(child->mTransform.mWorldPosition, before));
    // The factor 2 came from the old parent. With no parent transform left, the child's own scale
    // has to take it over.
    EXPECT_TRUE(Near(child->mTransform.mWorldScale, glm::vec3(2)));
    // Moving the former parent shows that no transform link to it is left behind.
    mover->mTransform.SetWorldPosition(glm::vec3(-50, 0, 0));
    EXPECT_TRUE(Near(child->mTransform.mWorldPosition, before));
    EXPECT_EQ(mRoot->mChildList.back(), child);
    EXPECT_TRUE(mover->mChildList.empty());

    GameObject* target = Make("Target");
    target->mTransform.SetWorldPosition(glm::vec3(0, 5, 0));
    // Now the other way round: the new parent sits at height 5, so the child's local position must
    // make up for it to stay where it was.
    ASSERT_TRUE(target->SetParent(child));
    EXPECT_EQ(child->mTransform.mParent, &target->mTransform);
    EXPECT_TRUE(Near(child->mTransform.mWorldPosition, before));
}

TEST_F(GameObjectTest, SetParentRefusesCycles) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    testing::internal::CaptureStdout();
    // SetParent is called on the new parent and receives the child. The three calls try to put A
    // under itself, under its grandchild and under its child; each would cut the loop off from the
    // root and make a recursive walk endless.
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_FALSE(c->SetParent(a));
    EXPECT_FALSE(b->SetParent(a));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR: in file GameObject in function SetParent"), std::string::npos);
    EXPECT_EQ(a->mParent, mRoot);
    EXPECT_EQ(b->mParent, a);
    EXPECT_EQ(c->mParent, b);
    // A refused call must change nothing: checking the links and the list catches a detach done
    // before the test for a cycle.
    EXPECT_EQ(a->mChildList.size(), 1u);
}

TEST_F(GameObjectTest, FindChildSearchesDepthFirstAndSkipsItself) {
    GameObject* a = Make("X");
    GameObject* b = Make("B", a);
    GameObject* deep = Make("X", b);
    Make("X", a);
    // The search goes all the way down through B before it looks at A's second child, so the
    // deeper X wins over the direct one. A is itself named X and is not returned.
    EXPECT_EQ(a->FindChildByName("X"), deep);
    EXPECT_EQ(a->FindChildById(deep->mId), deep);
    EXPECT_EQ(b->FindChildByName("B"), nullptr);
    EXPECT_EQ(mManager->FindByName("X", a), deep);
}

TEST_F(GameObjectTest, DestroyingAnObjectFreesItsSubtreeAndItsLinks) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    b->mTag.AddTag("Enemy");
    Make("C", b);
    // Destroys B and, through it, C. The tag lookup must forget B as well, or it would hand out a
    // pointer to a destroyed object.
    a->DestroyChildren();
    EXPECT_TRUE(a->mChildList.empty());
    EXPECT_TRUE(mManager->FindByTag("Enemy").empty());
}

// Activation ------------------------------------------------------------------

TEST_F(GameObjectTest, DeactivateRecursiveLeavesNoActivateSubtrees) {
    GameObject* top = Make("Top");
    GameObject* kept = Make("Kept", top);
    kept->mTag.AddTag("NoActivate");
    // Carries no tag of its own; it is spared only because its parent is, which shows that the
    // walk stops at a tagged object.
    GameObject* keptChild = Make("KeptChild", kept);
    GameObject* other = Make("Other", top);
    for (GameObject* object : {top, kept, keptChild, other}) object->AddComponent<fake::Camera>();

    top->DeactivateRecursive();
    EXPECT_FALSE(top->mActive);
    EXPECT_FALSE(other->mActive);
    // Deactivating also switches off the components and not just the object's own flag, and
    // activating switches them on again.
    EXPECT_FALSE(other->GetComponent<fake::Camera>()->mEnabled);
    EXPECT_TRUE(kept->mActive);
    EXPECT_TRUE(keptChild->mActive);
    EXPECT_TRUE(keptChild->GetComponent<fake::Camera>()->mEnabled);

    top->ActivateRecursive();
    EXPECT_TRUE(other->GetComponent<fake::Camera>()->mEnabled);
}

// Level form ------------------------------------------------------------------

TEST_F(GameObjectTest, DontSerializeChildrenLeaveNullSlotsThatReadBackAsSkipped) {
    GameObject* parent = Make("Parent");
    Make("A", parent)->mTag.AddTag("DontSerialize");
    Make("B", parent);
    Make("C", parent);
    Json::Value form;
    parent->ToJson(form);
    // Skipped children still occupy their index, so B is written at 1 and C at 2, with null at 0.
    ASSERT_EQ(form["mChildList"].size(), 3u);
    EXPECT_TRUE(form["mChildList"][0].isNull());
    EXPECT_EQ(form["mChildList"][1]["mName"].asString(), "B");

    GameObject* copy = Make("Parent");
    copy->FromJson(form);
    // Reading closes the gap: null slots create no object, so B moves up to index 0.
    ASSERT_EQ(copy->mChildList.size(), 2u);
    EXPECT_EQ(copy->mChildList[0]->mName, "B");
    EXPECT_EQ(copy->mChildList[1]->mName, "C");

    GameObject* hidden = Make("Hidden");
    Make("A", hidden)->mTag.AddTag("DontSerialize");
    Make("B", hidden)->mTag.AddTag("DontSerialize");
    Json::Value hiddenForm;
    hidden->ToJson(hiddenForm);
    // With no child worth saving the member is left out altogether, instead of being an array of
    // nulls.
    EXPECT_FALSE(hiddenForm.isMember("mChildList"));
}

TEST_F(GameObjectTest, EmptyTagsAndComponentsAreWrittenAsNull) {
    Json::Value form;
    Make("A")->ToJson(form);
    // isMember has to be asked first: indexing a non-const Json::Value with a missing key adds
    // that key as null, and the check for null would then pass by itself.
    EXPECT_TRUE(form.isMember("mTag") && form["mTag"].isNull());
    EXPECT_TRUE(form.isMember("mComponentMap") && form["mComponentMap"].isNull());

    // A component that writes nothing is a null member and is rebuilt.
    GameObject* object = Make("B");
    object->AddComponent<fake::Camera>();
    Json::Value withCamera;
    object->ToJson(withCamera);
    EXPECT_TRUE(withCamera["mComponentMap"].isMember("Camera"));
    EXPECT_TRUE(withCamera["mComponentMap"]["Camera"].isNull());
    GameObject* read = Make("B");
    read->FromJson(withCamera);
    // The null member is what brings the component back, so a component with nothing to save must
    // still be written under its name.
    EXPECT_NE(read->GetComponent<fake::Camera>(), nullptr);
}

TEST_F(GameObjectTest, TagsKeepDuplicatesWhenReadAndWriteThemOnce) {
    Json::Value tags;
    tags.append("a");
    tags.append("b");
    tags.append(Json::Value());
    tags.append("a");
    GameObject* object = Make("A");
    object->mTag.FromJson(tags);
    // The null entry is dropped on reading, while the repeated "a" stays.
    EXPECT_EQ(object->mTag.mTags, (std::vector<std::string>{"a", "b", "a"}));
    Json::Value written;
    object->mTag.ToJson(written);
    // Writing keeps the first appearance of each tag, so a, b, a becomes a, b.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].asString(), "b");
    object->mTag.Clear();
    // Clear must also take the object out of the manager's tag lookup, including the tag it held
    // twice.
    EXPECT_TRUE(mManager->FindByTag("a").empty());
}

TEST_F(GameObjectTest, ReadIdsAreKeptAndPushTheCounterPastThem) {
    // The counter is never reset, so ids are taken relative to it.
    const uint32_t counter = mManager->NextId();
    Json::Value form;
    form["mId"] = counter + 45;
    GameObject* high = Make("High");
    high->FromJson(form);
    EXPECT_EQ(high->mId, counter + 45);
    // With the counter at 100, High is created with 100, takes 145 from the file and moves the
    // counter to 146.
    EXPECT_EQ(mManager->NextId(), counter + 46);

    form["mId"] = 3u;
    GameObject* low = Make("Low");
    low->FromJson(form);
    EXPECT_EQ(low->mId, 3u);
    // Low is created with 146, which moves the counter to 147. The 3 it then reads lies below the
    // counter and does not pull it back.
    EXPECT_EQ(mManager->NextId(), counter + 47);

    GameObject* none = Make("None");
    none->FromJson(Json::Value());
    // Its creation id is replaced by the file's 0, which then takes the counter.
    EXPECT_EQ(none->mId, counter + 48);
    // Continuing the example, None uses up two ids, 147 on creation and 148 when reading, which
    // leaves the counter at 149.
    EXPECT_EQ(mManager->NextId(), counter + 49);
}

TEST_F(GameObjectTest, CloneGivesEveryCopiedObjectAFreshId) {
    GameObject* original = Make("Original");
    original->mTag.AddTag("Enemy");
    original->mTransform.SetWorldPosition(glm::vec3(1, 2, 3));
    original->AddComponent<fake::Camera>()->mValue = 7;
    GameObject* child = Make("Child", original);
    Make("Grandchild", child);
    Make("Helper", original)->mTag.AddTag("DontSerialize");

    GameObject* copy = original->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mParent, mRoot);
    EXPECT_EQ(copy->mName, "Original");
    EXPECT_TRUE(copy->mTag.HasTag("Enemy"));
    EXPECT_TRUE(Near(copy->mTransform.mWorldPosition, glm::vec3(1, 2, 3)));
    // The value 7 shows that components are copied with their data and not just created anew.
    EXPECT_EQ(copy->GetComponent<fake::Camera>()->mValue, 7);
    ASSERT_EQ(copy->mChildList.size(), 2u);  // every child, "DontSerialize" too
    EXPECT_EQ(copy->mChildList[0]->mChildList.size(), 1u);

    std::vector<uint32_t> ids;
    std::function<void(GameObject*)> collect = [&](GameObject* object) {
        ids.push_back(object->mId);
        for (GameObject* c : object->mChildList) collect(c);
    };
    collect(mRoot);
    std::sort(ids.begin(), ids.end());
    // The walk covers originals and copies together, so a copied object that kept its source's id
    // would appear as an equal pair.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    // A copy made under the original does not copy itself.
    GameObject* inner = original->Clone(original);
    EXPECT_EQ(inner->mParent, original);
    // Child and Helper, not three: the new copy hangs under the original but must not be among the
    // children being copied, or the copying would never end.
    EXPECT_EQ(inner->mChildList.size(), 2u);
}

}  // namespace
