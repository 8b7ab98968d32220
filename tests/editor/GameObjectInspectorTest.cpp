/*
 * Exercises the object inspector both by calling its operations directly and by drawing it and
 * activating its controls by ImGui id. It covers the transform fields, archetypes, tags, and the
 * adding and deleting of components. A probe component writes its life cycle calls to a shared
 * log, so tests can check which calls were made and in what order. Archetypes live in the object
 * manager and as files below assets/Archetypes, so a test notes the names it makes and TearDown
 * removes them from the manager after the objects are gone.
 */
#include "InspectorFixture.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObjectInspector.h"
#include "vexlorengine/ecs/OrientationField.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the operations the inspector runs on a component it adds.
class InspectorProbe : public Component {
    VEXLOR_COMPONENT(InspectorProbe, Component)

public:
    // The log is static so that it outlives the probes: an entry written by a destructor can still
    // be read once the component is gone.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    ~InspectorProbe() override { Log().push_back("destroyed"); }
    // The owner's name goes into the entry, so a test can tell that the component was attached
    // before it was initialised.
    void Initialize() override { Log().push_back(mOwner ? "initialize " + mOwner->mName : "initialize"); }
    void Awake() override { Log().push_back("awake"); }
    void Edit() override { Log().push_back("edit"); }
};

class GameObjectInspectorTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        // AddComponent finds classes by name in the registry, so the probe has to be registered
        // before a test can add it.
        ComponentRegistry::Instance()->Register<InspectorProbe>();
        ResourceManager::Instance()->RegisterKind(ResourceKind::Archetypes, [](const std::string& path) {
            return std::make_unique<Archetype>(path);
        });
        // Probes destroyed in an earlier test have left entries in the log.
        InspectorProbe::Log().clear();
    }
    void TearDown() override {
        // Objects leave their archetypes while those are still registered.
        mManager->DestroyRoot();
        // The manager outlives the test, and a name left in it would make the next MakeArchetype
        // for that name report AlreadyExists.
        for (const std::string& name : mArchetypeNames) mManager->mArchetypes.erase(name);
        InspectorTest::TearDown();
    }

    void Draw(GameObject* object) {
        Frame([object] { object->EditInspector(); });
    }

    // A test enters the name before it makes the archetype, so that TearDown still removes it when
    // an ASSERT ends the test early.
    std::vector<std::string> mArchetypeNames;
};

TEST_F(GameObjectInspectorTest, ScaleBelowMinimumBecomesTwoHundredths) {
    GameObject* object = Make("Box");
    struct Case {
        float typed;
        float kept;
    };
    // The limit is 0.01 and that value itself is kept. Anything below it, zero and negatives
    // included, becomes 0.02 rather than 0.01, so 0.005 gives 0.02.
    for (const Case& c : {Case{0.0f, 0.02f}, Case{0.005f, 0.02f}, Case{-3.0f, 0.02f}, Case{0.01f, 0.01f},
                          Case{2.5f, 2.5f}}) {
        float scale[3] = {c.typed, 1.0f, c.typed};
        GameObjectInspector::ApplyScale(object, scale);
        EXPECT_FLOAT_EQ(object->mTransform.mScale.x, c.kept) << c.typed;
        EXPECT_FLOAT_EQ(object->mTransform.mScale.y, 1.0f);
        // The world scale is derived from the local one, so it matches only if the transform was
        // updated after the change.
        EXPECT_FLOAT_EQ(object->mTransform.mWorldScale.z, c.kept) << "the transform is updated";
    }
}

TEST_F(GameObjectInspectorTest, OrientationInDegreesAndResetTransform) {
    GameObject* object = Make("Box");
    const float degrees[3] = {0.0f, 90.0f, 0.0f};
    GameObjectInspector::ApplyOrientation(object, degrees);
    // glm gives the Y angle between -90 and 90 degrees, so 90 can still be read back directly. The
    // 120 degrees used in a later test cannot.
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(object->mTransform.mQuat));
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);

    object->mTransform.mPosition = glm::vec3(4.0f, 5.0f, 6.0f);
    object->mTransform.mScale = glm::vec3(3.0f);
    GameObjectInspector::ResetTransform(object);
    EXPECT_EQ(object->mTransform.mWorldPosition, glm::vec3(0.0f));
    EXPECT_EQ(object->mTransform.mScale, glm::vec3(1.0f));
    // A w of 1 is the identity rotation.
    EXPECT_FLOAT_EQ(object->mTransform.mQuat.w, 1.0f);
}

