/*
 * Makes the component types of the TV world known to the shared ComponentRegistry, in one call.
 */
#include "game/levels/tvworld/TvWorldRegistration.h"

#include "game/levels/tvworld/BasketBallSpawner.h"
#include "game/levels/tvworld/Firework.h"
#include "game/levels/tvworld/PortalMarker.h"
#include "game/levels/tvworld/SingleWorldObject.h"
#include "game/levels/tvworld/TVPortal.h"
#include "game/levels/tvworld/TubeTVLevelManager.h"
#include "game/levels/tvworld/UpdateOptimizer.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

// A component type added to this folder needs its header included above and its own Register line
// here; no call uses the result of another.
void RegisterTvWorldComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    registry->Register<TubeTVLevelManager>();
    registry->Register<TVPortal>();
    registry->Register<PortalMarker>();
    registry->Register<SingleWorldObject>();
    registry->Register<UpdateOptimizer>();
    registry->Register<BasketBallSpawner>();
    registry->Register<Firework>();
}
