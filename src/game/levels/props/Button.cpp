/*
 * Moves a plate between two heights and tells another object's Reaction when a move is complete.
 * Contacts set the direction in mPressed and switch mEnabled on; Update then advances the clock
 * and calls Trigger at its end. When the total time is practically zero, the contact handlers move
 * the plate and call Trigger themselves. Trigger compares the direction with mReactionActive, so a
 * move that was reversed halfway does not reach the reaction twice.
 */
#include "game/levels/props/Button.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/PickupLook.h"
#include "game/levels/Reaction.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/physics/Collider.h"

#include <cmath>
#include <imgui.h>
#include <iostream>

void Button::Awake() {
    mReactionObject = FindObject(mReactionObjectName);
    // The id is kept beside the handle so that LiveReactionObject can look the object up again
    // later.
    mReactionId = mReactionObject ? mReactionObject->mId : 0;
    mEnabled = false;
    mPressed = false;
    mReactionActive = false;
    // The height at wake-up becomes the raised position, so the level has to place the plate
    // raised.
    mDefaultY = mOwner->mTransform.mPosition.y;
    // A full clock means at rest: the first press mirrors it to 0, and the sinking starts from the
    // top.
    mTimer = mTotalTime;
}

void Button::OnCollisionEnter(Collider* /*other*/) {
    // A contact during a rise is dropped here because mEnabled is still set; OnCollisionStay picks
    // it up if the contact lasts.
    if (mEnabled || mPressed) return;
    StartPress();
}

// Re-presses a button that began to rise while something still rests on it.
void Button::OnCollisionStay(Collider* /*other*/) {
    if (mOnePush || mPressed) return;
    StartPress();
}

void Button::OnCollisionExit(Collider* /*other*/) {
    // Up and idle, or already rising: there is nothing to release.
    if (mOnePush || !mPressed) return;
    if (!Instant()) {
        mEnabled = true;
        // With a total of 2 s, letting go 0.5 s into the press sets the clock to 1.5. The rise
        // then begins three quarters done, which is the same height as one quarter sunk.
        mTimer = std::fabs(mTotalTime - mTimer);
    } else {
        Trigger(false);
        SetLocalY(mDefaultY);
    }
    mPressed = false;
}

void Button::StartPress() {
    if (!Instant()) {
        mEnabled = true;
        mPressed = true;
        // The mirrored clock lets a reversal continue from the current height.
        mTimer = std::fabs(mTotalTime - mTimer);
        return;
    }
    Trigger(true);
    SetLocalY(mPushedY);
    mPressed = true;
}

void Button::Update() {
    mTimer += FrameDt();
    if (mTimer >= mTotalTime) {
        // Clamping makes f exactly 1, so the plate lands on its end height and not past it, and
        // the next press or release mirrors the clock to 0.
        mTimer = mTotalTime;
        mEnabled = false;
        // A one-push button that went down stays down: nothing may release it.
        if (mOnePush) PickupLook::SwitchOffCollider(mOwner->GetComponent<Collider>());
        Trigger(mPressed);
    }
    // The test avoids dividing by a total time of zero; the plate then goes straight to its end
    // height.
    const float f = mTotalTime > 0.0f ? mTimer / mTotalTime : 1.0f;
    if (mPressed) {
        SetLocalY(mDefaultY + f * (mPushedY - mDefaultY));
    } else {
        SetLocalY(mPushedY + f * (mDefaultY - mPushedY));
    }
}

// Called at the end of a move. A press let go halfway finishes its rise with false while
// mReactionActive is still false, so the reaction hears nothing. A rise pressed down again
// finishes with true while the flag is still true, and is skipped as well.
void Button::Trigger(bool press) {
    // Done before the checks below, so the model is set on presses and releases alike, even when
    // no reaction can be reached.
    SwapModel();
    GameObject* target = LiveReactionObject();
    if (!target) {
        std::cout << "ERROR: In Button: " << mOwner->mName << " reaction object not available: " << mReactionObjectName
                  << std::endl;
        return;
    }
    Reaction* reaction = target->GetDerivedComponent<Reaction>();
    if (!reaction) {
        std::cout << "ERROR: In Button: " << mOwner->mName
                  << " reaction object does not have any reaction component: " << mReactionObjectName << std::endl;
        return;
    }
    // A release without a completed press before it (or a second press)
    // would unbalance the reaction's count.
    if (press == mReactionActive) return;
    mReactionActive = press;
    if (press) {
        reaction->Activate();
    } else {
        reaction->Deactivate();
    }
}

GameObject* Button::LiveReactionObject() const {
    if (!mReactionObject) return nullptr;
    GameObject* found = ObjectManager::Instance()->FindById(mReactionId);
    // The id must still lead to the very object found at wake-up; another object under that id, or
    // one no longer alive, counts as gone.
    if (found != mReactionObject || !found->mAlive) return nullptr;
    return found;
}

void Button::SwapModel() {
    if (!mChangeModel) return;
    ModelRenderer* model = mOwner->GetComponent<ModelRenderer>();
    if (!model) return;
    model->SetModel(mModelName);
    model->mMaterialFromLoad = true;
}

void Button::SetLocalY(float y) {
    Transform& transform = mOwner->mTransform;
    transform.mPosition.y = y;
    transform.Update();
}

void Button::Edit() {
    ImGui::Text("Reaction Object Name: ");
    PropInspector::NameField("##ButtonReaction", mReactionObjectName);
    ImGui::Checkbox("One Push", &mOnePush);
    PropInspector::FloatField("Pushed Y", mPushedY);
    if (ImGui::Button("Default Y")) mPushedY = mOwner->mTransform.mPosition.y;
    PropInspector::FloatField("Total Time", mTotalTime);
    ImGui::Checkbox("Change Model", &mChangeModel);
    if (mChangeModel) {
        // Picking a name only stores it; the model itself changes at the next Trigger.
        NameCombo("Model", mModelName, GraphicsManager::Instance()->mModels,
                  [this](const std::string& name) { mModelName = name; });
    }
}

void Button::ToJson(Json::Value& value) {
    value["mReactionObjectName"] = mReactionObjectName;
    value["mOnePush"] = mOnePush;
    value["mChangeModel"] = mChangeModel;
    value["mModelName"] = mModelName;
    value["mPushedY"] = mPushedY;
    value["mTotalTime"] = mTotalTime;
}

void Button::FromJson(Json::Value& value) {
    // Awake looks this name up once, so it has to be read before then to take effect.
    ReadEnemyString(value, "mReactionObjectName", mReactionObjectName, "Button");
    ReadEnemyBool(value, "mOnePush", mOnePush, "Button");
    ReadEnemyBool(value, "mChangeModel", mChangeModel, "Button");
    ReadEnemyString(value, "mModelName", mModelName, "Button");
    ReadEnemyFloat(value, "mPushedY", mPushedY, "Button");
    ReadEnemyFloat(value, "mTotalTime", mTotalTime, "Button");
}
