/*
 * Plays a level intro in two phases, the camera's flight and then the bars' slide. Awake decides
 * whether it plays at all and leaves the component disabled if not. Update blocks the vehicle
 * once, flies until mPathFinished is set, then moves the bars by mBarTimer. The end of the slide
 * and a skip both go through EndIntro, which frees the vehicle, disables the component and puts
 * the bars back.
 */
#include "game/levels/cinematics/ShowLevel.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/LevelManager.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Path3D.h"
#include "vexlorengine/physics/PhysicsSystem.h"

#include <SDL2/SDL.h>
#include <imgui.h>

namespace {

const char* const kLookTargetName = "ShowLevelObject";
const char* const kBarTag = "BlackBars";
const char* const kTopBarName = "TopBlack";

void ResetPhysicsClock() { PhysicsSystem::Instance()->ResetClock(); }

// Writes the local position, then updates the transform. Null is accepted because FindBars may
// find one bar, both or none.
void PlaceLocal(GameObject* object, const glm::vec3& position) {
    if (!object) return;
    object->mTransform.mPosition = position;
    object->mTransform.Update();
}

}  // namespace

void ShowLevel::Initialize() { mElapsed = 0.0f; }

void ShowLevel::Awake() {
    mLookTarget = FindObject(kLookTargetName);
    // With nothing to look at there is no intro, so the vehicle is freed here; Update will not get
    // to do it.
    if (!mLookTarget) {
        EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
        mEnabled = false;
        ResetPhysicsClock();
        return;
    }
    mTargetPath = mLookTarget->GetComponent<Path3D>();
    mPath = mOwner->GetComponent<Path3D>();
    mEnabled = DecideToPlay();
    ResetPhysicsClock();
    FindBars();
    // Only a played intro brings the bars in: a restart, or a second entry,
    // starts with them where the level placed them.
    if (mEnabled) PlaceBars(0.0f);
}

// Equal current and previous level names mean a restart, which counts as shown. Otherwise it plays
// if mIntroExecuted was still false, and the flag is set either way. Without a LevelManager the
// component's own mEnabled decides.
bool ShowLevel::DecideToPlay() {
    LevelManager* progress = FindObjectComponent<LevelManager>("Durvo");
    if (!progress) return mEnabled;
    GlobalSettings* settings = GlobalSettings::Instance();
    if (settings->mCurrentLevel.mName == settings->mPreviousLevel.mName) {
        progress->mIntroExecuted = true;
        return false;
    }
    const bool play = !progress->mIntroExecuted;
    progress->mIntroExecuted = true;
    return play;
}

void ShowLevel::FindBars() {
    mTopBar = mBottomBar = nullptr;
    GameObject* hud = FindObject("HUD");
    if (!hud) return;
    for (GameObject* child : hud->mChildList) {
        if (!child->mTag.HasTag(kBarTag)) continue;
        const glm::vec3 load = child->mTransform.mPosition;
        // Any other child with the tag is taken as the bottom bar. With mMaxMinBlackBoxes at 2, a
        // top bar placed at y = 6 has its intro position at 4, and a bottom bar at -6 has it at
        // -4.
        if (child->mName == kTopBarName) {
            mTopBar = child;
            mTopBarLoadPosition = load;
            mTopBarIntroPosition = load - glm::vec3(0.0f, mMaxMinBlackBoxes, 0.0f);
        } else {
            mBottomBar = child;
            mBottomBarLoadPosition = load;
            mBottomBarIntroPosition = load + glm::vec3(0.0f, mMaxMinBlackBoxes, 0.0f);
        }
    }
}

// u = 0: the bars in; u = 1: back where the level placed them.
void ShowLevel::PlaceBars(float u) {
    PlaceLocal(mTopBar, mTopBarIntroPosition + (mTopBarLoadPosition - mTopBarIntroPosition) * u);
    PlaceLocal(mBottomBar, mBottomBarIntroPosition + (mBottomBarLoadPosition - mBottomBarIntroPosition) * u);
}

bool ShowLevel::SkipPressed() {
    InputManager* input = InputManager::Instance();
    if (input->mController && input->GetButton(SDL_CONTROLLER_BUTTON_A) == Pressed) return true;
    return input->GetKey(SDLK_SPACE) == Pressed;
}

void ShowLevel::Update() {
    // The skip comes first, so a skip on the first frame never blocks.
    if (SkipPressed()) {
        EndIntro();
        ResetPhysicsClock();
        return;
    }
    // Sent from the first unskipped Update rather than from Awake, and only once.
    if (mBlockPending) {
        EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
        mBlockPending = false;
    }
    if (!mPathFinished) {
        FlyOneFrame();
        return;
    }
    const float dt = FrameDt();
    mElapsed += dt;
    mBarTimer += dt;
    // A pause of 0 fails this test at once, so the division below is never reached with a zero
    // divisor.
    if (mBarTimer < mPausedTime) {
        PlaceBars(mBarTimer / mPausedTime);
        return;
    }
    EndIntro();
    ResetPhysicsClock();
}

void ShowLevel::FlyOneFrame() {
    // A camera without a usable path has nothing to fly: the intro goes on
    // to its end instead of holding the vehicle forever.
    const int step = mPath ? mPath->FollowLoop() : -1;
    // FollowLoop gives 0 while the flight goes on; any other result ends it, as does the -1 used
    // for a missing path.
    if (step != 0) {
        mPathFinished = true;
        return;
    }
    if (mLookTarget) mOwner->mTransform.LookAtInverse(mLookTarget->mTransform.mPosition, glm::vec3(0.0f, 1.0f, 0.0f));
    // The target reaching the end of its own path only stops the target; the camera flies on and
    // keeps looking at it.
    if (mFollowTargetPath && mTargetPath && mTargetPath->FollowLoop() != 0) mFollowTargetPath = false;
}

void ShowLevel::EndIntro() {
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    mEnabled = false;
    PlaceBars(1.0f);
}

void ShowLevel::Edit() {
    ImGui::InputFloat("Paused time", &mPausedTime, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Box Placement", &mMaxMinBlackBoxes, 0.0f, 0.0f, "%.3f");
}

void ShowLevel::ToJson(Json::Value& value) {
    value["mPausedTime"] = static_cast<double>(mPausedTime);
    value["mMaxMinBlackBoxes"] = static_cast<double>(mMaxMinBlackBoxes);
}

void ShowLevel::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mPausedTime", mPausedTime, "ShowLevel");
    ReadEnemyFloat(value, "mMaxMinBlackBoxes", mMaxMinBlackBoxes, "ShowLevel");
}
