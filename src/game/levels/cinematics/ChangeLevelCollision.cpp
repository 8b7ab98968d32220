/*
 * Decides who may use an exit and starts it. LetsThrough is the one test, asked in Awake to mark a
 * locked door and asked again at each player contact. The label is made once from the key count at
 * Awake, while the contact test reads the count anew. When a contact passes, the target level is
 * checked first, then progress is saved, and only then do the events for animation, camera and
 * vehicle block go out.
 */
#include "game/levels/cinematics/ChangeLevelCollision.h"

#include "game/DebugLines.h"
#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/graphics/Text.h"
#include "vexlorengine/physics/Collider.h"

#include <imgui.h>
#include <iostream>

namespace {

const char* const kMissingKeysArchetype = "MissingKeys";

// The first Text of object or of its subtree, depth first.
Text* FindText(GameObject* object) {
    if (!object) return nullptr;
    if (Text* text = object->GetComponent<Text>()) return text;
    for (GameObject* child : object->mChildList) {
        if (Text* text = FindText(child)) return text;
    }
    return nullptr;
}

// The unit vector from from to to on the ground plane; a point straight
// above or below gives a fixed direction rather than no direction.
glm::vec3 FlatDirection(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 d(to.x - from.x, 0.0f, to.z - from.z);
    const float length = glm::length(d);
    return length > 0.0f ? d / length : glm::vec3(0.0f, 0.0f, -1.0f);
}

}  // namespace

// A door outside the overworld is open whatever mScrewsNeeded holds. In the overworld reaching the
// count is enough: with 3 needed, 2 keys keep it shut and 3 open it.
bool ChangeLevelCollision::LetsThrough() const {
    return !mOverworld || GlobalSettings::Instance()->mCollectedKeys >= mScrewsNeeded;
}

void ChangeLevelCollision::Awake() {
    GlobalSettings* settings = GlobalSettings::Instance();
    if (settings->mEngineMode != EngineMode::Play || LetsThrough()) return;
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mMaterialFromLoad = false;
    DebugLines::Out() << settings->mCollectedKeys << std::endl;
    // Above zero here, because LetsThrough has just failed: 5 needed and 2 held gives 3, shown as
    // "x3".
    ShowMissingKeys(mScrewsNeeded - settings->mCollectedKeys);
    if (mOwner->mChildList.empty()) {
        std::cout << "ChangeLevelCollision: door " << mOwner->mName << " has no child with a sign to switch off"
                  << std::endl;
        return;
    }
    // Only the first child is looked at, so the sign has to stay first in the door's child list.
    if (ParticleSystem* sign = mOwner->mChildList.front()->GetComponent<ParticleSystem>()) {
        sign->mEnabled = false;
        sign->mActive = false;
    }
}

void ChangeLevelCollision::ShowMissingKeys(int missing) {
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(kMissingKeysArchetype);
    // Without the label the door is still locked, since LetsThrough does not depend on it.
    if (!archetype) {
        std::cout << "ChangeLevelCollision: archetype " << kMissingKeysArchetype << " is not loaded" << std::endl;
        return;
    }
    const glm::vec3 above = mOwner->mTransform.mWorldPosition + glm::vec3(0.0f, 2.0f, 0.0f);
    mMissingKeys = archetype->Instantiate(above);
    if (!mMissingKeys) return;
    // Placed here too: a sign at the world origin would otherwise land in
    // front of the camera.
    mMissingKeys->mTransform.SetWorldPosition(above);
    Text* text = FindText(mMissingKeys);
    if (!text) {
        std::cout << "ChangeLevelCollision: the " << kMissingKeysArchetype << " instance has no Text" << std::endl;
        return;
    }
    text->lEnglish = "x" + std::to_string(missing);
}

void ChangeLevelCollision::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("Player")) return;
    if (!LetsThrough()) return;
    GlobalSettings* settings = GlobalSettings::Instance();
    // Checked ahead of the passed mark too, so a door with an unknown target saves no progress.
    if (settings->mLevels.count(mNextLevel) == 0) {
        // Starting the exit would leave the vehicle blocked and falling for good.
        std::cout << "ERROR: ChangeLevelCollision: door " << mOwner->mName << " leads to level \"" << mNextLevel
                  << "\", which is not in the level list; the door stays shut" << std::endl;
        return;
    }
    // Only a door outside the overworld records a pass. With no current level entry nothing is
    // saved, but the exit still runs.
    if (!mOverworld) {
        if (LevelEntry* level = settings->GetCurrentLevel()) {
            level->mPassedLevel = true;
            settings->SaveProgress();
        }
    }
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    const glm::vec3 door = mOwner->mTransform.mWorldPosition;
    dispatcher->Trigger(StartEndingAnimation(mNextLevel, door + glm::vec3(0.0f, kRotationPointHeight, 0.0f)));
    SendCameraMovement();
    dispatcher->Trigger(DurvoBlockEvent(true));
}

void ChangeLevelCollision::SendCameraMovement() {
    GameObject* camera = FindObject("DurvoCamera");
    if (!camera) return;
    const glm::vec3 door = mOwner->mTransform.mWorldPosition;
    // A camera at (0, 10, 0) and a door at (30, 0, 40) give d = (0.6, 0, 0.8) and a target of (21,
    // 6, 28): 15 units short of the door, on the side the camera is already on.
    const glm::vec3 d = FlatDirection(camera->mTransform.mWorldPosition, door);
    const glm::vec3 target(door.x - kCameraDistance * d.x, door.y + kCameraHeight, door.z - kCameraDistance * d.z);
    // The height difference is dropped, so the camera ends up looking level, not down at the door.
    const glm::quat rotation = Transform::CameraLookRotation(FlatDirection(target, door));
    EventDispatcher::Instance()->Trigger(CameraMovementEvent(true, true, target, rotation, kCameraMoveTime));
}

void ChangeLevelCollision::Edit() {
    GlobalSettings* settings = GlobalSettings::Instance();
    if (ImGui::BeginCombo("levels", mNextLevel.c_str())) {
        // The choices are the same set of names that OnCollisionEnter accepts.
        for (const auto& entry : settings->mLevels) {
            if (ImGui::Selectable(entry.first.c_str(), entry.first == mNextLevel)) mNextLevel = entry.first;
        }
        ImGui::EndCombo();
    }
    ImGui::Checkbox("Overworld", &mOverworld);
    // Hiding the count does not clear it: ToJson still writes it, and it applies again once
    // Overworld is ticked.
    if (mOverworld) ImGui::InputInt("Screws needed", &mScrewsNeeded, 1, 100);
}

void ChangeLevelCollision::ToJson(Json::Value& value) {
    value["mNextLevel"] = mNextLevel;
    value["mOverworld"] = mOverworld;
    value["mScrewsNeeded"] = mScrewsNeeded;
}

void ChangeLevelCollision::FromJson(Json::Value& value) {
    ReadEnemyString(value, "mNextLevel", mNextLevel, "ChangeLevelCollision");
    ReadEnemyBool(value, "mOverworld", mOverworld, "ChangeLevelCollision");
    // A missing key keeps the current count. isInt comes before asInt because a quoted "3" is a
    // string that asInt cannot convert; it is logged and the count stays.
    if (!value.isMember("mScrewsNeeded")) return;
    if (!value["mScrewsNeeded"].isInt()) {
        std::cout << "ERROR: ChangeLevelCollision: mScrewsNeeded is not an integer" << std::endl;
        return;
    }
    mScrewsNeeded = value["mScrewsNeeded"].asInt();
}
