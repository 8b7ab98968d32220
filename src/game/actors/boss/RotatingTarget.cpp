/*
 * Turns a board between two stored rotations, with mActive as the side it is on or heading for and
 * mEnabled true just while a turn runs. Events and hits only choose the goal and call TurnTo;
 * Update then eases the board there and ends the turn.
 */
#include "game/actors/boss/RotatingTarget.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/BossEase.h"
#include "game/actors/boss/BossJson.h"
#include "game/actors/boss/FinalBoss.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"

#include <imgui.h>

namespace {
const char* const kSelf = "RotatingTarget";
const float kTurnTime = 1.0f;
}  // namespace

RotatingTarget::RotatingTarget() {
    korb::Listen(this, mHandlers, &RotatingTarget::OnTargetControlEvent);
    korb::Listen(this, mHandlers, &RotatingTarget::OnTargetDeactiveEvent);
}

RotatingTarget::~RotatingTarget() {
    korb::StopListening<TargetControlEvent>(this);
    korb::StopListening<TargetDeactiveEvent>(this);
}

void RotatingTarget::Awake() {
    mEnabled = false;
    mActive = false;
    // The pose the board has in the level is its closed pose.
    mDeActivatedRot = mOwner->mTransform.mQuat;
}

void RotatingTarget::TurnTo(const glm::quat& to) {
    // Starting from the present pose lets a turn be reversed halfway without a jump; the way back
    // still takes the full second.
    mFrom = mOwner->mTransform.mQuat;
    mTo = to;
    mClock = 0.0f;
    mEnabled = true;
}

void RotatingTarget::OnTargetControlEvent(const TargetControlEvent& event) {
    if (event.mId != TargetControlEvent::kAllTargets && event.mId != mId) return;
    if (!mOwner) return;
    // The event flips the state instead of setting it, so kAllTargets opens closed boards and
    // closes open ones.
    mActive = !mActive;
    TurnTo(mActive ? mActivatedDir : mDeActivatedRot);
}

void RotatingTarget::OnTargetDeactiveEvent(const TargetDeactiveEvent& event) {
    (void)event;
    if (!mOwner) return;
    // Sets the state instead of flipping it, so a board that is already closed stays closed.
    mActive = false;
    TurnTo(mDeActivatedRot);
}

void RotatingTarget::Update() {
    mClock += FrameDt();
    mOwner->mTransform.SetRotation(BossEase(mFrom, mTo, mClock / kTurnTime));
    if (mClock < kTurnTime) return;
    mEnabled = false;
    // Waiting for the end of the turn keeps the hit model in view while the board closes.
    if (!mActive) SetModel(kClosedModel);
}

void RotatingTarget::SetModel(const char* name) {
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->SetModel(name);
}

void RotatingTarget::OnCollisionEnter(Collider* other) {
    (void)other;
    // mActive is set as the opening turn begins, so a touch during that turn counts; one during
    // the closing turn doesn't.
    if (!mActive) return;
    // Looked up only on a hit; a board without the boss as its parent
    // changes only its own looks.
    if (mOwner->mParent) {
        if (FinalBoss* boss = mOwner->mParent->GetComponent<FinalBoss>()) boss->TargetHit(mId);
    }
    SetModel(kHitModel);
    mActive = false;
    TurnTo(mDeActivatedRot);
}

void RotatingTarget::Edit() {
    // Awake takes the level pose as the closed one, so the board must be turned back after its
    // open pose is stored.
    if (ImGui::Button("Store direction")) mActivatedDir = mOwner->mTransform.mQuat;
    ImGui::InputInt("Id of rotating target", &mId, 1, 100);
}

void RotatingTarget::ToJson(Json::Value& value) {
    JsonWriteQuat(mActivatedDir, value["mActivatedDir"]);
    JsonWriteQuat(mDeActivatedRot, value["mDeActivatedRot"]);
    value["mId"] = mId;
}

void RotatingTarget::FromJson(Json::Value& value) {
    const Json::Value& in = value;
    if (!in.isObject()) return;
    BossJson::ReadQuat(in, "mActivatedDir", mActivatedDir, kSelf);
    BossJson::ReadQuat(in, "mDeActivatedRot", mDeActivatedRot, kSelf);
    BossJson::ReadInt(in, "mId", mId, kSelf);
}
