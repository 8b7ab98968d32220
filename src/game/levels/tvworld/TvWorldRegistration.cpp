#include "game/levels/tvworld/TvWorldRegistration.h"

#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterTvWorldComponents() {
    [[maybe_unused]] ComponentRegistry* registry = ComponentRegistry::Instance();
}