// 120 degrees about Y showed as (180, 60, 180), and a value typed into the
// field was lost when Tab or a click left it (only Enter applied it).
TEST_F(GameObjectInspectorTest, ATypedOrientationIsKeptWhenTheFieldLosesFocusAndShownAsTyped) {
    GameObject* object = Make("Box");
    Open({"Transform"});
    Draw(object);
    // Rebuilds the id ImGui gives one of the three number fields: the label, then the index, then
    // an empty label. It has to run in the same window and at the same id level as the inspector,
    // or the ids differ.
    auto subField = [](int index) {
        ImGui::PushID("Orientation");
        ImGui::PushID(index);
        const ImGuiID id = ImGui::GetID("");
        ImGui::PopID();
        ImGui::PopID();
        return id;
    };
    Frame([&] {
        // Asks ImGui to open field 1, the Y angle, for typing as if it had been reached by
        // keyboard. It is set before the drawing so that the field finds it in this frame.
        ImGui::GetCurrentContext()->NavActivateInputId = subField(1);
        object->EditInspector();
    });
    // The characters wait in ImGui's input queue until a frame is run, and the active field takes
    // them in the drawing below.
    for (char c : std::string("120")) ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(c));
    Draw(object);
    // Focus leaves the field without Enter, as Tab or a click elsewhere does.
    Frame([&] {
        ImGui::ClearActiveID();
        object->EditInspector();
    });
    Draw(object);
    const glm::quat expected = glm::angleAxis(glm::radians(120.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. A value of 1 means the two turns are equal.
    EXPECT_NEAR(std::fabs(glm::dot(object->mTransform.mQuat, expected)), 1.0f, 1e-4f) << "the typed turn is kept";
    EXPECT_EQ(OrientationField::Shown(object->mTransform, "Orientation"), glm::vec3(0.0f, 120.0f, 0.0f));

    // Turned by other means, the field shows the new rotation.
    object->mTransform.SetRotationEuler(glm::vec3(0.0f, 0.0f, glm::radians(30.0f)));
    const glm::vec3 shown = OrientationField::Shown(object->mTransform, "Orientation");
    EXPECT_NEAR(shown.z, 30.0f, 1e-3f);
    EXPECT_NEAR(shown.y, 0.0f, 1e-3f);
}

// "Make it archetype!" stood beside its field, off the inspector's default
// width, and "Save new tag" was cut off the same way.
TEST_F(GameObjectInspectorTest, TheArchetypeAndTagControlsFitTheDefaultInspectorWidth) {
    // The long name also fills the archetype field, which makes that section as demanding as it
    // gets in normal use.
    GameObject* object = Make("AVeryLongObjectNameForTheInspector");
    Open({"Archetype"});
    Open({"Tags"});
    float widest = 0.0f;
    float right = 0.0f;
    // The frame is written out here because the window needs a fixed size and has to be measured
    // before it ends.
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(420.0f, 1000.0f));  // the editor's default inspector size
    ImGui::Begin("Selected Object");
    // The open state of nodes is kept per window, so it can be set only after Begin and has to be
    // set before the inspector draws.
    for (const auto& open : mOpen) ImGui::GetStateStorage()->SetInt(IdOf(open), 1);
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    object->EditInspector();
    // CursorMaxPos holds the furthest right any item reached, so a control that runs past the edge
    // is seen even though it is clipped on screen.
    widest = window->DC.CursorMaxPos.x;
    right = window->WorkRect.Max.x;
    ImGui::End();
    ImGui::Render();
    EXPECT_LE(widest, right + 1.0f) << "a control runs past the inspector's right edge";
}

