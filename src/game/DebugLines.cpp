#include "game/DebugLines.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <ostream>

namespace {
bool& Flag() {
    static bool sOn = [] {
        const char* value = std::getenv("ROVLET_DEBUG_LINES");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return sOn;
}

// A stream without a buffer: everything written to it is dropped.
std::ostream& NullStream() {
    static std::ostream sNull(nullptr);
    return sNull;
}
}  // namespace

bool DebugLines::On() { return Flag(); }

void DebugLines::SetOn(bool on) { Flag() = on; }

std::ostream& DebugLines::Out() { return On() ? std::cout : NullStream(); }
