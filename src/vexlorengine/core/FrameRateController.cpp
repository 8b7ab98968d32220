/*
 * Measures each frame from mFrameStart in milliseconds and sets mDt, in seconds, anew whenever
 * mLastFrameTime changes.
 */
#include "vexlorengine/core/FrameRateController.h"

FrameRateController* FrameRateController::Instance() {
    static FrameRateController controller;
    return &controller;
}

void FrameRateController::ToJson(Json::Value& value) const { value["mFrameRateLimited"] = mFrameRateLimited; }

uint32_t FrameRateController::MeasureFrame(uint32_t now) {
    // The unsigned subtraction stays right when the tick counter wraps past zero.
    mLastFrameTime = static_cast<float>(now - mFrameStart);
    mDt = mLastFrameTime * 0.001f;
    if (!mFrameRateLimited || !(mFrameTime > mLastFrameTime)) return 0;
    // The fraction is dropped: with mFrameTime 16.67, a 10 ms frame returns 6.
    return static_cast<uint32_t>(mFrameTime - mLastFrameTime);
}

void FrameRateController::AddDelay(uint32_t delayMs) {
    mLastFrameTime += static_cast<float>(delayMs);
    mDt = mLastFrameTime * 0.001f;
}

void FrameRateController::EndFrame(uint32_t now) {
    mLastFrameTime = static_cast<float>(now - mFrameStart);
    mDt = mLastFrameTime * 0.001f;
}
