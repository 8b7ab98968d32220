/*
 * Reports contact with the vehicle as a DamageEvent through the event dispatcher, so this
 * component needs no link to whatever handles the damage.
 */
#include "game/actors/DamagingObject.h"

#include "game/actors/EnemyJson.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include <imgui.h>

void DamagingObject::OnCollisionEnter(Collider* other) {
    if (other && other->mOwner) {
        const std::string& name = other->mOwner->mName;
        // The vehicle is recognised by object name alone; renaming either object in a scene would
        // stop the damage.
        if (name == "Durvo" || name == "DurvoCollider") {
            DamageEvent damage(mDamage);
            korb::EventDispatcher::Instance()->Trigger(damage);
        }
    }
    // Stands outside the checks above, so it also applies when the other collider has no owner.
    if (mDeadOnCollision) mOwner->mAlive = false;
}

void DamagingObject::ToJson(Json::Value& value) {
    value["mDamage"] = mDamage;
    value["mDeadOnCollision"] = mDeadOnCollision;
}

void DamagingObject::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mDamage", mDamage, "DamagingObject");
    ReadEnemyBool(value, "mDeadOnCollision", mDeadOnCollision, "DamagingObject");
}

void DamagingObject::Edit() {
    ImGui::InputFloat("Damage deal", &mDamage, 0.0f, 0.0f, "%.3f");
    ImGui::Checkbox("Die on collision ", &mDeadOnCollision);
}