TEST_F(GameObjectInspectorTest, MakeArchetypeWithUntouchedFieldUsesObjectName) {
    GameObject* object = Make("Crate");
    mArchetypeNames.push_back("Crate");
    // This has to come before the node is opened, because the refill happens while it is closed.
    // Without it the field could still hold text from another object.
    Draw(object);   // the closed node refills the field with the name
    EXPECT_EQ(GameObjectInspector::ArchetypeNameField(), "Crate");

    Open({"Archetype"});
    Click({"Archetype", "Make it archetype!"}, [object] { object->EditInspector(); });

    EXPECT_EQ(object->mArchetype, "Crate");
    Archetype* archetype = mManager->FindArchetype("Crate");
    ASSERT_NE(archetype, nullptr);
    // The object that served as the model is itself the first instance.
    ASSERT_EQ(archetype->mInstances.size(), 1u);
    EXPECT_EQ(archetype->mInstances[0], object);
    EXPECT_EQ(ResourceManager::Instance()->Find(ResourceKind::Archetypes, "Crate"), archetype)
        << "the asset list names the new archetype";
    Json::Value written;
    ASSERT_EQ(JsonFile::Read("assets/Archetypes/Crate.json", written), JsonReadResult::Ok);
    EXPECT_EQ(written["mName"].asString(), "Crate");
}

TEST_F(GameObjectInspectorTest, ExistingNameAsksAndJoinLeavesContents) {
    GameObject* first = Make("Crate");
    mArchetypeNames.push_back("Crate");
    ASSERT_EQ(GameObjectInspector::MakeArchetype(first, "Crate"), GameObjectInspector::MakeResult::Made);
    Archetype* archetype = mManager->FindArchetype("Crate");
    // A copy, so that a later change to the archetype's contents shows in the comparison.
    const Json::Value before = archetype->mJson;

    GameObject* second = Make("Barrel");
    // A taken name changes nothing on the object: it stays without an archetype until
    // JoinArchetype is called as the answer to the question.
    EXPECT_EQ(GameObjectInspector::MakeArchetype(second, "Crate"), GameObjectInspector::MakeResult::AlreadyExists);
    EXPECT_TRUE(second->mArchetype.empty());
    EXPECT_TRUE(GameObjectInspector::JoinArchetype(second, "Crate"));
    EXPECT_EQ(second->mArchetype, "Crate");
    // Joining takes the count from one to two, and leaving brings it back to one. The archetype
    // itself stays registered.
    EXPECT_EQ(archetype->mInstances.size(), 2u);
    EXPECT_EQ(archetype->mJson, before);

    GameObjectInspector::LeaveArchetype(second);
    EXPECT_TRUE(second->mArchetype.empty());
    EXPECT_EQ(archetype->mInstances.size(), 1u);
}

TEST_F(GameObjectInspectorTest, UnsafeOrEmptyNamesWriteNothing) {
    GameObject* object = Make("Crate");
    // Both kinds of slash are tried, since a backslash also separates folders on Windows.
    for (const std::string name : {"", "../../outside", "sub/inner", "..\\evil"}) {
        EXPECT_EQ(GameObjectInspector::MakeArchetype(object, name), GameObjectInspector::MakeResult::Refused)
            << name;
    }
    EXPECT_TRUE(object->mArchetype.empty());
    // From assets/Archetypes, "../../outside" leads to the working folder, so a file written by
    // mistake would appear here.
    EXPECT_FALSE(std::filesystem::exists("outside.json"));
    EXPECT_TRUE(std::filesystem::is_empty("assets/Archetypes"));
}

TEST_F(GameObjectInspectorTest, UnloadedArchetypeFileIsLoadedNotOverwritten) {
    // The text is compared character by character below, so even a rewrite with the same contents
    // but other spacing would show.
    const std::string text = "{\n\t\"mName\" : \"Stored\"\n}\n";
    ASSERT_TRUE(FileSystem::WriteAtomic("assets/Archetypes/Stored.json", text));
    mArchetypeNames.push_back("Stored");
    GameObject* object = Make("Other");

    // A file on disk counts as an existing archetype although the manager has not loaded it. The
    // call loads it instead of writing the object over it.
    EXPECT_EQ(GameObjectInspector::MakeArchetype(object, "Stored"),
              GameObjectInspector::MakeResult::AlreadyExists);
    std::string after;
    ASSERT_TRUE(FileSystem::ReadAll("assets/Archetypes/Stored.json", after));
    EXPECT_EQ(after, text);
    EXPECT_NE(mManager->FindArchetype("Stored"), nullptr);
}

TEST_F(GameObjectInspectorTest, UpdateOfUnregisteredArchetypeChangesNothing) {
    GameObject* object = Make("Crate");
    // The name is set directly, so the object claims an archetype the manager does not know. The
    // update reports that and leaves the name alone.
    object->mArchetype = "Missing";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(GameObjectInspector::UpdateArchetype(object));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("it doesnt exist the following archetype"),
              std::string::npos);
    EXPECT_EQ(object->mArchetype, "Missing");
}

