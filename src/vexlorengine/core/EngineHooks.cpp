/*
 * Keeps the one shared hook table, built on first use.
 */
#include "vexlorengine/core/EngineHooks.h"

EngineHooks& EngineHooks::Get() {
    static EngineHooks hooks;
    return hooks;
}
