/*
 * Runs the screen effect as a small state machine: StartFade picks the state and the starting
 * line, Update advances both through StepEffect, and a finished fade out leads to EndTVWorld.
 */
#include "game/levels/tvworld/TubeTVLevelManager.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/TubeTV.h"


void TubeTVLevelManager::Initialize() { mEffect = PostProcessing::Instance()->GetTubeTV(); }

bool TubeTVLevelManager::StepEffect(int& screenType, float& line, float& shiftSpeed, float dt) {
    if (screenType == kFadingIn) {
        // From 0 at 2 per second the fade in lasts half a second, then the sweeping state takes
        // over from a line near 1.
        line += kFadeInRate * dt;
        if (line >= 1.0f) screenType = kFlicker;
        return false;
    }
    if (screenType == kFadingOut) {
        line -= kFadeOutRate * dt;
        // From 1 at 4 per second this takes a quarter of a second. The negated test also ends the
        // fade if line is not a number.
        return !(line > 0.0f);
    }
    line += shiftSpeed * dt;
    if (line > 1.2f || line < -0.2f) shiftSpeed = -shiftSpeed;
    return false;
}

void TubeTVLevelManager::StartFade(int& screenType, float& line, bool entering) {
    screenType = entering ? kFadingIn : kFadingOut;
    line = entering ? 0.0f : 1.0f;
}

void TubeTVLevelManager::Update() {
    if (!mEffect) return;
    if (StepEffect(mEffect->ScreenType, mEffect->TimerShiftLine, mEffect->mShiftSpeed, FrameDt())) EndTVWorld();
}

void TubeTVLevelManager::EndTVWorld() {
    PostProcessing::Instance()->SetEffect(NoEffect);
    ChangeTVWorldEvent left(false);
    EventDispatcher::Instance()->Trigger(left);
    mEnabled = false;
}
