/*
 * Eases a bar between the position it was loaded at and one 1.5 units lower or higher. Awake
 * records both ends, so it must run before the first Slide. Slide enables the component, and
 * Update disables it again when the time is up.
 */
#include "game/levels/cinematics/BlackBar.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/GameObject.h"

void BlackBar::Awake() {
    mEnabled = false;
    mLoadPosition = mShownPosition = mOwner->mTransform.mWorldPosition;
    // The top bar comes down into the picture, the bottom one up.
    mShownPosition.y += mOwner->mName == "TopBlack" ? -kShownOffset : kShownOffset;
}

void BlackBar::Slide(bool show) {
    mShow = show;
    mTimer = 0.0f;
    // Starting from the current position lets a slide turn back halfway without a jump; it still
    // takes the full time.
    mStart = mOwner->mTransform.mWorldPosition;
    mEnabled = true;
}

void BlackBar::Update() {
    mTimer += FrameDt();
    // Held at 1 so that a late last frame, say at 0.72 s, does not go past the end.
    const float u = mTimer < kSlideTime ? mTimer / kSlideTime : 1.0f;
    const glm::vec3& end = mShow ? mShownPosition : mLoadPosition;
    mOwner->mTransform.SetWorldPosition(glm::vec3(LerpEaseInOut(mStart.x, end.x, u),
                                                  LerpEaseInOut(mStart.y, end.y, u),
                                                  LerpEaseInOut(mStart.z, end.z, u)));
    if (mTimer >= kSlideTime) mEnabled = false;
}
