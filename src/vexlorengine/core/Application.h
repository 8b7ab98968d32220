#pragma once
/*
 * Application: the program's outermost control. Start-up brings up SDL, the
 * window, the OpenGL context and every engine singleton in a fixed order;
 * the frame loop polls input, runs one frame of logic and renders while the
 * window has focus, measures the frame and swaps; shutdown tears it all down
 * in order. Everything runs on the main thread.
 */
#include <functional>

class Application {
public:
    // Exit codes of RunMain besides 0 (orderly shutdown).
    static constexpr int kAlreadyRunning = 1;
    static constexpr int kStartupFailed = 2;

    // The game passes its component registrations; the engine never
    // includes game code.
    static int RunMain(const std::function<void()>& registerGameComponents);

    // One frame of logic; public so tests can drive frames without a window.
    static void UpdateFrame();

private:
    static void RemoveStaleTemporaries();
    static bool InitEngine();
    static void RunFrameLoop();
    static void ShutdownEngine();
    static void InstallHooks();
};
