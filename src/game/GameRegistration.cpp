/*
 * Fills the engine's ComponentRegistry with the game's component classes and installs two
 * callbacks. The classes listed by hand go in first, then five functions add those of the props,
 * cinematics, minigame, TV world and boss areas. The callbacks are set last: one lets the main
 * menu start a new game through LevelManager, the other tells the engine whether the pause menu is
 * open. Setting them only stores a lambda, so neither StartNewGame nor Menu::Instance() runs
 * during registration.
 */
#include "game/GameRegistration.h"

#include "game/actors/BulletComponent.h"
#include "game/actors/DamagingObject.h"
#include "game/actors/DurvoCameraTP.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/DurvoComponent.h"
#include "game/actors/DurvoHealthComponent.h"
#include "game/actors/DurvoRaycast.h"
#include "game/actors/DurvoTurretComponent.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/actors/FlyingEnemyActivator.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/FollowingLight.h"
#include "game/actors/Kamikaze.h"
#include "game/actors/Mine.h"
#include "game/actors/MineDetection.h"
#include "game/actors/MineEnemyDmg.h"
#include "game/actors/Shield.h"
#include "game/actors/ShieldedEnemy.h"
#include "game/actors/Trail.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBody.h"
#include "game/actors/TurretBullet.h"
#include "game/levels/MovingBlock.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Menu.h"
#include "game/levels/MenuHooks.h"
#include "game/levels/MenuButton.h"
#include "game/levels/ContinueButton.h"
#include "game/levels/RestartButton.h"
#include "game/levels/OptionsButton.h"
#include "game/levels/HowToPlayButton.h"
#include "game/levels/CreditsButton.h"
#include "game/levels/ReturnGameMainMenu.h"
#include "game/levels/ExitButton.h"
#include "game/levels/ReturnMainMenu.h"
#include "game/levels/FatherUpdate.h"
#include "game/levels/VolumeUP.h"
#include "game/levels/VolumeDown.h"
#include "game/levels/Mute.h"
#include "game/levels/Resolution.h"
#include "game/levels/VSYNC.h"
#include "game/levels/FullScreen.h"
#include "vexlorengine/core/EngineHooks.h"
#include "game/levels/KeyObjective.h"
#include "game/levels/Collectible.h"
#include "game/levels/DroppedCollectible.h"
#include "game/levels/DestroyingDecorative.h"
#include "game/levels/FinalDoorOpening.h"
#include "game/levels/CollectiblesHUD.h"
#include "game/levels/TurretCount.h"
#include "game/levels/KeysHeldHUD.h"
#include "game/levels/ObjectivesHUD.h"
#include "game/levels/DurvoHUD.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "game/levels/props/PropRegistration.h"
#include "game/levels/cinematics/CinematicRegistration.h"
#include "game/levels/minigame/MinigameRegistration.h"
#include "game/levels/tvworld/TvWorldRegistration.h"
#include "game/actors/boss/BossRegistration.h"

// Takes no arguments and returns nothing: its whole result is what it leaves in the registry and
// in the two hook objects. A new class in the list below needs two edits, its header among the
// includes and its own Register line. A class of one of the five areas belongs in that area's
// function instead.
void RegisterGameComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    // The class is passed as a template argument, with no name typed as a string, so a misspelt
    // class stops the build. A forgotten line still compiles.
    registry->Register<DurvoComponent>();
    registry->Register<DurvoTurretComponent>();
    registry->Register<DurvoCannonComponent>();
    registry->Register<BulletComponent>();
    registry->Register<Mine>();
    registry->Register<MineDetection>();
    registry->Register<MineEnemyDmg>();
    registry->Register<DurvoHealthComponent>();
    registry->Register<DurvoCameraTP>();
    registry->Register<FollowingLight>();
    registry->Register<Trail>();
    registry->Register<DurvoRaycast>();
    registry->Register<MovingBlock>();
    registry->Register<Kamikaze>();
    // The turret's states, such as AttackPlayer, have no line here: they derive from TurretState
    // and are constructed with the Turret they serve.
    registry->Register<Turret>();
    registry->Register<TurretBody>();
    registry->Register<TurretBullet>();
    registry->Register<EnemyDeathEvent>();
    registry->Register<FlyingTurret>();
    registry->Register<FlyingEnemyActivator>();
    registry->Register<Shield>();
    registry->Register<ShieldedEnemy>();
    registry->Register<DamagingObject>();
    registry->Register<Menu>();
    registry->Register<MenuButton>();
    registry->Register<ContinueButton>();
    registry->Register<RestartButton>();
    registry->Register<OptionsButton>();
    registry->Register<HowToPlayButton>();
    registry->Register<CreditsButton>();
    registry->Register<ReturnGameMainMenu>();
    registry->Register<ExitButton>();
    registry->Register<ReturnMainMenu>();
    registry->Register<FatherUpdate>();
    registry->Register<VolumeUP>();
    registry->Register<VolumeDown>();
    registry->Register<Mute>();
    registry->Register<Resolution>();
    registry->Register<VSYNC>();
    registry->Register<FullScreen>();
    // The hook for a new game calls LevelManager::StartNewGame without an object, so it needs no
    // LevelManager instance at hand. This line is separate from that route.
    registry->Register<LevelManager>();
    registry->Register<KeyObjective>();
    registry->Register<Collectible>();
    registry->Register<DroppedCollectible>();
    registry->Register<DestroyingDecorative>();
    registry->Register<FinalDoorOpening>();
    registry->Register<CollectiblesHUD>();
    registry->Register<TurretCount>();
    registry->Register<ObjectivesHUD>();
    registry->Register<KeysHeldHUD>();
    registry->Register<DurvoHUD>();
    // Each area of the game registers its own classes.
    RegisterPropComponents();
    // These functions are given no registry, so they have to reach it themselves, as this one does
    // through Instance().
    RegisterCinematicComponents();
    RegisterMinigameComponents();
    RegisterTvWorldComponents();
    RegisterBossComponents();
    // The main menu starts a new game through the level manager.
    MenuHooks::Get().startNewGame = [] { LevelManager::StartNewGame(); };
    // While the pause menu is open the frame runs the paused pass.
    EngineHooks::Get().gamePaused = [] { return Menu::Instance()->mOpen; };
}
