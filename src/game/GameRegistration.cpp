#include "game/GameRegistration.h"

void RegisterGameComponents() {}
