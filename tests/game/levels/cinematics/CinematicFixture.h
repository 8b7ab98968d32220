/*
 * Records the block, ending and camera movement events sent during a test, in order of arrival,
 * and gives the cinematic tests a fixture that owns this recorder. The recorder registers its
 * handlers on construction; each event then comes in through HandleEvent, which dispatches it to
 * the matching handler. Tests run frames and compare the recorded lists afterwards.
 */
#pragma once
// The level-progress scratch level (vehicle, "Forest" entered from
// "Overworld") with a recorder of the events the cinematics send.
#include "game/levels/ProgressFixture.h"

#include "game/actors/events/GameEvents.h"
#include "vexlorengine/core/GlobalSettings.h"

#include <string>
#include <vector>

class CinematicEvents : public korb::Listener {
public:
    CinematicEvents() {
        korb::Listen(this, mHandlers, &CinematicEvents::OnBlock);
        korb::Listen(this, mHandlers, &CinematicEvents::OnEnding);
        korb::Listen(this, mHandlers, &CinematicEvents::OnCameraMovement);
    }
    ~CinematicEvents() override {
        korb::StopListening<DurvoBlockEvent>(this);
        korb::StopListening<StartEndingAnimation>(this);
        korb::StopListening<CameraMovementEvent>(this);
    }
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }
    void OnBlock(const DurvoBlockEvent& e) { mBlocks.push_back(e.mBlock); }
    void OnEnding(const StartEndingAnimation& e) {
        mEndings.push_back(e);
        // Read while the event is being handled, so entry i here belongs to entry i of mEndings.
        // Having no current level counts as not passed.
        LevelEntry* level = GlobalSettings::Instance()->GetCurrentLevel();
        mPassedAtEnding.push_back(level && level->mPassedLevel);
    }
    void OnCameraMovement(const CameraMovementEvent& e) { mMoves.push_back(e); }
    void Clear() {
        mBlocks.clear();
        mEndings.clear();
        mPassedAtEnding.clear();
        mMoves.clear();
    }

    std::vector<bool> mBlocks;
    std::vector<StartEndingAnimation> mEndings;
    std::vector<bool> mPassedAtEnding;
    std::vector<CameraMovementEvent> mMoves;

private:
    korb::HandlerMap mHandlers;
};

class CinematicTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        mRecorder = std::make_unique<CinematicEvents>();
    }
    void TearDown() override {
        // The recorder goes first, so it stops listening before the base fixture is taken down.
        mRecorder.reset();
        ProgressTest::TearDown();
    }

    // Runs frames until done() holds or limit frames have passed; the
    // number of frames run.
    template <class Done>
    int FramesUntil(Done done, int limit) {
        int frames = 0;
        // done() is asked before the first frame, so a condition that already holds gives 0.
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<CinematicEvents> mRecorder;
};
