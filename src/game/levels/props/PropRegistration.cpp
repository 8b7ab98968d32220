#include "game/levels/props/PropRegistration.h"

#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterPropComponents() {
    [[maybe_unused]] ComponentRegistry* registry = ComponentRegistry::Instance();
}
