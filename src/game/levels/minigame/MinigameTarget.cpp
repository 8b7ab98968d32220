/*
 * Runs one target from its growth to its removal. Awake builds the states and starts the machine,
 * and Update then drives the machine, the spin and the path. A bullet reports its points at once
 * in OnCollisionEnter, while the pop is left to Update, which sees mHit and asks for the destroy
 * state. The end of the minigame asks for the ended state instead, and mFinished keeps later
 * bullets from scoring.
 */
#include "game/levels/minigame/MinigameTarget.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/PickupLook.h"
#include "game/levels/minigame/MinigameJson.h"
#include "game/levels/minigame/MinigameTargetActiveState.h"
#include "game/levels/minigame/MinigameTargetDestroyState.h"
#include "game/levels/minigame/MinigameTargetEndedState.h"
#include "game/levels/minigame/MinigameTargetInitScaleState.h"
#include "game/levels/minigame/MinigameTimer.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"

#include <imgui.h>

namespace {

// Indexed by target type, so the order must follow TargetBoard and TargetPlane.
const char* const kTypeNames[] = {"Board", "Plane"};

}  // namespace

MinigameTarget::MinigameTarget() { korb::Listen(this, mHandlers, &MinigameTarget::OnMinigameFinished); }

// Undoes the constructor's subscription, so that no event is sent to a destroyed target.
MinigameTarget::~MinigameTarget() { korb::StopListening<MinigameFinished>(this); }

int MinigameTarget::PointsOf(int type) {
    if (type == TargetBoard) return 1;
    if (type == TargetPlane) return 3;
    return 0;
}

void MinigameTarget::Initialize() {
    // Tagged before any object wakes, so the manager counts every target
    // whichever of them wakes first.
    mOwner->mTag.AddTag(kTag);
}

void MinigameTarget::Awake() {
    mOwner->mTag.AddTag(kTag);
    mHit = false;
    mFinished = false;
    // The x axis stands for all three: a target placed at world scale (2, 3, 2) becomes a uniform
    // 2. The states scale relative to this value.
    mBaseScale = mOwner->mTransform.mWorldScale.x;
    SetUniformWorldScale(mBaseScale);
    mMachine.mActor = mOwner;
    mPath = mOwner->GetComponent<Path3D>();
    mCollider = mOwner->GetComponent<Collider>();
    BuildStates();
    // Degrees per second: a draw of zero gives 30, half of kMax gives 45 and kMax gives 60.
    mSpinSpeed = 30.0f + static_cast<float>(Random::Next15()) * 30.0f / static_cast<float>(Random::kMax);
}

void MinigameTarget::BuildStates() {
    // The machine holds plain pointers to states that mStates owns. Its list and its state
    // pointers are cleared before the old states are freed, or a second Awake would leave them
    // dangling.
    mMachine.mStates.clear();
    mMachine.mCurrentState = mMachine.mNextState = mMachine.mPreviousState = mMachine.mInitialState = nullptr;
    mStates.clear();
    mStates.push_back(std::make_unique<MinigameTargetInitScaleState>(this));
    mStates.push_back(std::make_unique<MinigameTargetDestroyState>(this));
    mStates.push_back(std::make_unique<MinigameTargetActiveState>(this));
    mStates.push_back(std::make_unique<MinigameTargetEndedState>(this));
    for (auto& state : mStates) mMachine.AddState(state.get());
    // States are asked for by the name they pass to their constructor. The ended state's name is
    // "MinigameTargetEnded", without the "State" its class name ends in.
    mMachine.InitState("MinigameTargetInitScaleState");
}

void MinigameTarget::Update() {
    mMachine.Update();
    if (mRotate) mOwner->mTransform.Rotate(glm::radians(FrameDt() * mSpinSpeed), glm::vec3(0.0f, 1.0f, 0.0f));
    if (mPath) mPath->FollowPingPong();
    // This comes after the machine's update, so the pop takes its first step in the next frame at
    // the earliest.
    if (mHit) mMachine.RequestState("MinigameTargetDestroyState");
}

