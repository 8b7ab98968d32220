#pragma once

// A millisecond stopwatch held by value; a default timer is not started.
class Timer {
public:
    void Start();
    float ElapsedMs() const;

    float mStart = 0.0f;
    float mStored = 0.0f;
    bool mPaused = false;
    bool mStarted = false;
};
