/*
 * Moves the vehicle by its own fall and spin speeds each frame and, once the time is up, asks for
 * the next level; falling and spinning go on while that request is pending.
 */
#include "game/levels/cinematics/FallInside.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"

#include <iostream>

void FallInside::OnEnter() {
    // mSpinSpeed is not reset here, so the spin carries over from the step before.
    mFallSpeed = 0.0f;
    mUnknownLevelReported = false;
}

void FallInside::OnUpdate() {
    const float dt = FrameRateController::Instance()->mDt;
    Transform& transform = mActor->mTransform;
    // Speed first, then position: after two seconds the vehicle falls at about 160 units a second
    // and has dropped about 160 units.
    mFallSpeed += kGravity * dt;
    glm::vec3 position = transform.mWorldPosition;
    position.y -= mFallSpeed * dt;
    transform.SetWorldPosition(position);
    mSpinSpeed += kSpinUp * dt;
    transform.RotateWorldAxis(mSpinSpeed * dt, glm::vec3(0.0f, 1.0f, 0.0f));
    if (mTimeInState <= kDuration) return;
    GlobalSettings* settings = GlobalSettings::Instance();
    if (settings->mLevels.count(mNextLevel) == 0) {
        if (!mUnknownLevelReported) {
            std::cout << "ERROR: LevelPassAnimation: level \"" << mNextLevel << "\" is not in the level list"
                      << std::endl;
        }
        mUnknownLevelReported = true;
        return;
    }
    // Asked again every frame until the change is carried out at the end of one.
    settings->ChangeLevel(mNextLevel);
}
