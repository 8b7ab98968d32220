/*
 * Joins the three states of a floor tile into one machine. The constructor registers them, Awake
 * gives two of them their owner and records the rest position, and a touch by the object named
 * "Durvo" requests Shaking.
 */
#include "game/levels/props/DestroyableFloor.h"

#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

DestroyableFloor::DestroyableFloor() {
    // The machine is given the addresses of members, which is why the class can't be copied.
    AddState(&mStaying);
    AddState(&mShaking);
    AddState(&mFalling);
    InitState("Staying");
}

void DestroyableFloor::Awake() {
    mShaking.mOwner = this;
    mFalling.mOwner = this;
    // Falling::OnExit writes this back to the same local position field.
    mRestPosition = mOwner->mTransform.mPosition;
}

void DestroyableFloor::Update() { StateMachine::Update(); }

// Also while shaking or falling: a touch starts the cycle again.
void DestroyableFloor::OnCollisionEnter(Collider* other) {
    if (other && other->mOwner && other->mOwner->mName == "Durvo") RequestState("Shaking");
}

void DestroyableFloor::Edit() {
    PropInspector::FloatField("Shaking time", mShaking.mShakeTime);
    PropInspector::FloatField("Falling time(before respawn)", mFalling.mFallTime);
}

// The times live in the states but are stored flat, under keys that differ from the member names.
void DestroyableFloor::ToJson(Json::Value& value) {
    value["fallTime"] = mFalling.mFallTime;
    value["shakeTime"] = mShaking.mShakeTime;
}

void DestroyableFloor::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "fallTime", mFalling.mFallTime, "DestroyableFloor");
    ReadEnemyFloat(value, "shakeTime", mShaking.mShakeTime, "DestroyableFloor");
}
