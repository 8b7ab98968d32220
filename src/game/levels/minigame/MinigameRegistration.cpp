#include "game/levels/minigame/MinigameRegistration.h"

#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterMinigameComponents() {
    [[maybe_unused]] ComponentRegistry* registry = ComponentRegistry::Instance();
}
