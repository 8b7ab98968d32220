/*
 * Registers the minigame's component types with the shared ComponentRegistry in one call.
 */
#include "game/levels/minigame/MinigameRegistration.h"

#include "game/levels/minigame/MinigameAddTime.h"
#include "game/levels/minigame/MinigameHUD.h"
#include "game/levels/minigame/MinigameManager.h"
#include "game/levels/minigame/MinigamePlaneHelix.h"
#include "game/levels/minigame/MinigamePortal.h"
#include "game/levels/minigame/MinigameTarget.h"
#include "game/levels/minigame/MinigameTimer.h"
#include "game/levels/minigame/MinigameUnlockKey.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterMinigameComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    // Register takes the class as a template argument, so a new minigame component needs its
    // header included above and a line of its own here.
    registry->Register<MinigameManager>();
    registry->Register<MinigameTarget>();
    registry->Register<MinigameTimer>();
    registry->Register<MinigameUnlockKey>();
    registry->Register<MinigameHUD>();
    registry->Register<MinigameAddTime>();
    registry->Register<MinigamePlaneHelix>();
    registry->Register<MinigamePortal>();
}
