// The engine components' own inspectors (Edit), drawn headless.
#include "InspectorFixture.h"

#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObjectInspector.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class ComponentInspectorsTest : public InspectorTest {
protected:
    // Components are added by class name, as the inspector's list does: every
    // test needs the engine's builders, whatever ran before it.
    void SetUp() override {
        InspectorTest::SetUp();
        RegisterEngineComponents();
    }

    // Adds through the inspector's own path, by class name, and then looks the component up by
    // type. An object that already has a T gets no second one, and the existing component is
    // returned.
    template <class T> T* Add(GameObject* object) {
        GameObjectInspector::AddComponent(object, T::StaticDescriptor()->ClassName());
        return object->GetComponent<T>();
    }
};

TEST_F(ComponentInspectorsTest, EveryEngineInspectorDrawsWithItsNodesOpen) {
    RegisterEngineComponents();
    // One list of node names serves for all components. It is opened under each component's name,
    // whether or not that inspector draws a node of that name.
    const std::vector<std::string> nodes = {"Viewport", "Cameras", "Velocity", "Scale", "Direction",
                                            "Rotation", "Area of spawn", "Color", "Collider 0"};
    std::vector<std::pair<GameObject*, std::string>> objects;
    for (const auto& entry : ComponentRegistry::Instance()->mBuilders) {
        const std::string& name = entry.first;
        // The registry is shared by the test program, and another test registers this class in it.
        // It is no engine component.
        if (name == "InspectorProbe") continue;
        GameObject* object = Make(name + "Object");
        ASSERT_TRUE(GameObjectInspector::AddComponent(object, name)) << name;
        // A collider without shapes would have nothing to show under "Collider 0".
        if (auto* collider = object->GetComponent<Collider>()) collider->AddShape(SPHERE);
        Open({name, name});
        for (const std::string& node : nodes) Open({name, node});
        objects.emplace_back(object, name);
    }
    // The second frame draws the inspectors again from the state the first one left, both in ImGui
    // and in the components.
    for (int frame = 0; frame < 2; ++frame) {
        Frame([&] {
            for (const auto& entry : objects) entry.first->EditInspector();
        });
    }
    for (const auto& entry : objects) {
        // Looked up again by name after drawing: an inspector that removed its component or marked
        // it dead merely by being shown fails here.
        const Component* component = entry.first->GetComponentByName(entry.second);
        ASSERT_NE(component, nullptr) << entry.second;
        EXPECT_TRUE(component->mAlive) << entry.second;
    }
}

TEST_F(ComponentInspectorsTest, RenderShadowsMakesTheLightTheFrontOne) {
    Light* first = Add<Light>(Make("Sun"));
    // The first light gets both marks of a front light, the flag and the place at the head of the
    // list. The click then has to move both to the second light, not just set the new flag.
    first->mFirstLight = true;
    GraphicsManager::Instance()->MakeFrontLight(first);
    GameObject* lamp = Make("Lamp");
    Light* second = Add<Light>(lamp);

    Open({"Light", "Light"});
    Click({"Light", "Render Shadows"}, [lamp] { lamp->EditInspector(); });

    EXPECT_TRUE(second->mFirstLight);
    EXPECT_FALSE(first->mFirstLight);
    EXPECT_EQ(GraphicsManager::Instance()->mLights.front(), second);
}

TEST_F(ComponentInspectorsTest, PreferenceResortsCamerasAndKeepsTheEditorCamera) {
    GraphicsManager* graphics = GraphicsManager::Instance();
    // A second camera is needed for an order to exist, and making it the editor camera lets the
    // same clicks show whether re-sorting drops that pointer.
    Camera* editorCamera = Add<Camera>(Make("EditorCamera"));
    graphics->mEditorCamera = editorCamera;
    GameObject* hud = Make("HUD");
    Camera* hudCamera = Add<Camera>(hud);
    // Writing the field does not move the camera in the list. Taking it out and adding it again
    // sorts it by the new value, here to the front.
    hudCamera->mPreference = -1;
    graphics->RemoveCamera(hudCamera);
    graphics->AddCamera(hudCamera);
    ASSERT_EQ(graphics->mCameraList.front(), hudCamera);

    Open({"Camera", "Camera"});
    // Two steps of one take the preference from -1 through 0 to 1, which moves the camera from the
    // front of the list to the back.
    for (int i = 0; i < 2; ++i) Click({"Camera", "Preference", "+"}, [hud] { hud->EditInspector(); });

    EXPECT_EQ(hudCamera->mPreference, 1);
    EXPECT_EQ(graphics->mCameraList.back(), hudCamera);
    EXPECT_EQ(graphics->mEditorCamera, editorCamera) << "re-sorting must not forget the editor camera";
    // The graphics manager outlives the test's objects, so the pointer to this camera is dropped
    // before they are destroyed.
    graphics->mEditorCamera = nullptr;
}

