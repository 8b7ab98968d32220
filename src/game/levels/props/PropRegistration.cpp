/*
 * Makes the prop components known to the engine's ComponentRegistry and ties the menus to the
 * Slider. It has to run before anything relies on the registry for these types or on the
 * toggleSlider hook set here. A new prop component needs its include and its Register line here.
 */
#include "game/levels/props/PropRegistration.h"

#include "game/levels/MenuHooks.h"
#include "game/levels/props/Button.h"
#include "game/levels/props/ButtonWire.h"
#include "game/levels/props/DestroyableFloor.h"
#include "game/levels/props/EndBattle.h"
#include "game/levels/props/FallingCrane.h"
#include "game/levels/props/FlotateComponent.h"
#include "game/levels/props/Hammer.h"
#include "game/levels/props/Magnetized.h"
#include "game/levels/props/MechanicalTape.h"
#include "game/levels/props/MedievalDoor.h"
#include "game/levels/props/MovingBlockWithButton.h"
#include "game/levels/props/RotatingCrane.h"
#include "game/levels/props/Slider.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObject.h"

void RegisterPropComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    registry->Register<Button>();
    registry->Register<ButtonWire>();
    registry->Register<MedievalDoor>();
    registry->Register<FallingCrane>();
    registry->Register<RotatingCrane>();
    registry->Register<MovingBlockWithButton>();
    registry->Register<EndBattle>();
    registry->Register<Hammer>();
    registry->Register<DestroyableFloor>();
    registry->Register<FlotateComponent>();
    registry->Register<Magnetized>();
    registry->Register<MechanicalTape>();
    registry->Register<Slider>();
    // The options' switches move their markers through the slider.
    MenuHooks::Get().toggleSlider = [](GameObject* object) {
        if (Slider* slider = object ? object->GetComponent<Slider>() : nullptr) slider->Toggle();
    };
}
