/*
 * Runs the object manager's normal update from the paused pass.
 */
#include "game/levels/FatherUpdate.h"

#include "vexlorengine/ecs/Manager.h"

void FatherUpdate::PausedUpdate() { ObjectManager::Instance()->Update(); }
