#pragma once
/*
 * LeakCheckSupport: keeps the graphics driver's modules loaded until the
 * process ends. The GL loader unloads the driver when the context goes, and
 * the few allocations the driver keeps for the life of the process then
 * point into an unloaded module: a leak checker can neither name nor
 * suppress them, and would fail every orderly exit of a checked build.
 */
class LeakCheckSupport {
public:
    // Call once a GL context exists (the driver is loaded then).
    static void KeepGraphicsDriversLoaded();
    // A module of the GL driver that stays resident: "*_dri.so" or Mesa's gallium.
    static bool IsGraphicsDriverModule(const char* path);
};
