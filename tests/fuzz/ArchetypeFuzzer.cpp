// An archetype file: read, instantiated into a level, saved, and the saved
// file read again.
#include "FuzzSupport.h"
#include "game/GameRegistration.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/CollisionSystem.h"

#include <memory>

namespace {
const char* const kPath = "assets/Archetypes/Fuzz.json";
}

// The scratch copy comes first, so every relative asset path used later, kPath included, resolves
// inside it. This setup runs once, and all inputs share the registered components and the
// collision system.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    RegisterEngineComponents();
    RegisterGameComponents();
    CollisionSystem::Instance()->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(kPath, data, size);
    ObjectManager* manager = ObjectManager::Instance();
    GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    manager->CreateRoot();
    {
        auto archetype = std::make_unique<Archetype>(kPath);
        if (archetype->Load()) {
            archetype->Instantiate(glm::vec3(0.0f));
            // The save goes over the fuzz input at kPath, so the second Archetype reads what was
            // saved and not the original bytes.
            if (archetype->ToJson()) {
                auto again = std::make_unique<Archetype>(kPath);
                if (!again->FromJson()) fuzz::Broken("a saved archetype does not read again");
            }
        }
        // Reached whether or not the input loaded, since both singletons outlive this call. The
        // archetype is still alive here: its block closes after the root is destroyed.
        CollisionSystem::Instance()->ClearColliders();
        manager->DestroyRoot();
    }
    return 0;
}
