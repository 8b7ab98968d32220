/*
 * Hands the engine the function that registers the game's components and returns RunMain's result.
 */
#include "game/GameRegistration.h"
#include "vexlorengine/core/Application.h"

int main(int, char**) { return Application::RunMain(RegisterGameComponents); }
