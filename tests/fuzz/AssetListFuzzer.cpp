// A level's asset list: every entry is loaded as the kind of resource its
// list names.
#include "FuzzSupport.h"
#include "game/GameRegistration.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Manager.h"

namespace {
const char* const kPath = "assets/Levels/Assets/FuzzAssets.json";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    RegisterEngineComponents();
    RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(kPath, data, size);
    ObjectManager::Instance()->CreateRoot();
    ResourceManager* resources = ResourceManager::Instance();
    resources->FromJson(kPath);
    resources->UnloadAll();
    ObjectManager::Instance()->DestroyRoot();
    return 0;
}
