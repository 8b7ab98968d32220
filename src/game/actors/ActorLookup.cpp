/*
 * Keeps the frame rate controller's header out of ActorLookup.h and so out of its users.
 */
#include "game/actors/ActorLookup.h"

#include "vexlorengine/core/FrameRateController.h"

float FrameDt() { return FrameRateController::Instance()->mDt; }
