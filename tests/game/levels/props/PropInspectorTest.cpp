// The props' inspectors, drawn headless.
#include "editor/InspectorFixture.h"

#include "game/GameRegistration.h"
#include "game/levels/props/Button.h"
#include "game/levels/props/EndBattle.h"
#include "game/levels/props/MovingBlockWithButton.h"
#include "game/levels/props/Slider.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

#include <glm/gtc/constants.hpp>
#include <memory>

namespace {

// Both registrations are needed before a prop can be built by name, as the first test does.
class PropInspectorTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        RegisterEngineComponents();
        RegisterGameComponents();
    }

    // The object takes ownership of the component; the returned pointer is only for use while the
    // object keeps it.
    template <class T> T* Add(GameObject* object) {
        T* component = static_cast<T*>(object->InsertComponent(std::make_unique<T>()));
        component->Initialize();
        return component;
    }
};

TEST_F(PropInspectorTest, EveryPropInspectorDraws) {
    const char* names[] = {"Button", "ButtonWire", "RotatingCrane", "MovingBlockWithButton", "EndBattle", "Hammer",
                           "DestroyableFloor", "FlotateComponent", "Magnetized", "MechanicalTape", "Slider",
                           "MedievalDoor", "FallingCrane"};
    for (const char* name : names) {
        // Each prop gets its own object, so no inspector sees the components of another prop.
        GameObject* object = Make(std::string(name) + "Object");
        Component* component = object->InsertComponent(ComponentRegistry::Instance()->Build(name));
        ASSERT_NE(component, nullptr) << name;
        component->Initialize();
        Frame([component, name] {
            // ImGui tells widgets apart by label and ID stack. The name on the stack keeps equal
            // labels in two props from sharing widget state.
            ImGui::PushID(name);
            component->Edit();
            ImGui::PopID();
        });
    }
}

TEST_F(PropInspectorTest, TheButtonsTakeTheCurrentPlacement) {
    GameObject* plate = Make("Plate");
    plate->mTransform.mPosition = glm::vec3(1.0f, 2.5f, 3.0f);
    plate->mTransform.Update();
    Button* button = Add<Button>(plate);
    // The button takes over the plate's current height, 2.5, as its pushed height.
    Click({"Default Y"}, [button] { button->Edit(); });
    EXPECT_FLOAT_EQ(button->mPushedY, 2.5f);

    Slider* slider = Add<Slider>(plate);
    // ImGui hides the text after ## but counts it in the widget's ID, so the click has to give the
    // full label.
    Click({"Set actual Pos##temp"}, [slider] { slider->Edit(); });
    EXPECT_EQ(slider->end, glm::vec3(1.0f, 2.5f, 3.0f));
    // Only the end takes the placement; the origin keeps its built value.
    EXPECT_EQ(slider->origin, glm::vec3(0.0f));

    MovingBlockWithButton* block = Add<MovingBlockWithButton>(plate);
    // A value away from the plate's position, so that the reset below has something to change.
    block->mFinalPos = glm::vec3(9.0f);
    block->CameraRotation = glm::vec3(90.0f, 180.0f, 0.0f);
    Click({"Pass To Radians"}, [block] { block->Edit(); });
    // The angles are converted in place: 90 degrees become half pi and 180 become pi.
    EXPECT_NEAR(block->CameraRotation.x, glm::half_pi<float>(), 1e-5f);
    EXPECT_NEAR(block->CameraRotation.y, glm::pi<float>(), 1e-5f);
    Click({"Reset Positions"}, [block] { block->Edit(); });
    EXPECT_EQ(block->mFinalPos, glm::vec3(1.0f, 2.5f, 3.0f));
    EXPECT_EQ(block->mStartPos, glm::vec3(1.0f, 2.5f, 3.0f));
}

}  // namespace
