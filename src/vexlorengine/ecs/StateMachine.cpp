/*
 * Runs one current state and switches only inside Update. RequestState just stores the target; the
 * next Update exits the old state, enters the new one and updates it in the same call.
 */
#include "vexlorengine/ecs/StateMachine.h"

#include <iostream>

void StateMachine::AddState(State* state) {
    if (!state) return;
    for (State* present : mStates) {
        if (present->mName == state->mName) return;
    }
    // Set before the state is stored, so its hooks can reach the actor and the machine; mActor
    // must therefore be set before states are added.
    state->mActor = mActor;
    state->mMachine = this;
    mStates.push_back(state);
}

State* StateMachine::GetState(const std::string& name) {
    for (State* state : mStates) {
        if (state->mName == name) return state;
    }
    std::cout << "STATE MACHINE WARNING: Name of the state in the InitState is wrong " << std::endl;
    return mStates.empty() ? nullptr : mStates.front();
}

void StateMachine::InitState(const std::string& name) {
    mInitialState = GetState(name);
    if (mInitialState) mInitialState->Enter();
}

void StateMachine::RequestState(const std::string& name) { mNextState = GetState(name); }

void StateMachine::Update() {
    if (!mCurrentState) {
        // Nothing to run before an initial state exists.
        if (!mInitialState) return;
        // This overwrites mNextState, so a request made before the first Update is dropped.
        mCurrentState = mNextState = mPreviousState = mInitialState;
        mCurrentState->Enter();
    }
    // Requesting the current state does nothing. A request made during OnEnter waits for the next
    // Update, as this test runs once per call.
    if (mNextState && mNextState != mCurrentState) {
        mPreviousState = mCurrentState;
        mCurrentState->Exit();
        mCurrentState = mNextState;
        mCurrentState->Enter();
    }
    mCurrentState->Update();
}