TEST_F(ComponentInspectorsTest, UncheckingACameraExcludesItAndLeavesItsList) {
    GraphicsManager* graphics = GraphicsManager::Instance();
    GameObject* hud = Make("HUD");
    Camera* camera = Add<Camera>(hud);
    GameObject* box = Make("Box");
    ModelRenderer* renderer = Add<ModelRenderer>(box);
    renderer->AddToCameras();
    ASSERT_TRUE(camera->HoldsRenderable(renderer));
    // The check box path below uses "0", the camera's index in the list, so the HUD camera has to
    // be the sole one.
    ASSERT_EQ(graphics->mCameraList.size(), 1u);

    Open({"ModelRenderer", "ModelRenderer"});
    Open({"ModelRenderer", "Cameras"});
    Click({"ModelRenderer", "Cameras", "0", "HUD"}, [box] { box->EditInspector(); });
    // mCameras holds the ids of the cameras that leave this renderer out, not of those that draw
    // it. Unchecking therefore adds the HUD object's id and takes the renderer off the camera's
    // list, and checking again undoes both.
    EXPECT_EQ(renderer->mCameras.count(static_cast<int>(hud->mId)), 1u);
    EXPECT_FALSE(camera->HoldsRenderable(renderer));

    Click({"ModelRenderer", "Cameras", "0", "HUD"}, [box] { box->EditInspector(); });
    EXPECT_TRUE(renderer->mCameras.empty());
    EXPECT_TRUE(camera->HoldsRenderable(renderer));
}

TEST_F(ComponentInspectorsTest, LevelModeRoundTripAndUpdateCollider) {
    GameObject* object = Make("Wall");
    object->mTransform.mPosition = glm::vec3(10.0f, 0.0f, 0.0f);
    object->mTransform.mScale = glm::vec3(2.0f);
    object->mTransform.Update();
    Collider* collider = Add<Collider>(object);
    ColliderShape* shape = collider->AddShape(AABB);
    shape->mRelativePos = glm::vec3(1.0f, 0.0f, 0.0f);
    shape->mScale = glm::vec3(3.0f);

    // Level mode turns the shape's values into world ones: position 10 + 1 = 11 and scale 2 * 3 =
    // 6. The offset is added unscaled; multiplied by the object's scale it would have given 12.
    collider->SetLevelMode(true);
    EXPECT_TRUE(shape->mLevelShape);
    EXPECT_EQ(shape->mRelativePos, glm::vec3(11.0f, 0.0f, 0.0f));
    EXPECT_EQ(shape->mScale, glm::vec3(6.0f));

    object->mTransform.mPosition = glm::vec3(15.0f, 0.0f, 0.0f);
    object->mTransform.Update();
    EXPECT_EQ(shape->mRelativePos, glm::vec3(11.0f, 0.0f, 0.0f)) << "level shapes stay until synchronised";
    // The sync applies the object's move from 10 to 15 to the shape, so 11 becomes 16.
    collider->SyncLevelShapes();
    EXPECT_EQ(shape->mRelativePos, glm::vec3(16.0f, 0.0f, 0.0f));

    // Going back takes the object's present transform out again: 16 - 15 = 1 and 6 / 2 = 3, the
    // values the shape started with.
    collider->SetLevelMode(false);
    EXPECT_FALSE(collider->mLevel);
    EXPECT_EQ(shape->mRelativePos, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(shape->mScale, glm::vec3(3.0f));
}

TEST_F(ComponentInspectorsTest, PathEditorButtonTogglesPathMode) {
    GameObject* object = Make("Patrol");
    Path3D* path = Add<Path3D>(object);
    Open({"Path3D", "Path3D"});
    Click({"Path3D", "PathEditor"}, [object] { object->EditInspector(); });
    Editor* editor = Editor::Existing();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->mPathMode);
    EXPECT_EQ(editor->mPath, path);
    // The same button leaves path mode when it is pressed for the path already being edited.
    Click({"Path3D", "PathEditor"}, [object] { object->EditInspector(); });
    EXPECT_FALSE(editor->mPathMode);
    // The editor is a shared instance that still points at this path, so it goes before the path's
    // object does.
    Editor::Destroy();
}

}  // namespace
