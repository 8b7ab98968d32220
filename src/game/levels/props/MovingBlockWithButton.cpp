/*
 * Slides the owner between mStartPos and mFinalPos as buttons are pressed and released, and can
 * run one cinematic alongside. Activate and Deactivate choose the direction and turn mProgress
 * round; Update advances it, steps the cinematic and places the object. The cinematic goes through
 * its bars, the camera cut, the second phase and the end on its own clocks. mCinematicRunning ties
 * the two together: while it is set, Update keeps the block enabled even after the move has
 * finished.
 */
#include "game/levels/props/MovingBlockWithButton.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoCameraTP.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/cinematics/BlackBar.h"
#include "game/levels/props/PropCameraCut.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"

#include <cmath>
#include <imgui.h>
#include <iostream>
#include <utility>

namespace {
// A share of the whole distance, so a full move takes 1 / 0.2 = 5 seconds however long the way is.
constexpr float kMovePerSecond = 0.2f;
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

void MovingBlockWithButton::Initialize() {
    mProgress = 0.0f;
    mStartPos = mOwner->mTransform.mWorldPosition;
    mTowardFinal = true;
    mCameraClock = 0.0f;
}

void MovingBlockWithButton::Awake() {
    mSecondPhase = false;
    mPauseClock = 0.0f;
    mBarsExchanged = false;
    mCinematicRunning = false;
    if (mCameraEffect) FindBars();
    mEnabled = false;
}

void MovingBlockWithButton::FindBars() {
    // Fresh bars drop handles and positions from an earlier Awake, so a bar missing now is not
    // mistaken for a found one.
    mTopBar = Bar();
    mBottomBar = Bar();
    GameObject* hud = FindObject("HUD");
    if (!hud) {
        std::cout << "ERROR: MovingBlockWithButton: " << mOwner->mName << " finds no HUD: the cinematic has no bars"
                  << std::endl;
        return;
    }
    for (GameObject* child : hud->mChildList) {
        // The HUD also holds its texts and icons: only the bars may move.
        if (!child->mTag.HasTag("BlackBars")) continue;
        // A tagged child not named TopBlack counts as the bottom bar; with several, the last in
        // the list is kept.
        Bar& bar = child->mName == "TopBlack" ? mTopBar : mBottomBar;
        bar.object = child;
        bar.rest = bar.shown = child->mTransform.mPosition;
    }
    // The top bar comes down and the bottom one up by the same amount: with 50, a rest y of 300
    // gives 250 and one of -300 gives -250.
    mTopBar.shown.y -= mMaxMinBlackBoxes;
    mBottomBar.shown.y += mMaxMinBlackBoxes;
    if (!mTopBar.object || !mBottomBar.object) {
        std::cout << "ERROR: MovingBlockWithButton: " << mOwner->mName
                  << " finds no letterbox bars (TopBlack and another, tagged BlackBars) under HUD" << std::endl;
    }
}

void MovingBlockWithButton::Activate() {
    if (mEnabled && mTowardFinal) return;
    // Holds the buttons still needed: from 2, the first press leaves 1 and returns, the second
    // reaches 0 and starts the move.
    --mButtonAmount;
    if (mButtonAmount > 0) return;
    mEnabled = true;
    // mProgress counts along the current direction, so a turn takes the remainder: 0.3 of the way
    // back becomes 0.7 of the way out, which is the same position.
    if (!mTowardFinal) mProgress = std::fabs(1.0f - mProgress);
    mTowardFinal = true;
    if (mCameraEffect && !mCinematicRunning) {
        mCinematicRunning = true;
        SlideBars(true);
        EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    }
}

void MovingBlockWithButton::Deactivate() {
    ++mButtonAmount;
    if (mEnabled && !mTowardFinal) return;
    mEnabled = true;
    if (mTowardFinal) mProgress = std::fabs(1.0f - mProgress);
    mTowardFinal = false;
}

void MovingBlockWithButton::Update() {
    const float dt = FrameDt();
    // Taken before the step, so that Arrive runs only in the update that crosses 1, where it also
    // cuts off the overshoot.
    const bool moving = mProgress < 1.0f;
    if (moving) mProgress += kMovePerSecond * dt;
    if (mCinematicRunning) CinematicStep(dt);
    if (moving && mProgress >= 1.0f) Arrive();
    // The vehicle blocked at the activation is always freed: the cinematic
    // runs on when the block arrives before its end.
    if (mProgress >= 1.0f && !mCinematicRunning) mEnabled = false;
    const glm::vec3 position = mTowardFinal ? mStartPos + (mFinalPos - mStartPos) * mProgress
                                            : mFinalPos + (mStartPos - mFinalPos) * mProgress;
    mOwner->mTransform.SetWorldPosition(position);
}

void MovingBlockWithButton::Arrive() {
    mProgress = 1.0f;
    // While the cinematic still runs its bars are sliding: they are left to it.
    if (mCinematicRunning) return;
    for (Bar* bar : {&mTopBar, &mBottomBar}) {
        GameObject* object = bar->object;
        if (!object) continue;
        // After the exchange in CutToCamera, shown holds the position at which FindBars found the
        // bar.
        object->mTransform.mPosition = bar->shown;
        object->mTransform.Update();
    }
}

void MovingBlockWithButton::CinematicStep(float dt) {
    mPauseClock += dt;
    // Both clocks start with the cinematic, so mCameraTime includes the pause. With mPausedTime 1
    // and mCameraTime 4, the camera is held from just after 1 s until just after 4 s, and the
    // vehicle is freed a little after 5 s.
    if (mPauseClock > mPausedTime && !mSecondPhase) CutToCamera();
    mCameraClock += dt;
    if (mCameraClock <= mCameraTime) return;
    if (!mSecondPhase) {
        StartSecondPhase();
        return;
    }
    mEndClock += dt;
    if (mEndClock > mPausedTime) EndCinematic();
}

// Held every update until the second phase, since the blocked vehicle's
// camera would otherwise be left wherever the cut put it.
void MovingBlockWithButton::CutToCamera() {
    if (!mBarsExchanged) {
        // Once only: the bars then end at their rest positions when the
        // block arrives, whatever the number of frames before the second phase.
        std::swap(mTopBar.rest, mTopBar.shown);
        std::swap(mBottomBar.rest, mBottomBar.shown);
        mBarsExchanged = true;
    }
    mCamera = FindObject("DurvoCamera");
    if (!mCamera) return;
    mCamera->mTransform.SetWorldPosition(mCameraPosition);
    mCamera->mTransform.SetWorldRotationEuler(CameraRotation);
}

void MovingBlockWithButton::StartSecondPhase() {
    SetVehicleFlags(true);
    mSecondPhase = true;
    SlideBars(false);
}

void MovingBlockWithButton::EndCinematic() {
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    SetVehicleFlags(false);
    // Keeps a later activation from starting the cinematic again.
    mCameraEffect = false;
    mCinematicRunning = false;
}

void MovingBlockWithButton::SetVehicleFlags(bool on) {
    mCamera = FindObject("DurvoCamera");
    if (DurvoCameraTP* camera = mCamera ? mCamera->GetComponent<DurvoCameraTP>() : nullptr) {
        camera->mFollowWhenBlocked = on;
    }
    if (DurvoCannonComponent* cannon = FindObjectComponent<DurvoCannonComponent>("DurvoCannon")) {
        cannon->mCinematicHold = on;
    }
}

void MovingBlockWithButton::SlideBars(bool show) {
    for (Bar* bar : {&mTopBar, &mBottomBar}) {
        BlackBar* slide = bar->object ? bar->object->GetComponent<BlackBar>() : nullptr;
        if (slide) slide->Slide(show);
    }
}

void MovingBlockWithButton::Edit() {
    ImGui::InputFloat3("Final Pos", &mFinalPos.x, "%.3f");
    if (ImGui::Button("Reset Positions")) mStartPos = mFinalPos = mOwner->mTransform.mWorldPosition;
    ImGui::InputInt("Amount of Button", &mButtonAmount, 1, 100);
    PropCameraCut::Edit(CameraCut());
    // Multiplies at every press: 90 becomes about 1.571, and a second press would turn that into
    // about 0.027.
    if (ImGui::Button("Pass To Radians")) CameraRotation *= kDegreesToRadians;
    PropInspector::FloatField("Paused time", mPausedTime);
    PropInspector::FloatField("Box Placement", mMaxMinBlackBoxes);
}

void MovingBlockWithButton::ToJson(Json::Value& value) {
    JsonWriteVec3(mFinalPos, value["mFinalPos"]);
    value["mButtonAmount"] = mButtonAmount;
    PropCameraCut::ToJson(CameraCut(), value);
    // The key ends in a space, as does the one below; FromJson must use the same spelling.
    value["mPausedTime "] = mPausedTime;
    value["mMaxMinBlackBoxes "] = mMaxMinBlackBoxes;
}

void MovingBlockWithButton::FromJson(Json::Value& value) {
    const char* owner = "MovingBlockWithButton";
    ReadPropVec3(value, "mFinalPos", mFinalPos, owner);
    ReadPropInt(value, "mButtonAmount", mButtonAmount, owner);
    PropCameraCut::FromJson(CameraCut(), value, owner);
    ReadEnemyFloat(value, "mPausedTime ", mPausedTime, owner);
    ReadEnemyFloat(value, "mMaxMinBlackBoxes ", mMaxMinBlackBoxes, owner);
}
