/*
 * Keeps a bar's width in step with the vehicle's health and hides the HUD during a block. Awake
 * records the placed width and position as the full bar; Update compares the health with
 * mLastHealth, and a difference makes StartAnimation fix both ends of a move that Animate then
 * plays. A death event puts the full bar back. An instance set to CameraType skips the bar work,
 * and block events act only where the owner has a Camera.
 */
#include "game/levels/DurvoHUD.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoHealthComponent.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/Text.h"

#include <imgui.h>
#include <iostream>

namespace {

const char* const kTypeNames[] = {"Main", "Secondary", "Camera"};

}  // namespace

// Each Listen here is paired with a StopListening in the destructor, so no event is sent to a
// destroyed object.
DurvoHUD::DurvoHUD() {
    korb::Listen(this, mHandlers, &DurvoHUD::OnDurvoDeathEvent);
    korb::Listen(this, mHandlers, &DurvoHUD::OnDurvoBlockEvent);
}

DurvoHUD::~DurvoHUD() {
    korb::StopListening<DurvoDeathEvent>(this);
    korb::StopListening<DurvoBlockEvent>(this);
}

void DurvoHUD::Awake() {
    mHealth = FindObjectComponent<DurvoHealthComponent>("Durvo");
    if (!mHealth) std::cout << "ERROR: DurvoHUD " << mOwner->mName << " found no Durvo with health" << std::endl;
    mLastHealth = mHealth ? mHealth->mHealth : 0.0f;
    mFullWidth = mCurrentWidth = mOwner->mTransform.mScale.x;
    mRestX = mOwner->mTransform.mPosition.x;
    mCamera = mOwner->GetComponent<Camera>();
    mAnimating = false;
    mTimer = 0.0f;
}

void DurvoHUD::Update() {
    if (mHealthHUDType == CameraType) return;
    if (mAnimating) Animate();
    // Runs after Animate, so a move that ends this frame can be followed at once by the next.
    // Health that changes during a move waits its turn: mLastHealth still holds the value the move
    // was started for.
    if (!mAnimating && mHealth && mHealth->mHealth != mLastHealth) StartAnimation();
}

void DurvoHUD::Animate() {
    Transform& transform = mOwner->mTransform;
    // A zero time snaps to the end instead of dividing by it.
    if (mTimer > mTimeAnimationBleeding || mTimeAnimationBleeding <= 0.0f) {
        transform.mPosition = mEndPosition;
        transform.mScale = mEndScale;
        mAnimating = false;
    } else {
        const float u = mTimer / mTimeAnimationBleeding;
        transform.mPosition = mStartPosition + (mEndPosition - mStartPosition) * u;
        transform.mScale = mStartScale + (mEndScale - mStartScale) * u;
    }
    transform.Update();
    mTimer += FrameDt();
}

void DurvoHUD::StartAnimation() {
    const Transform& transform = mOwner->mTransform;
    mAnimating = true;
    mTimer = 0.0f;
    mStartScale = transform.mScale;
    mStartPosition = transform.mPosition;
    const float maximum = mHealth->mHealthRestart;
    // A vehicle without a maximum has no bar to scale.
    const float newWidth = maximum > 0.0f ? mHealth->mHealth / maximum * mFullWidth : mFullWidth;
    mEndScale = glm::vec3(newWidth, mStartScale.y, mStartScale.z);
    // Half the lost width is taken off the centre, which keeps the left end still: a bar 4 wide at
    // x 0 that shrinks to 2 moves to 0 - (4 - 2) / 2 = -1, and its left end stays at -2.
    mEndPosition = glm::vec3(mStartPosition.x - (mCurrentWidth - newWidth) / 2.0f, mStartPosition.y, mStartPosition.z);
    mCurrentWidth = newWidth;
    mLastHealth = mHealth->mHealth;
}

void DurvoHUD::OnDurvoDeathEvent(const DurvoDeathEvent& event) {
    (void)event;
    if (mHealthHUDType == CameraType) return;
    mOwner->mTransform.mScale.x = mFullWidth;
    mOwner->mTransform.mPosition.x = mRestX;
    mOwner->mTransform.Update();
    // Taken as it stands at the event, so only a later change starts a move.
    if (mHealth) mLastHealth = mHealth->mHealth;
    mCurrentWidth = mFullWidth;
}

void DurvoHUD::OnDurvoBlockEvent(const DurvoBlockEvent& event) {
    if (!mCamera) return;
    GameObject* hud = FindObject("HUD");
    if (!hud) return;
    for (GameObject* child : hud->mChildList) {
        // Black bars are left alone, so a block does not hide them with the rest.
        if (child->mTag.HasTag("BlackBars")) continue;
        if (ModelRenderer* model = child->GetComponent<ModelRenderer>()) {
            model->mVisible = !event.mBlock;
        } else if (Text* text = child->GetComponent<Text>()) {
            if (event.mBlock) {
                if (mHiddenTextScales.count(child->mId) == 0) mHiddenTextScales[child->mId] = text->mScale;
                text->mScale = 0.0f;
            } else {
                auto hidden = mHiddenTextScales.find(child->mId);
                if (hidden != mHiddenTextScales.end()) text->mScale = hidden->second;
            }
        }
    }
    // Emptied so that the next block saves the scales the texts have by then.
    if (!event.mBlock) mHiddenTextScales.clear();
}

void DurvoHUD::Edit() {
    // A loaded type outside the enum would index past kTypeNames, so it is shown as Main; the
    // stored value changes only on a selection.
    const int current = (mHealthHUDType >= Main && mHealthHUDType <= CameraType) ? mHealthHUDType : Main;
    if (ImGui::BeginCombo("Health HUD Type##SoundSource", kTypeNames[current])) {
        for (int i = Main; i <= CameraType; ++i) {
            if (ImGui::Selectable(kTypeNames[i], i == current)) mHealthHUDType = i;
        }
        ImGui::EndCombo();
    }
    ImGui::InputFloat("Bleeding Animation Time", &mTimeAnimationBleeding, 0.0f, 0.0f, "%.3f");
}

void DurvoHUD::ToJson(Json::Value& value) {
    value["mHealthHUDType"] = mHealthHUDType;
    value["mTimeAnimationBleeding"] = static_cast<double>(mTimeAnimationBleeding);
}

void DurvoHUD::FromJson(Json::Value& value) {
    mHealthHUDType = value["mHealthHUDType"].asInt();
    mTimeAnimationBleeding = value["mTimeAnimationBleeding"].asFloat();
}
