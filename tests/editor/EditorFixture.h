/*
 * Sets up and takes down the shared state that editor tests run on, and gives them helpers for
 * input, frames and objects. A test sets keys or the mouse first and then runs editor code inside
 * Frame, which wraps it in one ImGui frame. Most of what SetUp touches are instances that outlive
 * the test, so their fields are put back to known values before it and the pointers into the test
 * are cleared after it. Saving goes through a hook that just counts, so a test can check for a
 * save without a level file.
 */
#pragma once
// A headless editor: an ImGui context without back ends (display size, time
// step, no ini file, a built font atlas), a fresh level root, the engine in
// Edit, and a camera at (0, 0, 20) looking down -Z at the origin.
#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/SelectionManipulator.h"
#include "vexlorengine/editor/TransformGizmo.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

class EditorTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = 1.0f / 60.0f;
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // The call is made for its side effect of building the atlas, since ImGui::NewFrame
        // asserts that the fonts are built and no renderer does it here. The atlas owns the
        // pixels.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        TransformGizmo::Reset();
        SelectionManipulator::sMoving = false;

        mManager = ObjectManager::Instance();
        mRoot = mManager->CreateRoot();
        mSettings = GlobalSettings::Instance();
        mSettings->mEngineMode = EngineMode::Edit;
        mSettings->mEditorOverlay = false;
        mSettings->mChangeLevel = false;
        FrameRateController::Instance()->mDt = 1.0f / 60.0f;
        InputManager::Instance()->mKeys.clear();
        // The hook captures this fixture, so TearDown has to clear it before the fixture is gone.
        EngineHooks::Get().saveLevel = [this] { ++mSaves; };

        mEditor = Editor::Instance();
        MakeCamera();
    }

    // The editor goes first because it holds pointers to objects and to the camera, which are
    // destroyed with the root. The graphics manager's camera pointer would dangle after that and
    // is cleared. The ImGui context goes last.
    void TearDown() override {
        Editor::Destroy();
        mManager->DestroyRoot();
        GraphicsManager::Instance()->mEditorCamera = nullptr;
        EngineHooks::Get().saveLevel = nullptr;
        InputManager::Instance()->mKeys.clear();
        TransformGizmo::Reset();
        ImGui::DestroyContext();
    }

    void MakeCamera() {
        GameObject* object = mManager->CreateObject("EditorCamera", mRoot);
        object->mTransform.mPosition = glm::vec3(0.0f, 0.0f, 20.0f);
        object->mTransform.Update();
        mCamera = object->AddComponent<Camera>();
        // The matrices are written by hand, so the view has to agree with the position set above:
        // a test that moves the object does not change what ScreenOf returns.
        mCamera->mWorldToCamera = glm::lookAt(glm::vec3(0, 0, 20), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
        mCamera->mCameraToWindow = glm::perspective(glm::radians(60.0f), kWidth / kHeight, 0.1f, 1000.0f);
        mEditor->SetCamera(mCamera);
    }

    // One ImGui frame around body, as the program's editor frame runs it.
    void Frame(const std::function<void()>& body) {
        ImGui::NewFrame();
        TransformGizmo::StartFrame();
        body();
        ImGui::Render();
    }

    // ImGui compares the button with its earlier state in NewFrame, so a press or release set here
    // shows in the next Frame.
    void Mouse(float x, float y, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
    }

    // Nothing in the fixture turns Pressed into Held. A test changes the state itself between
    // frames, or the key counts as newly pressed again.
    void Key(int key, KeyState state) { InputManager::Instance()->mKeys[key] = state; }

    // Where a world point shows on the display.
    ImVec2 ScreenOf(const glm::vec3& point) const {
        // The origin lies 20 in front of the camera, so w is 20 and it lands in the centre, (640,
        // 360). The point (0, 1, 0) gives y / w of about 0.087 and lands near 329: y is flipped
        // because the display counts downwards.
        const glm::vec4 clip = mCamera->mCameraToWindow * mCamera->mWorldToCamera * glm::vec4(point, 1.0f);
        return ImVec2((0.5f * clip.x / clip.w + 0.5f) * kWidth, (0.5f - 0.5f * clip.y / clip.w) * kHeight);
    }

    // Without a parent the object hangs below the test's root and is destroyed with it.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return mManager->CreateObject(name, parent ? parent : mRoot);
    }

    ObjectManager* mManager = nullptr;
    GameObject* mRoot = nullptr;
    GlobalSettings* mSettings = nullptr;
    Editor* mEditor = nullptr;
    Camera* mCamera = nullptr;
    int mSaves = 0;
};
