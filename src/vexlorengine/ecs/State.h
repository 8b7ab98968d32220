#pragma once
/*
 * State: one named state of a StateMachine. State classes override the
 * hooks OnEnter, OnExit and OnUpdate; Enter, Exit and Update are what the
 * machine calls (Enter resets the clock, Update advances it by the frame
 * time before OnUpdate).
 */
#include <string>

class GameObject;
class StateMachine;

class State {
public:
    explicit State(const std::string& name) : mName(name) {}
    virtual ~State() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void Enter();
    virtual void Exit();
    virtual void Update();

    std::string mName;
    StateMachine* mMachine = nullptr;
    GameObject* mActor = nullptr;
    float mTimeInState = 0.0f;
};
