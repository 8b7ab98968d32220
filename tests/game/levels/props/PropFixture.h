#pragma once
// The vehicle's test level with the props' collision pairs (props with
// player and floor) switched on, and a reaction that counts its calls.
#include "game/actors/VehicleFixture.h"
#include "game/levels/Reaction.h"

#include <cmath>

class RecordingReaction : public Reaction {
    VEXLOR_COMPONENT(RecordingReaction, Reaction)

public:
    void Activate() override { ++mActivations; }
    void Deactivate() override { ++mDeactivations; }
    int mActivations = 0;
    int mDeactivations = 0;
};

class PropTest : public VehicleTest {
protected:
    static constexpr uint64_t kProps = 11;

    void SetUp() override {
        VehicleTest::SetUp();
        // Props with the player and with the floor, as the game's groups file has them.
        CollisionSystem::Instance()->mPairs.push_back({1, kProps, true});
        CollisionSystem::Instance()->mPairs.push_back({3, kProps, true});
    }

    // Frames covering seconds at the fixture's frame time.
    static int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / kDt)); }
    void Run(float seconds) { Frames(FramesFor(seconds)); }

    // Like Frame, with another frame time for this frame only.
    void FrameAt(float dt) {
        FrameRateController* frc = FrameRateController::Instance();
        const float saved = frc->mDt;
        frc->mDt = dt;
        Frame();
        frc->mDt = saved;
    }

    RecordingReaction* MakeReactionObject(const std::string& name = "Target") {
        return Attach<RecordingReaction>(Make(name, nullptr, glm::vec3(0.0f, 0.0f, 20.0f)));
    }
};
