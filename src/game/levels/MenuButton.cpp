/*
 * Each paused frame compares mSelected with mGrown and resizes the owner once when they differ, so
 * whoever moves the selection only has to set mSelected. Neighbours are held twice: as names,
 * which go to and from JSON, and as handles, which EditorUpdate looks up from those names. Edit
 * fills the handles first, then lets a combo replace a name and its handle together.
 */
#include "game/levels/MenuButton.h"

#include "game/levels/Menu.h"
#include "game/levels/MenuJson.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

#include <imgui.h>

bool MenuButton::PressedThisFrame() {
    InputManager* input = InputManager::Instance();
    // The null test comes first, so the button is read only with a controller connected. Any other
    // state of A falls through to Space, which keeps the keyboard working beside a controller.
    if (input->mController != nullptr && input->GetButton(SDL_CONTROLLER_BUTTON_A) == Pressed) return true;
    return input->GetKey(SDLK_SPACE) == Pressed;
}

void MenuButton::PausedUpdate() {
    if (mSelected && !mGrown) Grow();
    else if (!mSelected && mGrown) Shrink();
}

// The plates are centred quads: growing the scale alone keeps the plate on
// its own centre. Moving it back by the growth as well pushed its left edge
// over the neighbour beside it and left its caption and marks off centre.
void MenuButton::Grow() {
    Transform& transform = mOwner->mTransform;
    // The steps are stored because Shrink must take off exactly what was added. A scale of 2 grows
    // by 0.5 to 2.5; a quarter of 2.5 would be 0.625 and leave 1.875.
    mGrowY = 0.25f * transform.mScale.y;
    mGrowX = 0.25f * transform.mScale.x;
    transform.mScale += glm::vec3(mGrowX, mGrowY, 0.0f);
    transform.Update();
    mGrown = true;
}

void MenuButton::Shrink() {
    Transform& transform = mOwner->mTransform;
    transform.mScale -= glm::vec3(mGrowX, mGrowY, 0.0f);
    transform.Update();
    mGrown = false;
}

void MenuButton::EditorUpdate() {
    ObjectManager* objects = ObjectManager::Instance();
    // Only an unset handle is looked up, so changing a name alone does not retarget a handle that
    // is already set.
    if (!mLeftButton) mLeftButton = objects->FindByName(mLeftButtonName);
    if (!mRightButton) mRightButton = objects->FindByName(mRightButtonName);
    if (!mTopButton) mTopButton = objects->FindByName(mTopButtonName);
    if (!mBottomButton) mBottomButton = objects->FindByName(mBottomButtonName);
}

void MenuButton::Edit() {
    EditorUpdate();
    EditNeighbour("Button At Top", mTopButtonName, mTopButton);
    EditNeighbour("Button At Bottom", mBottomButtonName, mBottomButton);
    EditNeighbour("Button At Left", mLeftButtonName, mLeftButton);
    EditNeighbour("Button At Right", mRightButtonName, mRightButton);
}

void MenuButton::EditNeighbour(const char* label, std::string& name, ObjectHandle& neighbour) {
    // ImGui wants EndCombo only after a BeginCombo that returned true, hence the early return.
    if (!ImGui::BeginCombo(label, name.c_str())) return;
    for (const auto& entry : Menu::Instance()->mButtonMap) {
        if (entry.second == nullptr) continue;
        if (ImGui::Selectable(entry.first.c_str(), entry.first == name)) {
            name = entry.first;
            neighbour = entry.second;
        }
    }
    ImGui::EndCombo();
}

void MenuButton::ToJson(Json::Value& value) {
    value["TopButtonName"] = mTopButtonName;
    value["BottomButtonName"] = mBottomButtonName;
    value["LeftButtonName"] = mLeftButtonName;
    value["RightButtonName"] = mRightButtonName;
}

void MenuButton::FromJson(Json::Value& value) {
    MenuJson::ReadString(value, "TopButtonName", mTopButtonName);
    MenuJson::ReadString(value, "BottomButtonName", mBottomButtonName);
    MenuJson::ReadString(value, "LeftButtonName", mLeftButtonName);
    MenuJson::ReadString(value, "RightButtonName", mRightButtonName);
}
