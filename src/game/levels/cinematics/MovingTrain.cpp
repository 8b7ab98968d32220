#include "game/levels/cinematics/MovingTrain.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/cinematics/EndingCamera.h"
#include "game/levels/cinematics/OpenDoor.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

void MovingTrain::Initialize() {
    mDuration = 5.0f;
    mState = Idle;
    mTimer = 0.0f;
    mDoor = nullptr;
    mDistance = 100.0f;
}

void MovingTrain::Awake() {
    mDoor = FindObject("doorParent");
    // The train leaves from where it stands.
    mTrainStart = mOwner->mTransform.mWorldPosition;
    mTrainEnd = mTrainStart - glm::vec3(0.0f, 0.0f, mDistance);
}

void MovingTrain::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || other->mOwner->mName != "Durvo") return;
    // The vehicle rides on the train, so it touches it again on the way: a
    // train that has left must not go back to waiting and leave once more,
    // which would restart the ending camera and the credits for ever.
    if (mState == Moving) return;
    mState = Waiting;
    mDurvo = other->mOwner;
    mOffset = mOwner->mTransform.mWorldPosition - mDurvo->mTransform.mWorldPosition;
}

void MovingTrain::Update() {
    if (mState == Waiting) {
        mTimer += FrameDt();
        if (mTimer >= kWaitTime) Depart();
    } else if (mState == Moving) {
        mTimer += mDuration > 0.0f ? FrameDt() / mDuration : 1.0f;
        // The fraction is not held at 1, so the train runs on past mTrainEnd: 6 s into a 5 s trip
        // it is 1.2, or 120 units out.
        const glm::vec3 position = mTrainStart + (mTrainEnd - mTrainStart) * mTimer;
        mOwner->mTransform.SetWorldPosition(position);
        if (mDurvo) mDurvo->mTransform.SetWorldPosition(position - mOffset);
    }
}

void MovingTrain::Depart() {
    mState = Moving;
    if (SoundSource* sound = mOwner->GetComponent<SoundSource>()) sound->PlaySound();
    mTimer = 0.0f;
    if (OpenDoor* door = mDoor ? mDoor->GetComponent<OpenDoor>() : nullptr) door->mOpening = true;
    if (EndingCamera* ending = FindObjectComponent<EndingCamera>("DurvoCamera")) ending->Start();
}
