// The cinematics' inspectors, drawn headless as the editor draws them.
#include "editor/InspectorFixture.h"

#include "game/GameRegistration.h"
#include "game/levels/cinematics/CameraShowcase.h"
#include "game/levels/cinematics/ChangeLevelCollision.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObjectInspector.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// These names serve twice: to add a component through the registry and, by index, to find it again
// after drawing.
const std::vector<std::string> kCinematics = {"ChangeLevelCollision", "LevelPassAnimation", "ShowLevel",
                                              "BlackBar",             "LookAtWithTime",     "CameraShowcase",
                                              "OverWorldCamera",      "EndingCamera",       "MovingTrain",
                                              "OpenDoor"};

class CinematicInspectorsTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        RegisterEngineComponents();
        RegisterGameComponents();
    }
};

TEST_F(CinematicInspectorsTest, EveryCinematicIsRegisteredAndItsInspectorDraws) {
    // Filled in the order of kCinematics, so objects[i] must carry the component kCinematics[i];
    // the last loop relies on this.
    std::vector<GameObject*> objects;
    for (const std::string& name : kCinematics) {
        GameObject* object = Make(name + "Object");
        ASSERT_TRUE(GameObjectInspector::AddComponent(object, name)) << name;
        Open({name, name});
        objects.push_back(object);
    }
    // The second frame draws the inspectors again with whatever state the first draw left in them.
    for (int frame = 0; frame < 2; ++frame) {
        Frame([&] {
            for (GameObject* object : objects) object->EditInspector();
        });
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_NE(objects[i]->GetComponentByName(kCinematics[i]), nullptr) << kCinematics[i];
    }
}

// "Pass To Radians" turns the typed degrees into radians; the door's
// "Screws needed" shows only for an overworld door.
TEST_F(CinematicInspectorsTest, TheShowcaseButtonsAndTheOverworldField) {
    GameObject* object = Make("Damaged");
    ASSERT_TRUE(GameObjectInspector::AddComponent(object, "CameraShowcase"));
    auto* showcase = object->GetComponent<CameraShowcase>();
    // 180 and 90 degrees must become pi and pi / 2. The z of 0 is the same in both units and
    // proves nothing, so it is not checked.
    showcase->mCameraRotation = glm::vec3(180.0f, 90.0f, 0.0f);
    Open({"CameraShowcase", "CameraShowcase"});
    Click({"CameraShowcase", "Pass To Radians"}, [object] { object->EditInspector(); });
    EXPECT_NEAR(showcase->mCameraRotation.x, 3.1415927f, 1e-5f);
    EXPECT_NEAR(showcase->mCameraRotation.y, 1.5707963f, 1e-5f);

    GameObject* doorObject = Make("Door");
    ASSERT_TRUE(GameObjectInspector::AddComponent(doorObject, "ChangeLevelCollision"));
    auto* door = doorObject->GetComponent<ChangeLevelCollision>();
    Open({"ChangeLevelCollision", "ChangeLevelCollision"});
    // The door is not an overworld door yet, so there is no "+" to hit and the count has to stay
    // at 0.
    Click({"ChangeLevelCollision", "Screws needed", "+"}, [doorObject] { doorObject->EditInspector(); });
    EXPECT_EQ(door->mScrewsNeeded, 0);
    door->mOverworld = true;
    // One frame is drawn with the flag set before the click, so the field has already appeared
    // once when the click looks for it. The same click that did nothing above now raises the count
    // from 0 to 1.
    Frame([doorObject] { doorObject->EditInspector(); });
    Click({"ChangeLevelCollision", "Screws needed", "+"}, [doorObject] { doorObject->EditInspector(); });
    EXPECT_EQ(door->mScrewsNeeded, 1);
}

}  // namespace
