// A level file, read as the editor reads it (Edit: built, saved, and the
// saved file must load again) and as a player gets it (Play: built and
// woken). Every registered component of the engine and the game can be
// named in it.
#include "FuzzSupport.h"
#include "game/GameRegistration.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/CollisionSystem.h"

namespace {
const char* const kPath = "assets/Levels/Fuzz.json";

void Unload() {
    CollisionSystem::Instance()->ClearColliders();
    ObjectManager::Instance()->DestroyRoot();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    RegisterEngineComponents();
    RegisterGameComponents();
    CollisionSystem::Instance()->Initialize();
    GlobalSettings::Instance()->mCurrentLevel = FilePath(kPath);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GlobalSettings* settings = GlobalSettings::Instance();
    ObjectManager* manager = ObjectManager::Instance();

    fuzz::WriteInput(kPath, data, size);
    settings->mEngineMode = EngineMode::Edit;
    manager->CreateRoot();
    if (Factory::LoadObjects(kPath) && Factory::SaveObjects(kPath)) {
        Unload();
        manager->CreateRoot();
        if (!Factory::LoadObjects(kPath)) fuzz::Broken("a level the editor saved does not load again");
    }
    Unload();

    fuzz::WriteInput(kPath, data, size);
    settings->mEngineMode = EngineMode::Play;
    manager->CreateRoot();
    Factory::LoadObjects(kPath);
    Unload();
    return 0;
}
