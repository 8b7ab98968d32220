#include "game/actors/PointerPosition.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/WindowSettings.h"

#include <gtest/gtest.h>

// While the editor overlay frees the pointer, the game reads no movement
// from it: the window's centre, wherever the pointer is.
TEST(PointerPositionTest, AFreePointerReadsAsTheWindowCentre) {
    InputManager* input = InputManager::Instance();
    WindowSettings* window = WindowSettings::Instance();
    const bool locked = input->mLockMouse;
    const int width = window->mWidth;
    const int height = window->mHeight;
    PointerPosition::Override() = nullptr;
    input->mLockMouse = false;
    window->mWidth = 1280;
    window->mHeight = 720;
    EXPECT_EQ(PointerPosition::Read(), glm::ivec2(640, 360));
    input->mLockMouse = locked;
    window->mWidth = width;
    window->mHeight = height;
}
