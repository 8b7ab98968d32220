/*
 * Measures from the last Start using SDL's tick count; Start also clears a pause, and while paused
 * the stored time is returned.
 */
#include "vexlorengine/core/Timer.h"

#include <SDL2/SDL_timer.h>

void Timer::Start() {
    mPaused = false;
    mStarted = true;
    mStored = 0.0f;
    mStart = static_cast<float>(SDL_GetTicks());
}

float Timer::ElapsedMs() const {
    if (!mStarted) return 0.0f;
    if (mPaused) return mStored;
    return static_cast<float>(SDL_GetTicks()) - mStart;
}
