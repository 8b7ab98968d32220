#pragma once
/*
 * PhysicsSystem: integrates every RigidBody with a fixed step of mStep
 * seconds, taking the time from the frame-rate controller's game clock.
 *
 * The application calls Update once per Play frame (pause menu closed),
 * before the object update pass; ResetClock whenever time passed outside
 * Play (level loads in Play, level changes, entering Play, leaving the
 * pause menu); mEnabled is cleared in Pause and set again in Play.
 *
 * Between two steps of one frame one round of the collision pass's pushes
 * and velocity responses runs (no contact events), so a body falling fast
 * at a low frame rate does not pass through a thin floor.
 *
 * At most kMaxSteps steps are taken in one frame. The time they leave over
 * is carried into the next frame, but never more than kMaxSteps steps of
 * it: after a very long frame (a load, a debugger stop) the backlog beyond
 * that is dropped, so the game does not keep catching up for seconds.
 *
 * Bodies are stepped in the order they were added. Each body knows its slot
 * in the list, so a removal only empties the slot; the list is closed up
 * (keeping the order) before the next step, or once half of it is empty, so
 * a level of many bodies goes in time linear in their number.
 */
#include <vector>

class RigidBody;

class PhysicsSystem {
public:
    static constexpr int kMaxSteps = 4;

    static PhysicsSystem* Instance();

    void Update();
    // The same with the game clock given, for callers that own the clock.
    void Update(double now);
    void ResetClock();
    void Step(float dt);

    void AddBody(RigidBody* body);
    void RemoveBody(RigidBody* body);
    // The bodies being stepped, in the order they were added.
    const std::vector<RigidBody*>& Bodies();

    bool mEnabled = true;
    float mStep = 0.016f;
    double mLastTime = 0.0;
    double mAccumulator = 0.0;
    int mSteps = 0;

private:
    PhysicsSystem() = default;
    void CloseUp();

    // Emptied slots (null) wait in place until CloseUp.
    std::vector<RigidBody*> mBodies;
    std::size_t mEmptySlots = 0;
};
