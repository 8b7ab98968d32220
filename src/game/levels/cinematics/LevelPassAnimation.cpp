/*
 * Plays the exit as a state machine of three steps. Initialize wires the steps once and leaves the
 * component disabled; the event then fades the music, hands the target point and the level name to
 * the steps that need them, starts the first step and stops the body. From there Update only
 * drives the machine.
 */
#include "game/levels/cinematics/LevelPassAnimation.h"

#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/RigidBody.h"

LevelPassAnimation::LevelPassAnimation() {
    korb::Listen(this, mHandlers, &LevelPassAnimation::OnStartEndingAnimation);
}

LevelPassAnimation::~LevelPassAnimation() { korb::StopListening<StartEndingAnimation>(this); }

void LevelPassAnimation::Initialize() {
    mEnabled = false;
    mMachine.mActor = mOwner;
    // Cleared first so that a repeated Initialize does not add the steps twice.
    mMachine.mStates.clear();
    mMachine.AddState(&mGoToRotationPoint);
    mMachine.AddState(&mRotationOnPlace);
    mMachine.AddState(&mFallInside);
    mRotationOnPlace.mSpinSpeed = 0.0f;
    mFallInside.mNextLevel.clear();
    mMachine.mInitialState = &mGoToRotationPoint;
}

void LevelPassAnimation::Update() { mMachine.Update(); }

void LevelPassAnimation::OnStartEndingAnimation(const StartEndingAnimation& event) {
    if (!mOwner) return;
    FadeOutMusic();
    mEnabled = true;
    mGoToRotationPoint.mRotationPoint = event.mRotationPoint;
    mFallInside.mNextLevel = event.mNextLevel;
    // A new exit starts from the first step, whatever ran before.
    mMachine.mCurrentState = mMachine.mNextState = mMachine.mPreviousState = nullptr;
    mMachine.InitState(mGoToRotationPoint.mName);
    HoldBody();
}

// Lends the music a 7 s fade-out for this one stop. fadeOut is a reference into the music's own
// settings, so the previous value is put back afterwards for later stops.
void LevelPassAnimation::FadeOutMusic() {
    BaseAudioEngine* audio = BaseAudioEngine::Instance();
    float& fadeOut = audio->mLevelMusic.FadeInOut[1];
    const float previous = fadeOut;
    fadeOut = kMusicFadeOut;
    audio->StopLevelMusic();
    fadeOut = previous;
}

// The animation moves the vehicle itself: physics must neither push nor
// drop it meanwhile.
void LevelPassAnimation::HoldBody() {
    RigidBody* body = mOwner->GetComponent<RigidBody>();
    if (!body) return;
    // Force and velocity are zeroed so that no motion from before the touch is left in the body.
    body->mForce = glm::vec3(0.0f);
    body->mVelocity = glm::vec3(0.0f);
    body->SetState(Solid);
}
