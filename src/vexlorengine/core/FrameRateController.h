#pragma once
/*
 * FrameRateController: the frame clock. mDt, the previous frame's length in
 * seconds, is the time step every component uses; mTime is the game time,
 * advanced only in frames whose logic ran. The limiter flag doubles as the
 * vertical-sync setting.
 *
 * A frame longer than kMaxStepSeconds (a save flushed to disk, a loaded
 * machine) steps the game by kMaxStepSeconds only: a single long step moved
 * the vehicle through walls and past pick-ups between two collision passes.
 * Game time then falls behind the clock by the rest; what must follow the
 * clock (Timer, the audio) reads SDL's ticks instead.
 */
#include <cstdint>
#include <json/json.h>

class FrameRateController {
public:
    static constexpr float kTargetFrameMs = 1000.0f / 60.0f;
    static constexpr float kMaxStepSeconds = 0.1f;

    static FrameRateController* Instance();

    void ToJson(Json::Value& value) const;

    // Steps 4 and 5 of the frame: measures the frame that started at
    // mFrameStart and ended at now, and returns the whole milliseconds the
    // limiter still has to wait (0 when it is off or the frame was long).
    uint32_t MeasureFrame(uint32_t now);
    // Counts the limiter's wait into the frame once it has been slept.
    void AddDelay(uint32_t delayMs);
    // Step 6, after the picture is shown: the frame's whole length, the
    // swap included, is the step of the next frame. The swap may wait for
    // the display or for the renderer to finish the picture; left out, game
    // time would fall behind the clock by that wait every frame.
    void EndFrame(uint32_t now);

    double mTime = 0.0;
    float mFrameTime = 0.0f;
    float mDt = 0.0f;
    uint32_t mFrameStart = 0;
    float mLastFrameTime = 0.0f;
    bool mFrameRateLimited = false;

private:
    // mLastFrameTime in seconds, at most kMaxStepSeconds.
    float Step() const;
};
