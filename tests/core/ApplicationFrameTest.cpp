/*
 * Checks when Application::UpdateFrame runs the update pass over the game objects. The fixture
 * builds a fresh root with one probe component in Play mode; its testingRandParameter is 0 until a
 * pass reaches it and 1 after one pass. Hooks, mode and object tree are process-wide, so they are
 * set up before each test and put back afterwards.
 */
#include "vexlorengine/core/Application.h"
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/Testing.h"

#include <gtest/gtest.h>

namespace {
class ApplicationFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineHooks::Get() = EngineHooks();
        GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
        ObjectManager::Instance()->CreateRoot();
        testing = ObjectManager::Instance()->CreateObject("Probe")->AddComponent<Testing>();
    }
    void TearDown() override {
        ObjectManager::Instance()->DestroyRoot();
        EngineHooks::Get() = EngineHooks();
        GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    }
    Testing* testing = nullptr;
};
} // namespace

TEST_F(ApplicationFrameTest, ThePauseMenuFreezesTheUpdatePass) {
    bool paused = true;
    // The lambda refers to the local variable, so changing paused later changes the hook's answer
    // without installing it again.
    EngineHooks::Get().gamePaused = [&paused] { return paused; };
    Application::UpdateFrame();
    EXPECT_EQ(testing->testingRandParameter, 0) << "the update pass ran while the game was paused";
    paused = false;
    Application::UpdateFrame();
    EXPECT_EQ(testing->testingRandParameter, 1);
}

TEST_F(ApplicationFrameTest, EditorModesRunNoUpdatePass) {
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    Application::UpdateFrame();
    EXPECT_EQ(testing->testingRandParameter, 0);
}