TEST_F(GameObjectInspectorTest, AddedComponentIsInitialisedAndWokenOnce) {
    GameObject* object = Make("Box");
    EXPECT_TRUE(GameObjectInspector::AddComponent(object, "InspectorProbe"));
    // The name in the first entry shows that the owner was set by then, and the order shows that
    // Awake follows Initialize.
    EXPECT_EQ(InspectorProbe::Log(), (std::vector<std::string>{"initialize Box", "awake"}));
    EXPECT_NE(object->GetComponent<InspectorProbe>(), nullptr);

    EXPECT_FALSE(GameObjectInspector::AddComponent(object, "InspectorProbe")) << "already there";
    EXPECT_FALSE(GameObjectInspector::AddComponent(object, "NoSuchClass"));
    // Neither refusal may build a probe that is then thrown away, as that would add a "destroyed"
    // entry.
    EXPECT_EQ(InspectorProbe::Log().size(), 2u);
}

TEST_F(GameObjectInspectorTest, ClosedHeaderDeletesComponentAtNextDrawing) {
    GameObject* object = Make("Box");
    // Inserted without the inspector, so the log starts empty and the drawing adds the first
    // entry.
    object->InsertComponent(std::make_unique<InspectorProbe>());
    Open({"InspectorProbe", "InspectorProbe"});
    Draw(object);
    EXPECT_EQ(InspectorProbe::Log(), (std::vector<std::string>{"edit"})) << "an open header shows Edit";

    // The header's close button is "#CLOSE" seeded with the header's id.
    Frame([&] {
        ImGui::PushID("InspectorProbe");
        const ImGuiID header = ImGui::GetID("InspectorProbe");
        ImGui::PopID();
        // ImGui acts on the request in the next frame. The drawing in this frame therefore changes
        // nothing, and the one after it closes the header.
        ImGui::ActivateItem(ImGui::GetIDWithSeed("#CLOSE", nullptr, header));
        object->EditInspector();
    });
    Draw(object);
    // Deleting takes two drawings. The one that sees the header closed marks the component dead,
    // and the next one removes it, so pointers stay valid for the rest of the first.
    InspectorProbe* probe = object->GetComponent<InspectorProbe>();
    ASSERT_NE(probe, nullptr) << "marked dead only";
    EXPECT_FALSE(probe->mAlive);

    Draw(object);
    EXPECT_EQ(object->GetComponent<InspectorProbe>(), nullptr);
    EXPECT_EQ(InspectorProbe::Log().back(), "destroyed");
}

TEST_F(GameObjectInspectorTest, DeletingTagForgetsOnlyThisObject) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    a->mTag.AddTag("Enemy");
    a->mTag.AddTag("Floor");
    b->mTag.AddTag("Enemy");

    Open({"Tags"});
    // The "0" is the tag's index on the object, where "Enemy" was added first.
    Click({"Tags", "0", "Delete Enemy"}, [a] { a->EditInspector(); });

    EXPECT_EQ(a->mTag.mTags, (std::vector<std::string>{"Floor"}));
    // The manager keeps its own record of objects by tag. It has to drop this object under "Enemy"
    // and keep the other object there, as well as the entry under "Floor".
    EXPECT_EQ(mManager->FindByTag("Enemy"), (std::vector<GameObject*>{b}));
    EXPECT_EQ(mManager->FindByTag("Floor"), (std::vector<GameObject*>{a}));
}

TEST_F(GameObjectInspectorTest, SaveNewTagAddsOnceAndEmptiesField) {
    GameObject* a = Make("A");
    Open({"Tags"});
    // The second round enters a tag the object already has. The field is emptied as before, but
    // neither the object nor the manager gets a second entry.
    for (int i = 0; i < 2; ++i) {
        a->mTag.mNewTag = "Player";
        Click({"Tags", "Save new tag"}, [a] { a->EditInspector(); });
        EXPECT_TRUE(a->mTag.mNewTag.empty());
    }
    EXPECT_EQ(a->mTag.mTags, (std::vector<std::string>{"Player"}));
    EXPECT_EQ(mManager->FindByTag("Player").size(), 1u);

    Click({"Tags", "Save new tag"}, [a] { a->EditInspector(); });
    EXPECT_EQ(a->mTag.mTags.size(), 1u) << "an empty field adds nothing";
}

}  // namespace
