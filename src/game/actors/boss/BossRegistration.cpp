/*
 * Registers the component types of the boss fight with the shared ComponentRegistry. The fight's
 * states, such as Death and BackToIdle, are not components and do not belong here: FinalBoss
 * creates them itself and adds them to its own state machine.
 */
#include "game/actors/boss/BossRegistration.h"

#include "game/actors/boss/FinalBoss.h"
#include "game/actors/boss/FinalBossActivator.h"
#include "game/actors/boss/FreeExplosion.h"
#include "game/actors/boss/MissileAttack.h"
#include "game/actors/boss/RisingFloor.h"
#include "game/actors/boss/RisingFloorController.h"
#include "game/actors/boss/RotatingTarget.h"
#include "game/actors/boss/Screen.h"
#include "game/actors/boss/WeakPoint.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

void RegisterBossComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    registry->Register<FinalBoss>();
    registry->Register<FinalBossActivator>();
    registry->Register<FreeExplosion>();
    registry->Register<MissileAttack>();
    registry->Register<RisingFloor>();
    registry->Register<RisingFloorController>();
    registry->Register<RotatingTarget>();
    registry->Register<Screen>();
    registry->Register<WeakPoint>();
}
