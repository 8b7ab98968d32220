#pragma once
/*
 * DebugLines: the developers' trace lines of the game (a kamikaze's launch
 * height and death, a crane load landing, an overworld door's key count).
 * They are off by default so that a player's terminal stays quiet; the
 * environment variable ROVLET_DEBUG_LINES=1 turns them on (the end-to-end
 * tests read some of them to see when a thing happened).
 */
#include <iosfwd>

class DebugLines {
public:
    static bool On();
    // Overrides the environment, for tests.
    static void SetOn(bool on);
    // Standard output when the lines are on, else a stream that drops them.
    static std::ostream& Out();
};
