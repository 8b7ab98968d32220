/*
 * Spawns a randomly placed, sized and coloured ball around the owner's position when the right
 * mouse button reads Pressed. SpawnSphere creates the object, sets its transform, then adds its
 * components. Without an owner it creates nothing and returns null.
 */
#include "vexlorengine/physics/RandomSpheres.h"

#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <iostream>

namespace {

const float kSpawnGravity = 80.0f;

// The remainder stays below 255, so the brightest channel is 254 / 255, just under 1.
float ColourChannel() { return static_cast<float>(Random::Next15() % 255) / 255.0f; }

}  // namespace

void RandomSpheres::Update() {
    if (InputManager::Instance()->mMouseRight == Pressed) SpawnSphere();
}

void RandomSpheres::ToJson(Json::Value& value) { value["nothing"] = mNothing; }

void RandomSpheres::FromJson(Json::Value& value) {
    try {
        mNothing = static_cast<const Json::Value&>(value)["nothing"].asInt();
    } catch (const Json::Exception& exception) {
        std::cout << "ERROR: RandomSpheres FromJson: " << exception.what() << std::endl;
    }
}

GameObject* RandomSpheres::SpawnSphere() {
    if (!mOwner) return nullptr;
    glm::vec3 spawn = mOwner->mTransform.mWorldPosition;
    for (int k = 0; k < 3; ++k) {
        const int r = Random::Next15() % 10;
        // Odd draws move the axis forward and even ones back: 7 gives +7, 4 gives -4 and 0 leaves
        // it alone.
        spawn[k] += (r % 2 == 1) ? static_cast<float>(r) : -static_cast<float>(r);
    }

    ObjectManager* manager = ObjectManager::Instance();
    GameObject* ball = manager->CreateObject("newBall" + std::to_string(mSpawnCount++));
    if (ball->mId == 0) ball->mId = manager->TakeId();
    Transform& transform = ball->mTransform;
    transform.SetWorldScale(glm::vec3(5.0f));
    transform.SetWorldPosition(spawn);
    // Remainders 0 to 4 give scales 3 to 7, hence radii 9 to 49.
    const float size = static_cast<float>(Random::Next15() % 5 + 3);
    transform.SetWorldScale(glm::vec3(size));

    // The shape takes the local scale, so the radius is size * size.
    ball->AddComponent<Collider>()->AddShape(SPHERE);
    ball->AddComponent<ModelRenderer>();
    Material* material = ball->AddComponent<Material>();
    // Separate statements fix the order of the three draws, which C++ leaves open for call
    // arguments.
    const float red = ColourChannel();
    const float green = ColourChannel();
    const float blue = ColourChannel();
    material->mDiffuse = glm::vec3(red, green, blue);
    RigidBody* body = ball->AddComponent<RigidBody>();
    // SetState finds the collider added above and files it as moving.
    body->SetState(Dynamic);
    body->mGravity = kSpawnGravity;
    return ball;
}
