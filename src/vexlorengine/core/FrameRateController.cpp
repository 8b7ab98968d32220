/*
 * Turns millisecond ticks into the step mDt, recomputed each time mLastFrameTime changes:
 * MeasureFrame first, AddDelay after a wait, EndFrame last with the full length.
 */
#include "vexlorengine/core/FrameRateController.h"

#include <algorithm>

FrameRateController* FrameRateController::Instance() {
    static FrameRateController controller;
    return &controller;
}

void FrameRateController::ToJson(Json::Value& value) const { value["mFrameRateLimited"] = mFrameRateLimited; }

uint32_t FrameRateController::MeasureFrame(uint32_t now) {
    mLastFrameTime = static_cast<float>(now - mFrameStart);
    mDt = Step();
    if (!mFrameRateLimited || !(mFrameTime > mLastFrameTime)) return 0;
    // The cast drops the fraction: with mFrameTime at 16.67 and a frame of 10 ms the wait is 6 ms.
    return static_cast<uint32_t>(mFrameTime - mLastFrameTime);
}

void FrameRateController::AddDelay(uint32_t delayMs) {
    mLastFrameTime += static_cast<float>(delayMs);
    mDt = Step();
}

void FrameRateController::EndFrame(uint32_t now) {
    mLastFrameTime = static_cast<float>(now - mFrameStart);
    mDt = Step();
}

float FrameRateController::Step() const { return std::min(mLastFrameTime * 0.001f, kMaxStepSeconds); }
