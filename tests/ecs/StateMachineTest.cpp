/*
 * Drives a state machine with states that write their enter, exit and update calls to a shared
 * trace, and compares that trace with the expected order. The fixture fixes the frame time at
 * 0.25, so the time in a state counts updates: 0.5 means two. The states belong to the tests, and
 * the machine is given their addresses.
 */
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class TracedState : public State {
public:
    using State::State;
    void OnEnter() override { Trace().push_back("enter " + mName); }
    void OnExit() override { Trace().push_back("exit " + mName); }
    void OnUpdate() override {
        Trace().push_back("update " + mName);
        // Lets a test act from inside the machine's update, for instance to request a state there.
        if (mOnUpdate) mOnUpdate();
    }
    std::function<void()> mOnUpdate;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace().clear();
        FrameRateController::Instance()->mDt = 0.25f;
        mMachine.AddState(&mA);
        mMachine.AddState(&mB);
    }
    // The controller is shared by the whole program, so the frame time is put back to 0.
    void TearDown() override { FrameRateController::Instance()->mDt = 0.0f; }

    StateMachine mMachine;
    TracedState mA{"A"};
    TracedState mB{"B"};
};

TEST_F(StateMachineTest, InitStateEntersTwiceAndTheFirstUpdateRestartsTheClock) {
    mMachine.InitState("A");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter A"}));
    mMachine.Update();
    // InitState entered A at once; the first Update enters it again before updating it, so an
    // OnEnter must bear being run twice.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter A", "enter A", "update A"}));
    EXPECT_FLOAT_EQ(mA.mTimeInState, 0.25f);
}

TEST_F(StateMachineTest, AnInitialStateSetWithoutEnteringIsEnteredOnce) {
    mMachine.mInitialState = mMachine.GetState("A");
    mMachine.Update();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter A", "update A"}));
}

TEST_F(StateMachineTest, RequestsFromOnUpdateSwitchAtTheNextUpdate) {
    mMachine.InitState("A");
    mA.mOnUpdate = [this] { mMachine.RequestState("B"); };
    mMachine.Update();
    // The first Update leaves A current and the request waiting; the trace is cleared to show the
    // switch in the second one alone.
    Trace().clear();
    mMachine.Update();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"exit A", "enter B", "update B"}));
    EXPECT_EQ(mMachine.mPreviousState, &mA);
    EXPECT_FLOAT_EQ(mB.mTimeInState, 0.25f);
}

TEST_F(StateMachineTest, RequestsBeforeTheFirstUpdateAndOfTheCurrentStateDoNothing) {
    mMachine.InitState("A");
    mMachine.RequestState("B");
    mMachine.Update();
    EXPECT_EQ(mMachine.mCurrentState, &mA);
    Trace().clear();
    mMachine.RequestState("A");
    mMachine.Update();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"update A"}));
    // Two updates of 0.25 with no restart: asking for the current state neither exits nor
    // re-enters it.
    EXPECT_FLOAT_EQ(mA.mTimeInState, 0.5f);
}

TEST_F(StateMachineTest, UnknownNamesWarnAndFallBackToTheFirstState) {
    TracedState duplicate("A");
    mMachine.AddState(&duplicate);
    EXPECT_EQ(mMachine.mStates.size(), 2u);
    // A second state named A is turned away and left unattached; the first one keeps the name.
    EXPECT_EQ(duplicate.mMachine, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(mMachine.GetState("Damaged"), &mA);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "STATE MACHINE WARNING: Name of the state in the InitState is wrong \n");
}

TEST(StateMachineEmptyTest, AnEmptyMachineDereferencesNothing) {
    StateMachine machine;
    testing::internal::CaptureStdout();
    EXPECT_EQ(machine.GetState("A"), nullptr);
    machine.InitState("A");
    machine.RequestState("A");
    machine.Update();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(machine.mCurrentState, nullptr);
}

TEST(StateMachineEmptyTest, StatesTakeTheActorTheMachineHadWhenAdded) {
    StateMachine machine;
    // A made-up address that is compared here and never dereferenced.
    GameObject* actor = reinterpret_cast<GameObject*>(0x10);
    TracedState early("Early");
    machine.AddState(&early);
    machine.mActor = actor;
    TracedState late("Late");
    machine.AddState(&late);
    EXPECT_EQ(early.mActor, nullptr);
    EXPECT_EQ(late.mActor, actor);
    EXPECT_EQ(late.mMachine, &machine);
}

}  // namespace
