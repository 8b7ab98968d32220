#pragma once
/*
 * StateMachine: a list of named states, the current one and a requested
 * next one. Requests (RequestState, from the owner or from a state's
 * OnUpdate) take effect at the machine's next Update. The machine is a
 * component class but is never registered or read from a file: it is a
 * member of its owner, which calls Update once a frame, or the base of a
 * component class. It does not own its states.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/State.h"

#include <string>
#include <vector>

class StateMachine : public Component {
    VEXLOR_COMPONENT(StateMachine, Component)

public:
    ~StateMachine() override = default;

    // A state whose name is already present is not added.
    void AddState(State* state);
    // The named state, or (with a warning) the first state; null only when
    // the machine has no states.
    State* GetState(const std::string& name);
    // Sets the initial state and enters it now (it is entered again by the
    // first Update).
    void InitState(const std::string& name);
    void RequestState(const std::string& name);
    // One frame: first start, pending switch, then the current state's
    // Update. It has Component::Update's signature, so a component class
    // built on the machine (Hammer) overrides Update and calls this one.
    void Update() override;

    std::vector<State*> mStates;
    GameObject* mActor = nullptr;
    State* mPreviousState = nullptr;
    State* mCurrentState = nullptr;
    State* mNextState = nullptr;
    State* mInitialState = nullptr;
};
