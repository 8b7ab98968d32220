/*
 * Puts the engine's own component classes into the shared ComponentRegistry, which makes them
 * buildable by name. Each call takes its key from the class's StaticDescriptor and stores a
 * builder that makes a default-constructed object, so a class listed here needs a default
 * constructor and its full definition included above.
 */
#include "vexlorengine/audioengine/SoundListener.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Testing.h"
#include "vexlorengine/graphics/OutlineComponent.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/CameraFreeMovement.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/graphics/PlaneColor.h"
#include "vexlorengine/graphics/Text.h"
#include "vexlorengine/graphics/TextureComponent.h"
#include "vexlorengine/graphics/UniformTape.h"
#include "vexlorengine/graphics/WaterEffect.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"
#include "vexlorengine/physics/RandomSpheres.h"
#include "vexlorengine/physics/RigidBody.h"

// The engine's component classes, one line each. The game's classes are
// registered by the game (ComponentRegistry::SetGameRegistration).
void RegisterEngineComponents() {
    ComponentRegistry* registry = ComponentRegistry::Instance();
    // A class without its own VEXLOR_COMPONENT line would inherit its parent's StaticDescriptor
    // and take over the parent's entry in the map. The order of these calls does not matter while
    // the names differ, as the map sorts them.
    registry->Register<Testing>();
    registry->Register<Camera>();
    registry->Register<CameraFreeMovement>();
    registry->Register<ModelRenderer>();
    registry->Register<Material>();
    registry->Register<TextureComponent>();
    registry->Register<WaterEffect>();
    registry->Register<Light>();
    registry->Register<ParticleSystem>();
    registry->Register<Text>();
    registry->Register<OutlineComponent>();
    registry->Register<UniformTape>();
    registry->Register<PlaneColor>();
    registry->Register<SoundSource>();
    registry->Register<SoundListener>();
    registry->Register<Path3D>();
    registry->Register<RigidBody>();
    registry->Register<Collider>();
    registry->Register<RandomSpheres>();
}
