// A level's progress file, read when the level wakes and written back when
// it unloads.
#include "FuzzSupport.h"
#include "game/levels/LevelManager.h"
#include "vexlorengine/core/GlobalSettings.h"

#include <filesystem>

namespace {
const char* const kPath = "assets/Levels/LevelManager/Fuzz.json";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    std::filesystem::create_directories("assets/Levels/LevelManager");
    GlobalSettings::Instance()->mCurrentLevel = FilePath("assets/Levels/Fuzz.json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(kPath, data, size);
    LevelManager manager;
    manager.ToJson();
    return 0;
}
