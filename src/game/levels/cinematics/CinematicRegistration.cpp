/*
 * Registers the component classes of the cinematics with the component registry, one line for each
 * class.
 */
#include "game/levels/cinematics/CinematicRegistration.h"

#include "game/levels/cinematics/BlackBar.h"
#include "game/levels/cinematics/CameraShowcase.h"
#include "game/levels/cinematics/ChangeLevelCollision.h"
#include "game/levels/cinematics/EndingCamera.h"
#include "game/levels/cinematics/LevelPassAnimation.h"
#include "game/levels/cinematics/LookAtWithTime.h"
#include "game/levels/cinematics/MovingTrain.h"
#include "game/levels/cinematics/OpenDoor.h"
#include "game/levels/cinematics/OverWorldCamera.h"
#include "game/levels/cinematics/ShowLevel.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

// The steps of LevelPassAnimation, such as FallInside, are states that it holds as members and not
// components, so they have no line here. A new component class for cinematics needs its own
// Register call.
void RegisterCinematicComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    registry->Register<ChangeLevelCollision>();
    registry->Register<LevelPassAnimation>();
    registry->Register<ShowLevel>();
    registry->Register<BlackBar>();
    registry->Register<LookAtWithTime>();
    registry->Register<CameraShowcase>();
    registry->Register<OverWorldCamera>();
    registry->Register<EndingCamera>();
    registry->Register<MovingTrain>();
    registry->Register<OpenDoor>();
}
