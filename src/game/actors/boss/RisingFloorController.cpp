#include "game/actors/boss/RisingFloorController.h"

#include "game/actors/boss/BossJson.h"
#include "game/actors/boss/RisingFloor.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"

#include <imgui.h>

namespace {

float Channel() { return static_cast<float>(Random::Next15()) / static_cast<float>(Random::kMax); }

}  // namespace

RisingFloorController::RisingFloorController() {
    korb::Listen(this, mHandlers, &RisingFloorController::OnUpdateFloorEvent);
}

RisingFloorController::~RisingFloorController() { korb::StopListening<UpdateFloorEvent>(this); }

void RisingFloorController::Awake() {
    for (GameObject* tile : mOwner->mChildList) PrepareTile(tile);
}

// What the tile gets here is the fight's, not the level's: a component the
// tile did not bring is never saved with it, and its mover never is.
template <class T> T* RisingFloorController::EnsureRunTime(GameObject* tile) {
    if (T* present = tile->GetComponent<T>()) return present;
    T* made = tile->AddComponent<T>();
    made->mRunTime = true;
    return made;
}

void RisingFloorController::PrepareTile(GameObject* tile) {
    Collider* collider = EnsureRunTime<Collider>(tile);
    collider->mShapes.clear();
    // Scale 1: the box takes the tile's own scale.
    collider->AddShape(OBB)->mScale = glm::vec3(1.0f);
    collider->mEnabled = false;
    collider->ClearContacts();
    CollisionSystem::Instance()->ChangeGroup(collider, kTileGroup, collider->GetBodyState());
    // The tiles were woken before their controller: a tile made here is
    // put to rest as its own wake-up would.
    if (!tile->GetComponent<RisingFloor>()) tile->AddComponent<RisingFloor>()->Awake();
    tile->GetComponent<RisingFloor>()->mRunTime = true;
    Material* material = EnsureRunTime<Material>(tile);
    const float blue = Channel();
    const float green = Channel();
    const float red = Channel();
    material->mAmbient = material->mDiffuse = glm::vec3(red, green, blue);
}

void RisingFloorController::OnUpdateFloorEvent(const UpdateFloorEvent& event) {
    // Only a negative duration selects the default; 0 is kept and makes the tiles snap.
    const float duration = event.mDuration >= 0.0f ? event.mDuration : UpdateFloorEvent::kDefaultDuration;
    std::size_t i = 0;
    for (GameObject* tile : mOwner->mChildList) {
        if (i >= event.mHeights.size()) break;
        RisingFloor* floor = tile->GetComponent<RisingFloor>();
        // A child without a RisingFloor uses up no height: if the second child has none, the third
        // takes height 1.
        if (!floor) continue;
        floor->MoveTo(event.mHeights[i], duration);
        ++i;
    }
}

void RisingFloorController::Edit() { ImGui::InputInt("Id", &mId, 1, 100); }

void RisingFloorController::ToJson(Json::Value& value) { value["mId"] = mId; }

void RisingFloorController::FromJson(Json::Value& value) {
    const Json::Value& in = value;
    // A value that is not an object leaves mId unchanged.
    if (in.isObject()) BossJson::ReadInt(in, "mId", mId, "RisingFloorController");
}
