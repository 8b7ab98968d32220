/*
 * Every update event brings a count and a total, which this icon compares with its own mPos: the
 * count lights it, the total decides whether its slot is shown. With mPos 2, a count of 1 and a
 * total of 3 leave it visible but unlit. Listening starts in the constructor, before Initialize
 * sets mIcon, hence the test on mIcon.
 */
#include "game/levels/ObjectivesHUD.h"

#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"

#include <imgui.h>

ObjectivesHUD::ObjectivesHUD() { korb::Listen(this, mHandlers, &ObjectivesHUD::OnObjectivesHUDUpdate); }

ObjectivesHUD::~ObjectivesHUD() { korb::StopListening<ObjectivesHUDUpdate>(this); }

void ObjectivesHUD::Initialize() { mIcon = mOwner->AddComponent<ModelRenderer>(); }

void ObjectivesHUD::OnObjectivesHUDUpdate(const ObjectivesHUDUpdate& event) {
    // Compared as unsigned, as the count has always been.
    if (mIcon && static_cast<unsigned>(event.mCount) >= static_cast<unsigned>(mPos)) mIcon->mMaterialFromLoad = false;
    ShowSlot(mPos <= event.mTotal);
}

void ObjectivesHUD::ShowSlot(bool used) {
    // Without this return, hiding twice would save the zero scale as mSlotScale and the icon could
    // not come back.
    if (used == !mSlotHidden) return;
    Transform& transform = mOwner->mTransform;
    if (used) {
        transform.mScale = mSlotScale;
    } else {
        mSlotScale = transform.mScale;
        transform.mScale = glm::vec3(0.0f);
    }
    transform.Update();
    mSlotHidden = !used;
}

void ObjectivesHUD::Edit() { ImGui::InputInt("Pos on hud", &mPos, 1, 100); }

void ObjectivesHUD::ToJson(Json::Value& value) { value["mPos"] = mPos; }

void ObjectivesHUD::FromJson(Json::Value& value) {
    // A value of another type keeps the default rather than stopping the load.
    if (value["mPos"].isConvertibleTo(Json::intValue)) mPos = value["mPos"].asInt();
}
