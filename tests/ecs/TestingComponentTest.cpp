/*
 * Covers a component's load, update and save cycle, the registry that builds components by name,
 * and the table that gives class names their positions. The registry is shared between tests, so
 * the test that erases an entry gets it back by running the registration again. Table positions
 * start at 1, and 0 stands for a name that is not in the table.
 */
#include "ObjectModelFixture.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

namespace {

using TestingComponentTest = ObjectModelTest;

TEST_F(TestingComponentTest, CountsUpdatesAndWritesTheCount) {
    Json::Value components;
    components["Testing"]["testingRandParameter"] = 5;
    GameObject* object = Make("A");
    object->LoadComponents(components);
    for (int frame = 0; frame < 3; ++frame) mManager->Update();
    Json::Value written;
    object->SaveComponents(written);
    // Loaded as 5 and raised by one in each of three updates.
    EXPECT_EQ(written["Testing"]["testingRandParameter"].asInt(), 8);
    EXPECT_TRUE(written["Testing"]["testingRandParameter"].isInt());
}

TEST(ComponentRegistryTest, RegisterComponentsRunsTheEngineThenTheGameRegistration) {
    std::vector<std::string> seen;
    ComponentRegistry::SetGameRegistration([&seen] {
        seen.push_back("game");
        // The engine's classes are already in when the game registers.
        if (ComponentRegistry::Instance()->Has("Testing")) seen.push_back("Testing present");
    });
    // Removed first, so that finding it from the game callback proves this call registered the
    // engine's classes before the game's.
    ComponentRegistry::Instance()->mBuilders.erase("Testing");
    RegisterComponents();
    EXPECT_EQ(seen, (std::vector<std::string>{"game", "Testing present"}));
    // The callback refers to the local seen, so it must be gone before this test ends.
    ComponentRegistry::SetGameRegistration(nullptr);
    std::unique_ptr<Component> built = ComponentRegistry::Instance()->Build("Testing");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetStaticType(), Testing::StaticDescriptor());
    EXPECT_EQ(built->mOwner, nullptr);
    EXPECT_EQ(ComponentRegistry::Instance()->Build("testing"), nullptr);
}

TEST(TypeDescriptorTest, OrderTableHoldsEveryClassOnceWithItsPosition) {
    EXPECT_EQ(TypeDescriptor::ComponentCount(), 116);
    std::set<std::string> names;
    for (int i = 1; i <= TypeDescriptor::ComponentCount(); ++i) names.insert(TypeDescriptor::ComponentNameAt(i));
    // A set drops repeats, so 116 names from 116 positions means no name occurs twice.
    EXPECT_EQ(names.size(), 116u);
    struct Case {
        const char* mName;
        int mPosition;
    };
    for (const Case& c : {Case{"OutlineComponent", 1}, Case{"SoundSource", 37}, Case{"Testing", 38},
                          Case{"Camera", 39}, Case{"ModelRenderer", 42}, Case{"Text", 44}, Case{"Collider", 48},
                          Case{"RigidBody", 51}, Case{"MenuButton", 92}, Case{"UpdateOptimizer", 116},
                          Case{"Reaction", 0}, Case{"StateMachine", 0}}) {
        EXPECT_EQ(TypeDescriptor::ComponentPosition(c.mName), c.mPosition) << c.mName;
    }
    EXPECT_EQ(Testing::StaticDescriptor()->Position(), 38);
    // Descriptor names carry the prefix "class ", while the table is searched by the bare name.
    EXPECT_EQ(Testing::StaticDescriptor()->mName, "class Testing");
    EXPECT_TRUE(Testing::StaticDescriptor()->ParentNameEquals("class Component"));
    EXPECT_EQ(Component::StaticDescriptor()->mParent, nullptr);
}

}  // namespace
