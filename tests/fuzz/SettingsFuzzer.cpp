// Levels.json as start-up reads it: the global settings, the window and
// audio blocks and the level list. What is read is saved and must read
// back the same way.
#include "FuzzSupport.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/core/WindowSettings.h"

namespace {
const char* const kPath = "assets/Levels/Levels.json";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(kPath, data, size);
    GlobalSettings* settings = GlobalSettings::Instance();
    *WindowSettings::Instance() = WindowSettings();
    settings->mSettingsPath = kPath;
    settings->LoadSettings();
    const WindowSettings* window = WindowSettings::Instance();
    if (window->mWidth < 1 || window->mWidth > WindowSettings::kLargestSize || window->mHeight < 1 ||
        window->mHeight > WindowSettings::kLargestSize) {
        fuzz::Broken("a window size no render target can hold was accepted");
    }
    if (!settings->mSettingsFileUsable) return 0;
    settings->SaveSettings();
    Json::Value saved;
    if (JsonFile::Read(kPath, saved) != JsonReadResult::Ok) fuzz::Broken("saved settings do not parse");
    settings->LoadSettings();
    if (!settings->mSettingsFileUsable) fuzz::Broken("saved settings are not usable");
    return 0;
}
