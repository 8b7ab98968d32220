#include "game/levels/cinematics/CinematicRegistration.h"

#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterCinematicComponents() {
    [[maybe_unused]] ComponentRegistry* registry = ComponentRegistry::Instance();
}
