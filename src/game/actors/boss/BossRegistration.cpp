#include "game/actors/boss/BossRegistration.h"

#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterBossComponents() {
    [[maybe_unused]] ComponentRegistry* registry = ComponentRegistry::Instance();
}
