// ColGroups.json as start-up reads it; when it is read, the shutdown save
// must give a file that reads back into the same groups and pairs.
#include "FuzzSupport.h"
#include "vexlorengine/physics/CollisionSystem.h"

namespace {
const char* const kPath = "assets/CollisionGroups/ColGroups.json";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(kPath, data, size);
    CollisionSystem* system = CollisionSystem::Instance();
    system->mFilePath = kPath;
    system->Initialize();
    if (system->mGroups.size() > CollisionSystem::kMaxGroups) fuzz::Broken("more groups than the limit");
    if (!system->mFileWritable) return 0;
    const std::size_t groups = system->mGroups.size();
    const std::size_t pairs = system->mPairs.size();
    system->Shutdown();
    system->Initialize();
    if (system->mGroups.size() != groups || system->mPairs.size() != pairs) {
        fuzz::Broken("the saved groups file reads back differently");
    }
    return 0;
}