void MinigameTarget::SetUniformWorldScale(float s) {
    Transform& transform = mOwner->mTransform;
    glm::vec3 local(s);
    if (transform.mParent) {
        // World scale is parent scale times local scale, so each axis is divided by the parent's:
        // s = 3 under a parent of (2, 1, 0.5) gives a local scale of (1.5, 3, 6).
        const glm::vec3 parent = transform.mParent->mWorldScale;
        // A flattened parent axis leaves that axis as it is rather than dividing by zero.
        local = glm::vec3(parent.x != 0.0f ? s / parent.x : transform.mScale.x,
                          parent.y != 0.0f ? s / parent.y : transform.mScale.y,
                          parent.z != 0.0f ? s / parent.z : transform.mScale.z);
    }
    transform.mScale = local;
    transform.Update();
}

void MinigameTarget::GiveTimeToTimer() const {
    if (!AddToTimer) return;
    // The timer is looked up at each call; a level without one simply gives no time.
    if (MinigameTimer* timer = FindObjectComponent<MinigameTimer>("TimerHUD")) timer->AddTime(AddTimer);
}

void MinigameTarget::SwitchOffCollider() {
    PickupLook::SwitchOffCollider(mCollider);
}

void MinigameTarget::OnCollisionEnter(Collider* other) {
    GameObject* bullet = other ? other->mOwner : nullptr;
    if (!bullet || !bullet->mTag.HasTag("DurvoBullet")) return;
    // The bullet is used up even when the target no longer scores. Its collider goes off as well,
    // so that it does not strike something else before it is removed.
    PickupLook::SwitchOffCollider(other);
    bullet->mAlive = false;
    // A second bullet of the same frame, or one after the end, scores nothing.
    if (mHit || mFinished) return;
    // From here the target is spent: mHit blocks a second score, and the collider goes off
    // although the model stays visible until its pop is over.
    mHit = true;
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mOutlineColor = glm::vec3(0.0f, 1.0f, 0.0f);
    SwitchOffCollider();
    const Transform& transform = mOwner->mTransform;
    // The points follow from the type, so a plane reports 3, while a type outside the two known
    // ones is still beaten but reports 0.
    TargetBeaten beaten(mTargetType, PointsOf(mTargetType), transform.mWorldPosition, 5.0f * transform.mForward);
    EventDispatcher::Instance()->Trigger(beaten);
}

void MinigameTarget::OnMinigameFinished(const MinigameFinished& event) {
    (void)event;
    // A target in the ended state still stands for its random wait, and a bullet arriving in that
    // time must not count.
    mFinished = true;
    SwitchOffCollider();
    // A target that never woke has no states to switch.
    if (!mMachine.mStates.empty()) mMachine.RequestState("MinigameTargetEnded");
}

void MinigameTarget::Edit() {
    ImGui::Checkbox("Rotate", &mRotate);
    // A type loaded from JSON may lie outside the two names, so anything but a plane is shown as
    // "Board". The stored value changes only when an entry is picked.
    const int current = (mTargetType == TargetPlane) ? TargetPlane : TargetBoard;
    if (ImGui::BeginCombo("Target Type##Target", kTypeNames[current])) {
        for (int i = TargetBoard; i <= TargetPlane; ++i) {
            if (ImGui::Selectable(kTypeNames[i], i == current)) mTargetType = i;
        }
        ImGui::EndCombo();
    }
    ImGui::Checkbox("Time added to timer", &AddToTimer);
    ImGui::InputFloat("Time to add", &AddTimer);
}

void MinigameTarget::ToJson(Json::Value& value) {
    // The keys are the member names, two of them without the "m" prefix. FromJson reads the same
    // ones, so a key renamed on one side alone loses the setting.
    value["mRotate"] = mRotate;
    value["mTargetType"] = mTargetType;
    value["AddTimer"] = static_cast<double>(AddTimer);
    value["AddToTimer"] = AddToTimer;
}

void MinigameTarget::FromJson(Json::Value& value) {
    ReadEnemyBool(value, "mRotate", mRotate, "MinigameTarget");
    ReadSettingInt(value, "mTargetType", mTargetType, "MinigameTarget");
    ReadEnemyFloat(value, "AddTimer", AddTimer, "MinigameTarget");
    ReadEnemyBool(value, "AddToTimer", AddToTimer, "MinigameTarget");
}
